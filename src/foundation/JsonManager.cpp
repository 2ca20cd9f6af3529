#include "foundation/JsonManager.h"

#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "runtime/assets/AssetLoader.h"
#include "platform/Json.h"

namespace Brimlet::detail {

// Where a broken file can be checked, named in the error so that whoever authored it knows.
constexpr const char* kJsonChecker = "https://jsonlint.com";

std::optional<std::string> LoadTextAsset(std::string_view strAssetName_) {
    // The loader logs the miss itself; the text bundles take over from it when they are opened.
    return rt::AssetLoader::Current().LoadText(strAssetName_);
}

bool ParseJsonAsset(std::string_view strAssetName_, std::string_view text, const std::function<void(const platform::Json&)>& read) {
    const platform::Json j = platform::ParseJsonText(text);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError(std::string(strAssetName_) + ".json  Parse error [" + kJsonChecker + "]");
        return false;
    }
    read(j);
    return true;
}

}  // namespace Brimlet::detail
