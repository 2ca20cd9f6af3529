// A rewarded-video and interstitial ad network, shaped like a mediation SDK: a start, then per
// ad kind load, readiness, show, and the events that report each step. Events are raised on the
// main thread.
#pragma once

#include <string>

#include "runtime/Event.h"

namespace platform {

enum class AdKind { Rewarded, Interstitial };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(std::string sdkKey) = 0;
    virtual void Load(AdKind kind, std::string unitId) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;

    rt::Event<> initialized;
    rt::Event<AdKind> loaded;
    rt::Event<AdKind, int> loadFailed;       ///< with the network's error code
    rt::Event<AdKind, int> failedToDisplay;  ///< with the network's error code
    rt::Event<AdKind> displayed;
    rt::Event<AdKind> hidden;                ///< the ad was closed
    rt::Event<AdKind, std::string, int> rewardReceived;  ///< label and amount of the reward
};

}  // namespace platform
