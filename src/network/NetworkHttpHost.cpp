/*
 * Ties an HTTP client to a scene object that survives scene loads, and polls it from the engine's
 * main thread.
 */
#include "network/NetworkHttpHost.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"

namespace Brimlet {

void NetworkHttpHost::OnDestroy() { http_.reset(); }  // abandons what still runs, without completions

NetworkHttpHost* NetworkHttpHost::Create(const platform::HttpClient::Options& options) {
    rt::GameObject* go = rt::GameObject::Create("NetworkManager");
    rt::DontDestroyOnLoad(go);
    NetworkHttpHost* host = go->AddComponent<NetworkHttpHost>();
    host->http_ = std::make_unique<platform::HttpClient>(options);
    // Create needs a current engine, because its main thread does the polling.
    host->http_->PollEachFrame(rt::Engine::Current().mainThread());
    return host;
}

}  // namespace Brimlet
