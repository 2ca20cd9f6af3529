// The base of every pooled interface effect: it starts hidden, and an instance is free whenever
// its object is not active in the hierarchy.
#pragma once

#include <functional>

#include "foundation/TransformMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/tween/Tween.h"

namespace Brimlet {

class EffectBase : public TransformMonoBehaviour {
public:
    /// Caches the transform, then hides: every effect starts inactive.
    void BrimAwake() override;
    /// The world position of the effect.
    virtual void SetPosition(rt::Vec3 position);
    static rt::Vec3 GetPosition(float x, float y) { return {x, y, 0}; }

protected:
    /// Flies to `target` in `seconds`, then hides and runs `onComplete` once.
    void FlyTo(rt::Vec3 target, float seconds, std::function<void()> onComplete);
    /// Pops in at its place in `seconds`, then hides.
    void PopHere(float seconds);
    /// Hides, then runs the completion once.
    void Finish(std::function<void()> onComplete);

    rt::TweenHandle tween_;
};

}  // namespace Brimlet
