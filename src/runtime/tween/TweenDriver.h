// What a tween moves: the part of a tween that reads its start value and writes eased values.
// The tween system owns the timing; a driver only maps progress to the value it changes.
#pragma once

namespace rt {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    /// Called once, when the delay is over: read the start value now.
    virtual void Begin() {}
    /// Writes the value at eased progress `t` (0 start, 1 end; curves may overshoot).
    virtual void Apply(float t) = 0;
};

}  // namespace rt
