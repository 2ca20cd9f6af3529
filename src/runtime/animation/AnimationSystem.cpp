#include "runtime/animation/AnimationSystem.h"

#include "runtime/Engine.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/particles/ParticleSystem.h"

namespace rt {
namespace {

// Steps the live, active entries; those registered during the pass wait for the next one.
template <class T, class Step>
void StepAll(std::vector<ObjectId>& list, Step step) {
    const size_t count = list.size();
    bool dead = false;
    for (size_t i = 0; i < count; ++i) {
        auto* item = static_cast<T*>(ObjectTable::Get().Find(list[i]));
        if (!item) dead = true;
        else if (item->isActiveAndEnabled()) step(*item);
    }
    if (dead) std::erase_if(list, [](ObjectId id) { return !IsAlive(id); });
}

}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : tweens_(engine.clock()) {}

void AnimationSystem::Register(Animator* animator) { animators_.push_back(animator->InstanceId()); }
void AnimationSystem::Register(SkeletonAnimation* skeleton) { skeletons_.push_back(skeleton->InstanceId()); }
void AnimationSystem::Register(ParticleSystem* particles) { particles_.push_back(particles->InstanceId()); }

void AnimationSystem::Step(int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    tweens_.Step(scaledDeltaNs, unscaledDeltaNs);
    StepAll<Animator>(animators_, [&](Animator& a) { a.Advance(scaledDeltaNs, unscaledDeltaNs); });
    StepAll<SkeletonAnimation>(skeletons_, [&](SkeletonAnimation& s) { s.Advance(scaledDeltaNs, unscaledDeltaNs); });
    StepAll<ParticleSystem>(particles_, [&](ParticleSystem& p) { p.Advance(scaledDeltaNs, unscaledDeltaNs); });
}

}  // namespace rt
