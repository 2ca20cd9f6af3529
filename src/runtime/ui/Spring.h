// The eased motion of scroll views: a critically damped spring that never overshoots.
#pragma once

namespace rt {

/// Moves `current` towards `target`, taking about `smoothTime` seconds; `speed` carries over
/// between calls and is zero once the target is reached.
float SpringTowards(float current, float target, float& speed, float smoothTime, float dt);

}  // namespace rt
