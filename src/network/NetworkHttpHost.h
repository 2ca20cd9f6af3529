// The object that carries the game server client's HTTP connection through the scenes: the
// client is polled each frame for as long as the object lives, and goes with the engine.
#pragma once

#include <memory>

#include "platform/HttpClient.h"
#include "runtime/Component.h"

namespace Brimlet {

class NetworkHttpHost : public rt::Component {
public:
    void OnDestroy() override;

    platform::HttpClient* http() const { return http_.get(); }

    /// A new host on an object kept across scene loads.
    static NetworkHttpHost* Create(const platform::HttpClient::Options& options);

private:
    std::unique_ptr<platform::HttpClient> http_;
};

}  // namespace Brimlet
