// The backend without a display or a sound device, driven by a simulated clock, so the same
// loop runs in tests, benchmarks and headless play and every run replays exactly.
#pragma once

#include <cstdint>

#include "runtime/Engine.h"

namespace rt {

class HeadlessBackend : public Backend {};

/// Steps an engine frame by frame on simulated time at a steady frame rate. Frame k of a run at
/// f frames per second ends at round(k * 1e9 / f) ns, so whole seconds of frames sum exactly.
class SimulatedClock {
public:
    explicit SimulatedClock(Engine& engine, double framesPerSecond = 60.0);

    void SetFrameRate(double framesPerSecond);
    double frameRate() const { return fps_; }
    /// Simulated nanoseconds since the clock started.
    int64_t nowNs() const { return nowNs_; }

    void AdvanceFrames(int64_t frames);
    /// Runs frames until at least `seconds` of simulated time have passed; the last frame may
    /// end a little after the mark.
    void Advance(double seconds);

private:
    void StepFrame();

    Engine& engine_;
    double fps_;
    int64_t nowNs_ = 0;
    int64_t runStartNs_ = 0;
    int64_t runFrames_ = 0;
};

}  // namespace rt
