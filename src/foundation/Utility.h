// Helpers every subsystem uses: texts and numbers, the number count on labels, list and array
// helpers with the uniform shuffle, JSON arrays of records, scene-object helpers, the file-tree
// copy and the device quality class. Main thread only.
//
// JSON records take part through two members: `void WriteJson(platform::Json&) const` writes the
// fields, and `void ReadJson(const platform::Json&)` overwrites the fields the JSON holds and
// leaves the others as they are.
#pragma once

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "foundation/Format.h"
#include "foundation/Template.h"
#include "runtime/ui/Text.h"
#include "platform/Json.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Random.h"

namespace Brimlet {

enum class E_DeviceQuality { Low = 0, Medium = 1, High = 2 };

namespace detail {

// The JSON work of the generic helpers, kept out of this header.
std::string WriteJsonArray(std::string_view key, size_t count, const std::function<void(size_t, platform::Json&)>& write);
bool ReadJsonArray(std::string_view text, std::string_view key, const std::function<void(const platform::Json&)>& read);
bool ReadJsonObject(std::string_view text, std::string_view what, const std::function<void(const platform::Json&)>& read);
void WriteJsonValue(platform::Json& j, int v);
void WriteJsonValue(platform::Json& j, int64_t v);
void WriteJsonValue(platform::Json& j, float v);
void WriteJsonValue(platform::Json& j, double v);
void WriteJsonValue(platform::Json& j, bool v);
void WriteJsonValue(platform::Json& j, const std::string& v);
void ReadJsonValue(const platform::Json& j, int& v);
void ReadJsonValue(const platform::Json& j, int64_t& v);
void ReadJsonValue(const platform::Json& j, float& v);
void ReadJsonValue(const platform::Json& j, double& v);
void ReadJsonValue(const platform::Json& j, bool& v);
void ReadJsonValue(const platform::Json& j, std::string& v);

template <class T>
void WriteItem(platform::Json& j, const T& item) {
    if constexpr (requires { item.WriteJson(j); }) item.WriteJson(j);
    else WriteJsonValue(j, item);
}
template <class T>
void ReadItem(const platform::Json& j, T& item) {
    if constexpr (requires { item.ReadJson(j); }) item.ReadJson(j);
    else ReadJsonValue(j, item);
}

}  // namespace detail

class Utility {
public:
    // ---- texts and numbers
    /// The composite format filled with the arguments ("{0}", "{0:D2}", …, see Format.h).
    template <class... Args>
    static std::string UseStringBuilder(std::string_view strFormat_, const Args&... args_) {
        return Format(strFormat_, args_...);
    }
    /// The plain decimal text, or with thousands separators ("1,234,567").
    static std::string GetAnimateNumber(int nCount_, bool bComma_);
    /// The decimal digits of the text read as a number ("1,234" gives 1234). A text without
    /// digits gives 0; a number beyond the 32-bit range gives the largest one, with an error.
    static int GetOnlyNumberAtString(std::string_view str);
    /// The message contains "full", in lower case.
    static bool IsDiskFull(std::string_view strMessage_);
    /// Cut to `nLimitByte_`, counting an ASCII character 1 and any other 2, ending in "..".
    static std::string LimitByteString(std::string_view str_, int nLimitByte_);
    /// Cut to `nLimitLength_` characters, ending in "...".
    static std::string LimitLengthString(std::string_view str_, int nLimitLength_);
    /// "seqKey" or "value__".
    static bool CheckIgnoreList(std::string_view strCheck_);
    /// A uniform whole number from 0 to 100, both included.
    static int GetProbability100();

    // ---- number count on a label
    /// Counts the label from start to target in 25 frames after `startDelay_` seconds, then shows
    /// the target and calls `onComplete_`; a label destroyed on the way is skipped, the callback
    /// still runs. The count runs on the app's facade and cannot be stopped.
    static void AnimateNumber(rt::Handle<rt::Text> text_, int nStartCount_, int nTargetCount_, bool bComma_,
                              std::function<void()> onComplete_, float startDelay_);
    /// As above in `nAnimateCount_` frames, without a delay.
    static void AnimateNumber(rt::Handle<rt::Text> text_, int nStartCount_, int nTargetCount_, float nAnimateCount_,
                              bool bComma_, std::function<void()> onComplete_);

    // ---- lists and arrays
    /// Shuffles the first `nLength_` elements in place, each order equally likely; the rest stay.
    template <class T>
    static void ShuffleList(std::vector<T>& list_, int nLength_) {
        const int n = std::clamp(nLength_, 0, static_cast<int>(list_.size()));
        for (int i = 0; i < n; ++i) std::swap(list_[i], list_[rt::Random::Range(i, n)]);
    }
    template <class T>
    static void ShuffleList(std::vector<T>& list_) { ShuffleList(list_, static_cast<int>(list_.size())); }
    template <class T>
    static void ShuffleArray(std::vector<T>& arr_, int nLength_) { ShuffleList(arr_, nLength_); }
    template <class T>
    static void ShuffleArray(std::vector<T>& arr_) { ShuffleList(arr_); }

