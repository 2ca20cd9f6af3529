// The backend without a display or a sound device, driven by a simulated clock, so the same
// loop runs in tests, benchmarks and headless play and every run replays exactly. Tests queue
// input and window events here; they reach the engine at the next frame's input step.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/Engine.h"

namespace rt {

class HeadlessBackend : public Backend {
public:
    void PollInput(Engine& engine) override;

    /// Press and release at a screen point in the next frame (seen as Began, Ended the frame after).
    void Tap(Vec2 screen, int fingerId = 0);
    void PointerDown(Vec2 screen, int fingerId = 0);
    void PointerMove(Vec2 screen, int fingerId = 0);
    void PointerUp(Vec2 screen, int fingerId = 0);
    void PressKey(KeyCode key);  ///< down in the next frame, up in the one after
    void TypeText(std::string utf8);
    void Focus(bool focused);
    void Pause(bool paused);
    void Close();
    void Resize(const ScreenMetrics& metrics);

private:
    std::vector<std::function<void(Engine&)>> next_;
    std::vector<std::function<void(Engine&)>> later_;  // the frame after next
};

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
