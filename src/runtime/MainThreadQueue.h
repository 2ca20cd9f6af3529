// Hands work from platform services (and any other thread) to the main thread, where it runs
// between the steps of a frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace rt {

class MainThreadQueue {
public:
    /// Safe from any thread.
    void Post(std::function<void()> action);
    /// Runs what was posted before the call, in order; what those actions post runs next time.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace rt
