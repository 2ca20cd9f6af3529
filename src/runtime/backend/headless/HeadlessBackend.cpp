/*
 * Queues input and window events as closures and runs them against the engine when it polls, and
 * drives the engine with computed frame times instead of a real clock.
 */
#include "runtime/backend/headless/HeadlessBackend.h"

#include <cmath>

#include "runtime/Log.h"

namespace rt {

void HeadlessBackend::PollInput(Engine& engine) {
    // The queue is taken out before it runs, so an event queued by a handler waits for the next
    // poll.
    auto now = std::move(next_);
    next_ = std::move(later_);
    later_.clear();
    for (auto& event : now) event(engine);
}

void HeadlessBackend::Tap(Vec2 screen, int fingerId) {
    next_.push_back([=](Engine& e) {
        e.input().PointerDown(fingerId, screen);
        e.input().PointerUp(fingerId, screen);
    });
}

void HeadlessBackend::PointerDown(Vec2 screen, int fingerId) {
    next_.push_back([=](Engine& e) { e.input().PointerDown(fingerId, screen); });
}

void HeadlessBackend::PointerMove(Vec2 screen, int fingerId) {
    next_.push_back([=](Engine& e) { e.input().PointerMove(fingerId, screen); });
}

void HeadlessBackend::PointerUp(Vec2 screen, int fingerId) {
    next_.push_back([=](Engine& e) { e.input().PointerUp(fingerId, screen); });
}

void HeadlessBackend::PressKey(KeyCode key) {
    next_.push_back([=](Engine& e) { e.input().KeyDown(key); });
    // The release goes one poll later than the press, so the key is held for a frame.
    later_.push_back([=](Engine& e) { e.input().KeyUp(key); });
}

void HeadlessBackend::TypeText(std::string utf8) {
    next_.push_back([text = std::move(utf8)](Engine& e) { e.input().TypeText(text); });
}

void HeadlessBackend::Focus(bool focused) {
    next_.push_back([=](Engine& e) { e.NotifyFocus(focused); });
}

void HeadlessBackend::Pause(bool paused) {
    next_.push_back([=](Engine& e) { e.NotifyPause(paused); });
}

void HeadlessBackend::Close() {
    next_.push_back([](Engine& e) { e.RequestQuit(); });
}

void HeadlessBackend::Resize(const ScreenMetrics& metrics) {
    next_.push_back([=](Engine& e) { e.graphics().SetScreen(metrics); });
}

SimulatedClock::SimulatedClock(Engine& engine, double framesPerSecond) : engine_(engine), fps_(60.0) {
    SetFrameRate(framesPerSecond);
}

void SimulatedClock::SetFrameRate(double framesPerSecond) {
    // Written as a negation so that NaN is refused too; the previous rate then stays.
    if (!(framesPerSecond > 0)) {
        LogError("the simulated frame rate must be positive");
        return;
    }
    fps_ = framesPerSecond;
    // A new rate starts a new run from the present time, so earlier frames are not recounted at
    // it.
    runStartNs_ = nowNs_;
    runFrames_ = 0;
}

void SimulatedClock::StepFrame() {
    ++runFrames_;
    // Each end is computed from the run's start, so rounding does not add up: at 60 frames per
    // second the first three deltas are 16666667, 16666666 and 16666667 ns, together exactly 50
    // ms.
    const int64_t end = runStartNs_ + std::llround(static_cast<double>(runFrames_) * 1e9 / fps_);
    const int64_t delta = end - nowNs_;
    nowNs_ = end;
    engine_.RunFrame(delta);
}

void SimulatedClock::AdvanceFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) StepFrame();
}

// At 60 frames per second, 0.02 s takes two frames and ends near 33.3 ms.
void SimulatedClock::Advance(double seconds) {
    const int64_t target = nowNs_ + std::llround(seconds * 1e9);
    while (nowNs_ < target) StepFrame();
}

}  // namespace rt
