// Common base of the two bundle loaders: assets by name alone. Until bundles are opened on the
// device, the text family reads each text asset plainly from the built content folder; callers
// already go through these operations.
#pragma once

#include <memory>
#include <string>

#include "assets/TextAsset.h"

namespace Brimlet {

class AssetBundleLoaderBase {
public:
    virtual ~AssetBundleLoaderBase() = default;

    /// The asset by name alone, or nullptr; an unknown name logs
    /// "Cannot find AssetBundleName in _dicAssetBundleName [ AssetName = " and the name.
    template <class T>
    std::shared_ptr<T> GetAssetFromAssetBundle(const std::string& strAssetName, bool bAutoLoad, bool bLoadWithDependencies);

    /// Releases one handed-out asset; false when the asset name is unknown.
    virtual bool UnloadAsset(const std::string& strAssetName);

protected:
    /// The text asset of that name from the family's plain folder, or nullptr.
    virtual std::shared_ptr<TextAsset> ReadTextAsset(const std::string& strAssetName);
};

template <>
std::shared_ptr<TextAsset> AssetBundleLoaderBase::GetAssetFromAssetBundle<TextAsset>(const std::string& strAssetName,
                                                                                     bool bAutoLoad,
                                                                                     bool bLoadWithDependencies);

}  // namespace Brimlet
