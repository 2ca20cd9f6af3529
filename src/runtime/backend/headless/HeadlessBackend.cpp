#include "runtime/backend/headless/HeadlessBackend.h"

#include <cmath>

#include "runtime/Log.h"

namespace rt {

SimulatedClock::SimulatedClock(Engine& engine, double framesPerSecond) : engine_(engine), fps_(60.0) {
    SetFrameRate(framesPerSecond);
}

void SimulatedClock::SetFrameRate(double framesPerSecond) {
    if (!(framesPerSecond > 0)) {
        LogError("the simulated frame rate must be positive");
        return;
    }
    fps_ = framesPerSecond;
    runStartNs_ = nowNs_;
    runFrames_ = 0;
}

void SimulatedClock::StepFrame() {
    ++runFrames_;
    const int64_t end = runStartNs_ + std::llround(static_cast<double>(runFrames_) * 1e9 / fps_);
    const int64_t delta = end - nowNs_;
    nowNs_ = end;
    engine_.RunFrame(delta);
}

void SimulatedClock::AdvanceFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) StepFrame();
}

void SimulatedClock::Advance(double seconds) {
    const int64_t target = nowNs_ + std::llround(seconds * 1e9);
    while (nowNs_ < target) StepFrame();
}

}  // namespace rt
