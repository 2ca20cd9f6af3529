// The wrapper of the mobile analytics service. Its start may answer on another thread, so the
// answer only sets flags; events logged before the service is ready are dropped, not queued.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/Debug.h"
#include "platform/Analytics.h"

namespace Brimlet {

class AnalyticsSdkManager {
public:
    /// The service the app installs; without one every event is dropped.
    static inline platform::Analytics* analytics = nullptr;

    /// Starts the service; `onComplete` runs once with its answer, and the wrapper counts as
    /// ready only when the service can be used.
    static void Initialize(std::function<void()> onComplete) {
        if (!analytics) {
            Debug::LogError("AnalyticsSdkManager: no analytics service; events are dropped");
            if (onComplete) onComplete();
            return;
        }
        analytics->Initialize([onComplete = std::move(onComplete)](bool available) {
            if (!available) Debug::LogError("AnalyticsSdkManager: the analytics service is not available");
            if (onComplete) onComplete();
            if (available) _bInitialized = true;
        });
    }
    static void SetUserId(std::string id) {
        if (analytics) analytics->SetUserId(std::move(id));
    }
    static void AnalyticsLogEvent(std::string_view name, const platform::AnalyticsParams& params) {
        if (_bInitialized && analytics) analytics->LogEvent(name, params);
    }
    static bool isInitialized() { return _bInitialized; }
    /// Back to the state before Initialize (a new run, or a test).
    static void Reset() { _bInitialized = false; }

private:
    static inline std::atomic<bool> _bInitialized{false};
};

}  // namespace Brimlet
