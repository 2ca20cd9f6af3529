// Whether the network is verified, as the reachability monitor set in the scene reports it.
// For now only the state; the reaction to its changes comes with the device services.
#pragma once

#include "foundation/SingletonForGameObject.h"
#include "platform/Reachability.h"

namespace Brimlet {

class IRVManager : public SingletonForGameObject<IRVManager> {
public:
    /// The monitor; without one the network counts as offline.
    platform::Reachability* reachability = nullptr;

    platform::NetStatus currentNetStatus() const {
        return reachability ? reachability->status() : platform::NetStatus::Offline;
    }
};

}  // namespace Brimlet
