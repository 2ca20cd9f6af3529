// Whether the game's server can be reached: the monitor's states and an event on each change.
// HttpReachability verifies by asking the configured server for a known answer, after the
// device-level test says there is a network at all.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/DeviceInfo.h"
#include "platform/FrameTicker.h"
#include "platform/HttpClient.h"
#include "runtime/Engine.h"
#include "runtime/Event.h"

namespace platform {

enum class NetStatus { Offline = 0, PendingVerification = 1, Error = 2, Mismatch = 3, NetVerified = 4 };

class Reachability {
public:
    virtual ~Reachability() = default;
    NetStatus status() const { return status_; }
    /// Raised with the new state, only when the state changes.
    rt::Event<NetStatus> statusChanged;

protected:
    void SetStatus(NetStatus status);

private:
    NetStatus status_ = NetStatus::Offline;
};

struct ReachabilitySettings {
    std::string verifyUrl;               ///< a small answer of the game server
    std::string expectedBody = "ok";     ///< anything else there is a mismatch (a portal, a proxy)
    std::chrono::milliseconds timeout{5000};
    double recheckSeconds = 30.0;        ///< while verified
    double retrySeconds = 5.0;           ///< while not verified
};

class HttpReachability : public Reachability {
public:
    /// Starts verifying at once and again at the set intervals of the engine's unscaled time.
    HttpReachability(rt::Engine& engine, HttpClient& http, DeviceInfo& device, ReachabilitySettings settings);
    ~HttpReachability() override;

    /// Checks now, unless a check is already on its way.
    void Verify();

private:
    void Tick();

    rt::Engine& engine_;
    HttpClient& http_;
    DeviceInfo& device_;
    ReachabilitySettings settings_;
    HttpRequestId inFlight_ = 0;
    std::int64_t nextCheckNs_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    FrameTicker ticker_;
};

}  // namespace platform
