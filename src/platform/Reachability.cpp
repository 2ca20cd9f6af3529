/*
 * Keeps a network state up to date with a device test followed by a request to the configured
 * address. The ticker calls Verify once the scheduled time has come; the answer sets the state and
 * the time of the next check. inFlight_ is 0 while no request runs, which keeps two checks from
 * overlapping.
 */
#include "platform/Reachability.h"

#include <cmath>

namespace platform {

void Reachability::SetStatus(NetStatus status) {
    if (status == status_) return;
    // Stored before the event, so a handler that asks status() sees the new state.
    status_ = status;
    statusChanged.Raise(status);
}

HttpReachability::HttpReachability(rt::Engine& engine, HttpClient& http, DeviceInfo& device, ReachabilitySettings settings)
    : engine_(engine), http_(http), device_(device), settings_(std::move(settings)),
      ticker_(engine.mainThread(), [this] { Tick(); }) {
    Verify();
}

HttpReachability::~HttpReachability() {
    *alive_ = false;
    // alive_ is cleared first, so an answer that comes during or after the cancel returns before
    // it touches this object.
    if (inFlight_) http_.Cancel(inFlight_);
}

void HttpReachability::Tick() {
    if (!inFlight_ && engine_.clock().unscaledNs >= nextCheckNs_) Verify();
}

void HttpReachability::Verify() {
    if (inFlight_) return;
    auto scheduleNext = [this](NetStatus status) {
        const double wait = status == NetStatus::NetVerified ? settings_.recheckSeconds : settings_.retrySeconds;
        nextCheckNs_ = engine_.clock().unscaledNs + std::llround(wait * 1e9);
    };
    if (!device_.IsNetworkReachable()) {
        SetStatus(NetStatus::Offline);
        scheduleNext(NetStatus::Offline);
        return;
    }
    scheduleNext(NetStatus::Error);  // no second check while this one is on its way
    // A re-check while verified keeps the verified state until it answers otherwise.
    if (status() != NetStatus::NetVerified) SetStatus(NetStatus::PendingVerification);
    inFlight_ = http_.Get(settings_.verifyUrl, [this, alive = alive_, scheduleNext](const HttpResponse& r) {
        if (!*alive) return;
        // Cleared before SetStatus, so a handler of the change may start a new check.
        inFlight_ = 0;
        NetStatus status = NetStatus::Error;
        if (r.ok()) {
            status = r.body == settings_.expectedBody ? NetStatus::NetVerified : NetStatus::Mismatch;
        } else if (r.error == HttpError::Http) {
            status = NetStatus::Mismatch;  // something answered, but not our server
        }
        SetStatus(status);
        scheduleNext(status);
    }, settings_.timeout);
}

}  // namespace platform
