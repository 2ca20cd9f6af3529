// The scene-wide way to the asset bundles: the text loader for the data tables. Until its
// start-up has run, the text loader answers from the tables' plain folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/AssetBundleTextAssets.h"
#include "foundation/SingletonForGameObject.h"
#include "platform/HttpClient.h"

namespace Brimlet {

class AssetBundleManager : public SingletonForGameObject<AssetBundleManager> {
public:
    AssetBundleTextAssets* textAssets() { return _textAssets.get(); }

    /// A new text loader, seeded, checked against the content server and registered; then
    /// `onComplete`. The routine runs on this object.
    void InitializeTextAssets(std::function<void()> onComplete);

    /// The content server's base address (ending in "/") and the cache pass phrase, from the
    /// settings.
    static inline std::string contentServerUrl;
    /// Our limit on each bundle request.
    static inline std::chrono::milliseconds requestTimeout{30'000};

private:
    platform::HttpClient& Http();

    std::unique_ptr<platform::HttpClient> _http;
    std::unique_ptr<AssetBundleTextAssets> _textAssets = std::make_unique<AssetBundleTextAssets>();
};

}  // namespace Brimlet
