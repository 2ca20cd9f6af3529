// The text family: the bundles that hold the eleven data tables as text assets.
#pragma once

#include <set>
#include <string>

#include "assets/AssetBundleLoaderBase.h"

namespace Brimlet {

class AssetBundleTextAssets : public AssetBundleLoaderBase {
public:
    /// The folder of the content holding the tables plainly, as contentgen builds it.
    static constexpr const char* kPlainFolder = "tables";

    bool UnloadAsset(const std::string& strAssetName) override;

protected:
    std::shared_ptr<TextAsset> ReadTextAsset(const std::string& strAssetName) override;

private:
    std::set<std::string> handedOut_;
};

}  // namespace Brimlet
