/*
 * Implements the shared helpers that need no template parameters. The text cuts first list where
 * each UTF-8 character starts, so they fall between characters. Number counts run as a routine
 * started on BrimSDK, which goes on after the call returns and reaches the label through a handle.
 * The JSON functions handle parsing and the wrapper object, then pass each element to a callback
 * supplied by the header's templates. The device quality class is the only state kept between
 * calls.
 */
#include "foundation/Utility.h"

#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "runtime/Layers.h"
#include "runtime/Routine.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Renderer.h"
#include "foundation/BrimSDK.h"

namespace Brimlet {
namespace {

// Byte length of the UTF-8 character that starts with `lead`; a stray byte counts alone.
size_t CharLength(std::string_view s, size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    // The leading bits give the length: 0xE2 shifted right by 4 is 0xE, so three bytes. A
    // continuation byte matches no pattern and falls through to 1.
    const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the text counts as single bytes, so the walk never steps
    // past the end.
    if (at + n > s.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

// Byte offsets of the characters of `s`, and its byte length at the end.
std::vector<size_t> CharStarts(std::string_view s) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < s.size(); at += CharLength(s, at)) starts.push_back(at);
    // The closing entry lets starts[k + 1] - starts[k] give the byte length of every character,
    // the last included. A one-byte character followed by a two-byte one gives 0, 1, 3. An empty
    // text gives just 0.
    starts.push_back(s.size());
    return starts;
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference could dangle after the first wait.
rt::Routine CountNumber(rt::Handle<rt::Text> text_, int nStartCount_, int nTargetCount_, float nAnimateCount_, bool bComma_,
                        std::function<void()> onComplete_, float startDelay_) {
    co_await rt::WaitForSeconds{startDelay_};
    // Single precision, as the counts were tuned with: from 100 to 0 the step at 60 % shows 39.
    const float start = static_cast<float>(nStartCount_);
    const float span = static_cast<float>(nTargetCount_) - start;
    // From 0 to 50 in 4 frames this shows 0, 12, 25 and 37, cutting fractions off, and the line
    // after the loop shows 50. A frame count of zero or less skips the loop, and with it the
    // division, and goes straight to the target.
    for (int i = 0; static_cast<float>(i) < nAnimateCount_; ++i) {
        const float fraction = std::clamp(static_cast<float>(i) / nAnimateCount_, 0.0f, 1.0f);
        const float product = span * fraction;
        const int value = static_cast<int>(start + product);
        // Tested on each frame, because the label may be destroyed between two frames.
        if (text_) text_->SetText(Utility::GetAnimateNumber(value, bComma_));
        co_await rt::NextFrame{};
    }
    if (text_) text_->SetText(Utility::GetAnimateNumber(nTargetCount_, bComma_));
    if (onComplete_) onComplete_();
}

}  // namespace

std::string Utility::GetAnimateNumber(int nCount_, bool bComma_) {
    return bComma_ ? Format("{0:n0}", nCount_) : Format("{0}", nCount_);
}

int Utility::GetOnlyNumberAtString(std::string_view str) {
    std::string digits;
    // Signs and decimal points are dropped with everything else, so "-5" gives 5 and "1.5" gives
    // 15.
    for (char c : str)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return 0;
    int value = 0;
    // The text holds digits only, so being out of range is the one way this can fail.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        Debug::LogError("GetOnlyNumberAtString: " + std::string(str) + " is beyond the range of a number");
        return INT_MAX;
    }
    return value;
}

bool Utility::IsDiskFull(std::string_view strMessage_) { return strMessage_.find("full") != std::string_view::npos; }

std::string Utility::LimitByteString(std::string_view str_, int nLimitByte_) {
    const std::vector<size_t> starts = CharStarts(str_);
    int sum = 0;
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
        // With "abcdef" and a limit of 4, the sum reaches 5 at k = 4, the cut falls at starts[3]
        // and the result is "abc..". If the very first character is over the limit, only the dots
        // are left.
        sum += starts[k + 1] - starts[k] == 1 ? 1 : 2;
        // The character before the one that overflows goes too, to make room for the dots.
        if (sum > nLimitByte_) return std::string(str_.substr(0, starts[k > 0 ? k - 1 : 0])) + "..";
    }
    return std::string(str_);
}

std::string Utility::LimitLengthString(std::string_view str_, int nLimitLength_) {
    const std::vector<size_t> starts = CharStarts(str_);
    const int length = static_cast<int>(starts.size()) - 1;
    if (length <= nLimitLength_) return std::string(str_);
    // With "abcdef" and a limit of 4, three characters stay and the result is "abc...". The max
    // keeps the index valid for a limit of zero or less, which leaves only the dots.
    return std::string(str_.substr(0, starts[std::max(nLimitLength_ - 1, 0)])) + "...";
}

