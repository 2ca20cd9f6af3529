// Records and configurations read from the JSON text assets of the game's data.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonForGameObject.h"
#include "foundation/Utility.h"

namespace Brimlet {

namespace detail {
// The text asset of that name from the game's text data; none when it is missing.
std::optional<std::string> LoadTextAsset(std::string_view strAssetName_);
// Reads `text` as one JSON object into `read`; false (after logging) when it cannot be read.
bool ParseJsonAsset(std::string_view strAssetName_, std::string_view text, const std::function<void(const platform::Json&)>& read);
}  // namespace detail

class JsonManager : public Singleton<JsonManager> {
public:
    /// The record of type T held by the text asset; an empty record (and an error) when the asset
    /// is missing or its text cannot be read.
    template <class T>
    T LoadJson(std::string_view strAssetName_) {
        T record{};
        const std::optional<std::string> text = detail::LoadTextAsset(strAssetName_);
        if (!text) {
            Debug::LogError(std::string(strAssetName_) + " json is null");
            return record;
        }
        if (!detail::ParseJsonAsset(strAssetName_, *text, [&](const platform::Json& j) { detail::ReadItem(j, record); }))
            return T{};
        return record;
    }
};

/// A service component whose fields come from a JSON text asset.
template <class T>
class Config : public SingletonForGameObject<T> {
public:
    virtual void Clear() {}
    /// Overwrites this component's fields from the JSON text.
    virtual void ParseJson(const std::string& strConfig_) = 0;

    void Load(std::string_view strJsonName_) {
        Clear();
        const std::optional<std::string> text = detail::LoadTextAsset(strJsonName_);
        if (!text) {
            Debug::LogError("Config " + std::string(strJsonName_) + " is null");
            return;
        }
        ParseJson(*text);
    }
};

}  // namespace Brimlet
