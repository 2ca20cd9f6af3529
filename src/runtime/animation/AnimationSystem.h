// Everything that moves by itself in one engine: tweens, animators, skeletons and particle
// systems, stepped once per frame in that order in the loop's tween-and-animation phase (after
// routines, before late update). Completions of all four arrive inside this phase, on the main
// thread, never inside another object's update. Of the animators and skeletons only those that
// are active and playing are visited, in the order they registered.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Object.h"
#include "runtime/animation/SteppingList.h"
#include "runtime/tween/TweenSystem.h"

namespace rt {

class Animator;
class Engine;
class ParticleSystem;
class SkeletonAnimation;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    TweenSystem& tweens() { return tweens_; }

    /// Advances everything by the frame's deltas (scaled, and unscaled for what asks for it).
    void Step(int64_t scaledDeltaNs, int64_t unscaledDeltaNs);

    // Components register themselves when they awake; dead ones are dropped while stepping.
    void Register(Animator* animator);
    void Register(SkeletonAnimation* skeleton);
    void Register(ParticleSystem* particles);
    /// Called by an animator or skeleton whenever it may have become, or stopped being, active
    /// and playing.
    void Sync(Animator* animator);
    void Sync(SkeletonAnimation* skeleton);

    /// How many animators and skeletons the next step visits.
    size_t steppingAnimators() const { return animators_.size(); }
    size_t steppingSkeletons() const { return skeletons_.size(); }

private:
    TweenSystem tweens_;
    SteppingList animators_;
    SteppingList skeletons_;
    std::vector<ObjectId> particles_;
};

}  // namespace rt
