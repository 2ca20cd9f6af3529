#include "assets/AssetBundleLoaderBase.h"

#include "foundation/Debug.h"

namespace Brimlet {

template <>
std::shared_ptr<TextAsset> AssetBundleLoaderBase::GetAssetFromAssetBundle<TextAsset>(const std::string& strAssetName,
                                                                                     bool, bool) {
    std::shared_ptr<TextAsset> asset = ReadTextAsset(strAssetName);
    if (!asset) Debug::LogError("Cannot find AssetBundleName in _dicAssetBundleName [ AssetName = " + strAssetName);
    return asset;
}

bool AssetBundleLoaderBase::UnloadAsset(const std::string&) { return false; }

std::shared_ptr<TextAsset> AssetBundleLoaderBase::ReadTextAsset(const std::string&) { return nullptr; }

}  // namespace Brimlet
