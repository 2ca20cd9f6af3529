// The server's workers: a thread per connection being served, started when none is free, up to
// a bound; connections past the bound wait for a worker. (A fixed pool the size of the cores
// lets a handful of kept-alive or slow connections hold every worker.)
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace devserver {

class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(std::size_t maxThreads) : maxThreads_(maxThreads) {}
    ~WorkerPool() override { shutdown(); }

    void enqueue(std::function<void()> fn) override;
    /// Runs what is queued, then joins every worker.
    void shutdown() override;

private:
    void Work();

    const std::size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace devserver
