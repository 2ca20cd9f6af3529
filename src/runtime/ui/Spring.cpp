/*
 * Advances a damped spring by one step, using a polynomial in place of the exponential decay.
 */
#include "runtime/ui/Spring.h"

#include <algorithm>

namespace rt {

float SpringTowards(float current, float target, float& speed, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    const float out = target + (change + temp) * decay;
    // True when the step reached or passed the target: from 0 towards 10, an `out` of 10.2 returns
    // 10.
    if ((target - current > 0) == (out > target)) {
        speed = 0;
        return target;
    }
    return out;
}

}  // namespace rt
