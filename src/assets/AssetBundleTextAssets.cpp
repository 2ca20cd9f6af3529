#include "assets/AssetBundleTextAssets.h"

#include <filesystem>

#include "runtime/assets/AssetLoader.h"

namespace Brimlet {

std::shared_ptr<TextAsset> AssetBundleTextAssets::ReadTextAsset(const std::string& strAssetName) {
    // Only plain names: an asset name never reaches outside the tables' folder.
    if (strAssetName.empty() || strAssetName.find_first_of("/\\") != std::string::npos || strAssetName[0] == '.')
        return nullptr;
    const std::string path = std::string(kPlainFolder) + "/" + strAssetName;
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    const bool present = std::filesystem::exists(loader.contentDir() / (path + ".csv"));
    std::optional<std::string> text = present ? loader.LoadText(path) : std::nullopt;
    if (!text) return nullptr;
    handedOut_.insert(strAssetName);
    return std::make_shared<TextAsset>(TextAsset{strAssetName, std::move(*text)});
}

bool AssetBundleTextAssets::UnloadAsset(const std::string& strAssetName) { return handedOut_.erase(strAssetName) > 0; }

}  // namespace Brimlet
