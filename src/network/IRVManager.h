// Whether the network is verified, as the reachability monitor set in the scene reports it; each
// time the monitor verifies the network, the packets kept while offline go to the server.
#pragma once

#include "foundation/SingletonForGameObject.h"
#include "platform/Reachability.h"
#include "runtime/Event.h"

namespace Brimlet {

class IRVManager : public SingletonForGameObject<IRVManager> {
public:
    /// The monitor, set before the first frame; without one the network counts as offline.
    platform::Reachability* reachability = nullptr;

    /// Subscribes to the monitor's state changes.
    void Start() override;
    void OnDestroy() override;
    /// Unsubscribes and forgets the monitor, which is about to go.
    void Stop();

    platform::NetStatus currentNetStatus() const {
        return reachability ? reachability->status() : platform::NetStatus::Offline;
    }

private:
    void OnStatusChanged(platform::NetStatus status);

    platform::Reachability* _subscribed = nullptr;
    rt::EventToken _token;
};

}  // namespace Brimlet