    /// Appends the item unless an equal one is there; true when appended.
    template <class T>
    static bool AddListNotContains(std::vector<T>& list_, const T& item_) {
        if (std::find(list_.begin(), list_.end(), item_) != list_.end()) return false;
        list_.push_back(item_);
        return true;
    }
    template <class T>
    static void AddRangeListNotContains(std::vector<T>& list0_, const std::vector<T>& list1_) {
        for (const T& item : list1_) AddListNotContains(list0_, item);
    }
    /// Removes from the first list every element equal to one of the second.
    template <class T>
    static void ExceptList(std::vector<T>& list0_, const std::vector<T>& list1_) {
        std::erase_if(list0_, [&](const T& e) { return std::find(list1_.begin(), list1_.end(), e) != list1_.end(); });
    }
    /// The list exists and 0 ≤ node < its count.
    template <class T>
    static bool VerifyIsRange(const std::vector<T>* list_, int node_) {
        return list_ && node_ >= 0 && node_ < static_cast<int>(list_->size());
    }
    template <class T>
    static void ArrayResize(std::vector<T>& array_, int resizeLength_) { array_.resize(std::max(resizeLength_, 0)); }
    template <class T>
    static void ArrayAdd(std::vector<T>& array_, const T& obj_) { array_.push_back(obj_); }
    template <class T>
    static void ArrayAdd(std::vector<T>& array_, const std::vector<T>& obj_) { array_.insert(array_.end(), obj_.begin(), obj_.end()); }
    /// Removes the first element equal to the item.
    template <class T>
    static void ArrayRemove(std::vector<T>& array_, const T& obj_) {
        if (auto it = std::find(array_.begin(), array_.end(), obj_); it != array_.end()) array_.erase(it);
    }
    /// A new array of `length_` elements (negative: the source's length) holding the source's
    /// first ones; past the source's end they are default values.
    template <class T>
    static void ArrayCopy(const std::vector<T>& sourceArray_, std::vector<T>& destinationArray_, int length_) {
        const size_t length = length_ < 0 ? sourceArray_.size() : static_cast<size_t>(length_);
        destinationArray_.assign(length, T{});
        std::copy_n(sourceArray_.begin(), std::min(length, sourceArray_.size()), destinationArray_.begin());
    }

    // ---- JSON
    /// The text of an object whose "Items" is the array.
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        return detail::WriteJsonArray("Items", array.size(), [&](size_t i, platform::Json& j) { detail::WriteItem(j, array[i]); });
    }
    /// The "Items" of such a text; empty, with an error, when it cannot be read.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> out;
        detail::ReadJsonArray(json, "Items", [&](const platform::Json& j) { detail::ReadItem(j, out.emplace_back()); });
        return out;
    }
    /// Overwrites the fields of `t_` from the JSON text asset at that path of the built-in
    /// content; false, with an error, when it is missing or unreadable.
    template <class T>
    static bool ToJsonFromResources(T& t_, std::string_view resourcesPath_) {
        const std::string text = LoadResourceText(resourcesPath_);
        return !text.empty() && detail::ReadJsonObject(text, resourcesPath_, [&](const platform::Json& j) { t_.ReadJson(j); });
    }

    // ---- scene objects
    /// A copy of the template under `parent_`, at local position 0 and local scale 1.
    static rt::GameObject* InstantiateGameObject(const Template& template_, rt::Transform* parent_);
    template <class T>
    static T* InstantiateGameObject(const Template& template_, rt::Transform* parent_) {
        rt::GameObject* go = InstantiateGameObject(template_, parent_);
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// Parents the transform under `parent_` keeping its world orientation, then local scale 1
    /// and local position 0.
    static void SetTransformState(rt::Transform* transform_, rt::Transform* parent_);
    /// The layer of the object and of every object below it, depth first.
    static void SetLayerObjAndChild(rt::GameObject* go_, int nLayer);
    /// As above with the layer of that name; a name the project lacks is logged and changes nothing.
    static void SetLayerObjAndChild(rt::GameObject* go_, std::string_view strLayer_);
    /// The sorting order of every renderer on and below the object, inactive ones included.
    static void SetOrderInLayerObjAndChild(rt::GameObject* go_, int orderInLayer_);

    // ---- device and files
    /// Classifies the device once; a desktop is High.
    static void SetDeviceQuality();
    static E_DeviceQuality GetDeviceQuality() { return _eDeviceQuality; }
    /// The class of a device from its platform ("Android", "iOS", anything else) and its
    /// operating system's description.
    static E_DeviceQuality DeviceQualityFor(std::string_view platform, std::string_view description);
    /// Copies every file below the source folder to the same place below the destination,
    /// replacing files of the same name; with `bDelete_` the destination is deleted first.
    /// The first file-system error is given back, and its message is what IsDiskFull reads.
    static std::error_code CopyAllFiles(const std::string& strFromPath_, const std::string& strDestinationPath_, bool bDelete_);

private:
    static std::string LoadResourceText(std::string_view path);
    static inline E_DeviceQuality _eDeviceQuality = E_DeviceQuality::Low;
};

}  // namespace Brimlet
