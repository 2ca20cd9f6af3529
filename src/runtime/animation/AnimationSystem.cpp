/*
 * Steps one engine's self-moving objects with the same two deltas for each group. Components enter
 * through Register; Sync then tells the lists of animators and skeletons whether each should be
 * stepped, while particle systems stay in a plain list of ids and are filtered during the pass.
 */
#include "runtime/animation/AnimationSystem.h"

#include "runtime/Engine.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/particles/ParticleSystem.h"

namespace rt {
namespace {

// Steps the live, active particle systems; those registered during the pass wait for the next one.
void StepParticles(std::vector<ObjectId>& list, int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    const size_t count = list.size();
    bool dead = false;
    // Goes by index because a particle system registered inside Advance appends to this list and
    // may move its storage.
    for (size_t i = 0; i < count; ++i) {
        auto* item = static_cast<ParticleSystem*>(ObjectTable::Get().Find(list[i]));
        if (!item) dead = true;
        else if (item->isActiveAndEnabled()) item->Advance(scaledDeltaNs, unscaledDeltaNs);
    }
    // Erased only after the pass, so that the indices above stay valid.
    if (dead) std::erase_if(list, [](ObjectId id) { return !IsAlive(id); });
}

}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : tweens_(engine.clock()) {}

void AnimationSystem::Register(Animator* animator) { animators_.Register(animator->stepping_); }
void AnimationSystem::Register(SkeletonAnimation* skeleton) { skeletons_.Register(skeleton->stepping_); }
void AnimationSystem::Register(ParticleSystem* particles) { particles_.push_back(particles->InstanceId()); }

void AnimationSystem::Sync(Animator* animator) {
    // Worked out afresh from the animator's present state, so callers need only report that
    // something may have changed.
    animators_.Sync(animator->InstanceId(), animator->stepping_, animator->isActiveAndEnabled() && animator->playing());
}

void AnimationSystem::Sync(SkeletonAnimation* skeleton) {
    skeletons_.Sync(skeleton->InstanceId(), skeleton->stepping_, skeleton->isActiveAndEnabled() && skeleton->playing());
}

void AnimationSystem::Step(int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    tweens_.Step(scaledDeltaNs, unscaledDeltaNs);
    animators_.StepAll<Animator>([&](Animator& a) { a.Advance(scaledDeltaNs, unscaledDeltaNs); });
    skeletons_.StepAll<SkeletonAnimation>([&](SkeletonAnimation& s) { s.Advance(scaledDeltaNs, unscaledDeltaNs); });
    StepParticles(particles_, scaledDeltaNs, unscaledDeltaNs);
}

}  // namespace rt
