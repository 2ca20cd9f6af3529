// Runs a callback once per frame on the main thread, in the engine's completion step, for as
// long as the ticker lives. It rides on the main-thread queue (each run posts the next), so the
// engine needs no hook of its own for platform services.
#pragma once

#include <functional>
#include <memory>

#include "runtime/MainThreadQueue.h"

namespace platform {

class FrameTicker {
public:
    FrameTicker(rt::MainThreadQueue& queue, std::function<void()> tick);
    ~FrameTicker();
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;

private:
    struct State {
        std::function<void()> tick;
        bool stopped = false;
    };
    static void Schedule(rt::MainThreadQueue& queue, std::weak_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace platform
