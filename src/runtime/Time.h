// The current engine's clocks, in seconds. Inside a fixed step, deltaTime is the fixed step and
// time is the step's own time.
#pragma once

namespace rt {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static int frameCount();
    static bool inFixedTimeStep();
};

}  // namespace rt
