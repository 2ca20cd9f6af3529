#include "assets/AssetBundleManager.h"

#include "runtime/Engine.h"

namespace Brimlet {

platform::HttpClient& AssetBundleManager::Http() {
    if (!_http) {
        _http = std::make_unique<platform::HttpClient>();
        _http->PollEachFrame(rt::Engine::Current().mainThread());
    }
    return *_http;
}

void AssetBundleManager::InitializeTextAssets(std::function<void()> onComplete) {
    StopAllRoutines();
    AssetBundleLoaderBase::routineHost = this;
    _textAssets = std::make_unique<AssetBundleTextAssets>();
    _textAssets->http = &Http();
    _textAssets->contentServerUrl = contentServerUrl;
    _textAssets->requestTimeout = requestTimeout;
    StartRoutine(_textAssets->SaveAndCheckAssetBundle(std::move(onComplete)));
}

}  // namespace Brimlet
