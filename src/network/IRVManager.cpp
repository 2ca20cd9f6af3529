/*
 * Listens to the reachability monitor from Start until Stop or OnDestroy, and reacts only to the
 * change to NetVerified.
 */
#include "network/IRVManager.h"

#include "network/LocalPacketManager.h"

namespace Brimlet {

void IRVManager::Start() {
    if (!reachability) return;
    // Kept apart from the public pointer, so that Stop unsubscribes from this same monitor even if
    // `reachability` was changed since.
    _subscribed = reachability;
    const rt::Handle<IRVManager> self(this);
    _token = reachability->statusChanged.Subscribe([self](platform::NetStatus status) {
        if (self) self->OnStatusChanged(status);
    });
}

void IRVManager::OnDestroy() {
    Stop();
    SingletonForGameObject<IRVManager>::OnDestroy();
}

void IRVManager::Stop() {
    if (_subscribed) _subscribed->statusChanged.Unsubscribe(_token);
    _subscribed = nullptr;
    reachability = nullptr;
}

void IRVManager::OnStatusChanged(platform::NetStatus status) {
    if (status == platform::NetStatus::NetVerified) LocalPacketManager::Instance().SendAllToServer();
}

}  // namespace Brimlet