bool Utility::CheckIgnoreList(std::string_view strCheck_) { return strCheck_ == "seqKey" || strCheck_ == "value__"; }

// The upper bound is exclusive, so there are 101 equally likely outcomes, not 100.
int Utility::GetProbability100() { return rt::Random::Range(0, 101); }

void Utility::AnimateNumber(rt::Handle<rt::Text> text_, int nStartCount_, int nTargetCount_, bool bComma_,
                            std::function<void()> onComplete_, float startDelay_) {
    BrimSDK::Instance()->StartRoutine(
        CountNumber(text_, nStartCount_, nTargetCount_, 25.0f, bComma_, std::move(onComplete_), startDelay_));
}

void Utility::AnimateNumber(rt::Handle<rt::Text> text_, int nStartCount_, int nTargetCount_, float nAnimateCount_,
                            bool bComma_, std::function<void()> onComplete_) {
    BrimSDK::Instance()->StartRoutine(
        CountNumber(text_, nStartCount_, nTargetCount_, nAnimateCount_, bComma_, std::move(onComplete_), 0.0f));
}

rt::GameObject* Utility::InstantiateGameObject(const Template& template_, rt::Transform* parent_) {
    rt::GameObject* copy = template_.Instantiate();
    if (!copy) {
        Debug::LogError("InstantiateGameObject: there is no template to copy");
        return nullptr;
    }
    SetTransformState(copy->transform(), parent_);
    return copy;
}

void Utility::SetTransformState(rt::Transform* transform_, rt::Transform* parent_) {
    // Parenting comes first because keeping the world placement rewrites the local values. Scale
    // and position are then overwritten, so only the orientation survives from the old placement.
    transform_->SetParent(parent_, true);
    transform_->SetLocalScale({1, 1, 1});
    transform_->SetLocalPosition({0, 0, 0});
}

void Utility::SetLayerObjAndChild(rt::GameObject* go_, int nLayer) {
    if (!go_) return;
    go_->SetLayer(nLayer);
    for (rt::Transform* child : go_->transform()->children()) SetLayerObjAndChild(child->gameObject(), nLayer);
}

void Utility::SetLayerObjAndChild(rt::GameObject* go_, std::string_view strLayer_) {
    const int layer = rt::Layers::NameToLayer(strLayer_);
    // A negative index means that no layer has this name.
    if (layer < 0) {
        Debug::LogError("SetLayerObjAndChild: no layer named " + std::string(strLayer_));
        return;
    }
    SetLayerObjAndChild(go_, layer);
}

void Utility::SetOrderInLayerObjAndChild(rt::GameObject* go_, int orderInLayer_) {
    if (!go_) return;
    for (rt::Renderer* r : go_->GetComponentsInChildren<rt::Renderer>(true)) r->SetSortingOrder(orderInLayer_);
}

// Until this has run, GetDeviceQuality returns the field's initial value, Low.
void Utility::SetDeviceQuality() { _eDeviceQuality = DeviceQualityFor("Desktop", ""); }

E_DeviceQuality Utility::DeviceQualityFor(std::string_view platform, std::string_view description) {
    auto readNumber = [](std::string_view text, int& out) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        // The number must fill the whole trimmed text: "19 " is read as 19, while "19x" is
        // refused.
        return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), out).ptr == text.data() + text.size();
    };
    if (platform == "Android") {
        // The level is read from the three characters after the first dash: "API-19 (" yields "19
        // ", hence 19 and Medium. Levels 19 to 22 are Medium, lower ones Low and higher ones High.
        const size_t dash = description.find('-');
        int api = 0;
        // An unreadable description is taken for the weakest class.
        if (dash == std::string_view::npos || !readNumber(description.substr(dash + 1, 3), api)) return E_DeviceQuality::Low;
        return api < 19 ? E_DeviceQuality::Low : api < 23 ? E_DeviceQuality::Medium : E_DeviceQuality::High;
    }
    if (platform == "iOS") {
        std::string rest(description);
        if (const size_t at = rest.find("iPhone OS "); at != std::string::npos) rest.erase(at, 10);
        const int major = !rest.empty() && rest[0] >= '0' && rest[0] <= '9' ? rest[0] - '0' : -1;
        return major <= 6 ? E_DeviceQuality::Low : major <= 7 ? E_DeviceQuality::Medium : E_DeviceQuality::High;
    }
    return E_DeviceQuality::High;
}

