// The scene-wide way to the asset bundles: the text loader for the data tables.
#pragma once

#include <memory>

#include "assets/AssetBundleTextAssets.h"
#include "foundation/SingletonForGameObject.h"

namespace Brimlet {

class AssetBundleManager : public SingletonForGameObject<AssetBundleManager> {
public:
    AssetBundleTextAssets* textAssets() { return _textAssets.get(); }

private:
    std::unique_ptr<AssetBundleTextAssets> _textAssets = std::make_unique<AssetBundleTextAssets>();
};

}  // namespace Brimlet
