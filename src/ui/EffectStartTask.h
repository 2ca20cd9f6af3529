// The effect that flies from a task's button to its place, and the no-ads reward that flies to
// its icon the same way. Their own paths, timings and sounds come with the task effects.
#pragma once

#include <functional>

#include "ui/EffectBase.h"

namespace Brimlet {

class EffectStartTask : public EffectBase {
public:
    static constexpr float kFlySeconds = 0.6f;

    /// Flies from `start` to `target`; `onComplete` runs once at the end, after it hides.
    virtual void SetData(rt::Vec3 start, rt::Vec3 target, std::function<void()> onComplete);
};

class EffectNoAdsCollect : public EffectStartTask {};

}  // namespace Brimlet
