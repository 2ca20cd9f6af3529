/*
 * Collects actions under a mutex and runs them from a swapped-out batch with the lock released, so
 * an action may itself call Post.
 */
#include "runtime/MainThreadQueue.h"

namespace rt {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& action : batch) action();
}

}  // namespace rt
