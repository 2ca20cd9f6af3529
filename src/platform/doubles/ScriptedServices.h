// Test doubles of the ad network and the analytics service: calls are recorded, and the test
// decides when the start answers, what is ready and which events come back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/Analytics.h"

namespace platform {

class ScriptedAdNetwork : public AdNetwork {
public:
    std::vector<std::string> initializeKeys;
    std::vector<std::pair<AdKind, std::string>> loads;
    std::vector<AdKind> shows;
    bool rewardedReady = false;
    bool interstitialReady = false;

    void Initialize(std::string sdkKey) override { initializeKeys.push_back(std::move(sdkKey)); }
    void Load(AdKind kind, std::string unitId) override { loads.emplace_back(kind, std::move(unitId)); }
    bool IsReady(AdKind kind) const override { return kind == AdKind::Rewarded ? rewardedReady : interstitialReady; }
    void Show(AdKind kind) override { shows.push_back(kind); }
    // The test raises the events directly: initialized.Raise(), loaded.Raise(kind), ...
};

class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };
    std::optional<std::function<void(bool)>> pendingStart;  ///< set by Initialize until answered
    std::vector<std::string> userIds;
    std::vector<Event> events;  ///< only those logged after the start answered, as the service hands on
    int dropped = 0;            ///< events logged before that

    void Initialize(std::function<void(bool)> onComplete) override { pendingStart = std::move(onComplete); }
    /// Answers the start, as the service would.
    void AnswerStart(bool available) {
        auto done = std::move(*pendingStart);
        pendingStart.reset();
        ready_ = available;
        if (done) done(available);
    }
    void SetUserId(std::string id) override { userIds.push_back(std::move(id)); }
    void LogEvent(std::string_view name, const AnalyticsParams& params) override {
        if (!ready_) {
            ++dropped;
            return;
        }
        events.push_back({std::string(name), params});
    }

private:
    bool ready_ = false;
};

}  // namespace platform
