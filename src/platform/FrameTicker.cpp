#include "platform/FrameTicker.h"

namespace platform {

FrameTicker::FrameTicker(rt::MainThreadQueue& queue, std::function<void()> tick)
    : state_(std::make_shared<State>(State{std::move(tick)})) {
    Schedule(queue, state_);
}

FrameTicker::~FrameTicker() {
    // The tick may be running right now (its owner destroyed from inside it): it finishes, and
    // no further tick is posted.
    state_->stopped = true;
}

void FrameTicker::Schedule(rt::MainThreadQueue& queue, std::weak_ptr<State> state) {
    queue.Post([&queue, state = std::move(state)] {
        auto alive = state.lock();
        if (!alive || alive->stopped) return;
        alive->tick();
        if (!alive->stopped) Schedule(queue, state);
    });
}

}  // namespace platform
