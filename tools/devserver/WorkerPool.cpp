/*
 * Runs queued jobs on threads started on demand and kept for reuse. The mutex guards the queue,
 * the thread list, the idle count and the stop flag; jobs run outside it.
 */
#include "WorkerPool.h"

namespace devserver {

void WorkerPool::enqueue(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(fn));
    if (jobs_.size() > idle_ && threads_.size() < maxThreads_) threads_.emplace_back([this] { Work(); });
    ready_.notify_one();
}

void WorkerPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Joined outside the lock, which workers need to finish. A second shutdown finds no
        // threads.
        threads.swap(threads_);
    }
    ready_.notify_all();
    for (std::thread& t : threads) t.join();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        ready_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
        --idle_;
        // Woken with no jobs means stopping, so queued work is finished first.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace devserver
