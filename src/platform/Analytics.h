// The mobile analytics service: a start whose answer may come from another thread (so its
// completion should only set a flag), a user id, and named events with ordered text
// parameters, handed on only once the start has answered; earlier events are dropped.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/MainThreadQueue.h"

namespace platform {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    /// `onComplete(available)` runs once; false means the service cannot be used this run.
    virtual void Initialize(std::function<void(bool available)> onComplete) = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
};

/// Writes each event as one JSON line ({"time","user","event","params"}) to a log file in the
/// data folder. The start answers on the next frame.
class DesktopAnalytics : public Analytics {
public:
    DesktopAnalytics(std::filesystem::path logFile, rt::MainThreadQueue& mainThread);

    void Initialize(std::function<void(bool available)> onComplete) override;
    void SetUserId(std::string id) override { userId_ = std::move(id); }
    void LogEvent(std::string_view name, const AnalyticsParams& params) override;

private:
    std::filesystem::path logFile_;
    rt::MainThreadQueue& mainThread_;
    std::atomic<bool> ready_{false};
    std::string userId_;
};

}  // namespace platform