std::error_code Utility::CopyAllFiles(const std::string& strFromPath_, const std::string& strDestinationPath_, bool bDelete_) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path from(strFromPath_), to(strDestinationPath_);
    // A destination that does not exist is not an error here. Nothing is rolled back later, so a
    // copy that fails after this point leaves an empty or partial destination.
    if (bDelete_ && fs::exists(to, ec)) fs::remove_all(to, ec);
    if (ec) return ec;
    fs::create_directories(to, ec);
    if (ec) return ec;
    // Every file counts, with or without an extension: bundles have none.
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The path below the source is kept: copying "a" to "d" puts "a/b/c" at "d/b/c".
        const fs::path target = to / fs::relative(it->path(), from, ec);
        if (ec) return ec;
        // The iterator visits a folder before its contents, so the target folder exists by the
        // time its files are copied. Empty folders are recreated too; entries that are neither
        // folder nor regular file are passed over.
        if (it->is_directory(ec)) fs::create_directories(target, ec);
        else if (it->is_regular_file(ec)) fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        if (ec) return ec;
    }
    // An error from opening or advancing the iterator ends the loop and is returned here.
    return ec;
}

// A missing asset and an empty one both read as "", which ToJsonFromResources takes as failure
// before any parsing.
std::string Utility::LoadResourceText(std::string_view path) { return rt::AssetLoader::Current().LoadText(path).value_or(""); }

// ---- JSON ------------------------------------------------------------------------------------

namespace detail {

std::string WriteJsonArray(std::string_view key, size_t count, const std::function<void(size_t, platform::Json&)>& write) {
    platform::Json items = platform::Json::array();
    // Each callback fills the element just appended. Its reference must not be kept, as the next
    // append may move the elements. The integers 1 and 2 under "Items" become an object whose
    // "Items" is [1,2].
    for (size_t i = 0; i < count; ++i) write(i, items.emplace_back());
    platform::Json wrapper = platform::Json::object();
    wrapper[std::string(key)] = std::move(items);
    return platform::DumpJson(wrapper);
}

bool ReadJsonArray(std::string_view text, std::string_view key, const std::function<void(const platform::Json&)>& read) {
    platform::Json wrapper;
    if (!platform::ParseJson(text, wrapper, key)) return false;
    // A top-level value that is not an object is given the end iterator, so it takes the same
    // error path as a missing key.
    const auto it = wrapper.is_object() ? wrapper.find(std::string(key)) : wrapper.end();
    if (it == wrapper.end() || !it->is_array()) {
        Debug::LogError("JSON: no array \"" + std::string(key) + "\" in " + std::string(text.substr(0, 80)));
        return false;
    }
    // No element is skipped. FromJson appends a default item before reading into it, so [1,"x",3]
    // read as int gives 1, 0, 3.
    for (const platform::Json& item : *it) read(item);
    return true;
}

bool ReadJsonObject(std::string_view text, std::string_view what, const std::function<void(const platform::Json&)>& read) {
    platform::Json j;
    if (!platform::ParseJson(text, j, what)) return false;
    if (!j.is_object()) {
        Debug::LogError("JSON: " + std::string(what) + " is not an object");
        return false;
    }
    // The callback runs only once the text is known to be an object, so on failure the caller's
    // record stays untouched.
    read(j);
    return true;
}

// WriteItem comes to these overloads for types without a WriteJson member; the static type of the
// item selects one.
void WriteJsonValue(platform::Json& j, int v) { j = v; }
void WriteJsonValue(platform::Json& j, int64_t v) { j = v; }
void WriteJsonValue(platform::Json& j, float v) { j = v; }
void WriteJsonValue(platform::Json& j, double v) { j = v; }
void WriteJsonValue(platform::Json& j, bool v) { j = v; }
void WriteJsonValue(platform::Json& j, const std::string& v) { j = v; }

// A value of another kind keeps what the variable held.
void ReadJsonValue(const platform::Json& j, int& v) {
    if (j.is_number_integer()) v = j.get<int>();
}
void ReadJsonValue(const platform::Json& j, int64_t& v) {
    if (j.is_number_integer()) v = j.get<int64_t>();
}
void ReadJsonValue(const platform::Json& j, float& v) {
    // Whole numbers are accepted as well, so 3 fills a float, whereas 3.5 leaves an int variable
    // unchanged.
    if (j.is_number()) v = j.get<float>();
}
void ReadJsonValue(const platform::Json& j, double& v) {
    if (j.is_number()) v = j.get<double>();
}
void ReadJsonValue(const platform::Json& j, bool& v) {
    if (j.is_boolean()) v = j.get<bool>();
}
void ReadJsonValue(const platform::Json& j, std::string& v) {
    if (j.is_string()) v = j.get<std::string>();
}

}  // namespace detail

}  // namespace Brimlet
