// The coin that flies from the goods bar to a task when it is paid, and the flight every
// collect effect inherits: a curved path to the target, then the completion 1.6 s after the start.
#pragma once

#include <array>
#include <functional>

#include "runtime/Math.h"
#include "runtime/Routine.h"
#include "ui/EffectBase.h"

namespace Brimlet {

class EffectStartTask : public EffectBase {
public:
    /// Seconds from the start to the completion; the flight itself ends at 1.1 s.
    static constexpr float DELAY = 1.6f;
    static constexpr float kFlightDelay = 0.1f;
    static constexpr float kFlightSeconds = 1.0f;

    /// Places the effect at `start` and flies it to `target`; `onEnd` (may be empty) runs once,
    /// DELAY seconds after the start, and then the effect hides, which frees it for its pool.
    virtual void SetData(rt::Vec3 start, rt::Vec3 target, std::function<void()> onEnd);

private:
    static rt::Routine EndAfterDelay(rt::Handle<EffectStartTask> self, std::function<void()> onEnd);

    std::array<rt::Vec3, 3> _vecPath{};
    rt::RoutineHandle _end;
};

}  // namespace Brimlet
