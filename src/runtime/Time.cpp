/*
 * Answers time queries from the current engine and its clock, keeping no state here. Clock values
 * are whole nanoseconds and become seconds only on return.
 */
#include "runtime/Time.h"

#include "runtime/Engine.h"

namespace rt {
namespace {
constexpr double kNsToSeconds = 1e-9;
Engine& E() { return Engine::Current(); }
// Scales in double and narrows last: 1,500,000,000 ns gives 1.5. Near 100,000 s a float moves in
// steps of about 0.008 s, so use timeAsDouble for fine differences late in a long run.
float Seconds(int64_t ns) { return static_cast<float>(static_cast<double>(ns) * kNsToSeconds); }
}  // namespace

float Time::deltaTime() { return Seconds(E().deltaNs()); }
float Time::unscaledDeltaTime() { return Seconds(E().unscaledDeltaNs()); }
float Time::fixedDeltaTime() { return E().fixedDeltaTime(); }
void Time::SetFixedDeltaTime(float seconds) { E().SetFixedDeltaTime(seconds); }
float Time::timeScale() { return E().timeScale(); }
void Time::SetTimeScale(float scale) { E().SetTimeScale(scale); }
float Time::maximumDeltaTime() { return E().maximumDeltaTime(); }
void Time::SetMaximumDeltaTime(float seconds) { E().SetMaximumDeltaTime(seconds); }
double Time::timeAsDouble() {
    const FrameClock& c = E().clock();
    // Inside a fixed step the step's own clock is read, elsewhere the scaled one; time() follows
    // the same choice.
    return static_cast<double>(E().inFixedStep() ? c.fixedNs : c.scaledNs) * kNsToSeconds;
}
float Time::time() { return static_cast<float>(timeAsDouble()); }
float Time::unscaledTime() { return Seconds(E().clock().unscaledNs); }
float Time::realtimeSinceStartup() { return Seconds(E().clock().unscaledNs); }
float Time::fixedTime() { return Seconds(E().clock().fixedNs); }
int Time::frameCount() { return static_cast<int>(E().clock().frame); }
bool Time::inFixedTimeStep() { return E().inFixedStep(); }

}  // namespace rt
