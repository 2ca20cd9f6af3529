/*
 * Coroutines that end when an animation or effect does. They look again once a frame instead of
 * being notified, and go through handles because the object may be destroyed while they are
 * suspended.
 */
#include "runtime/animation/AnimationWaits.h"

#include "runtime/Log.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/particles/ParticleSystem.h"

namespace rt {

Routine WaitForState(Handle<Animator> animator, std::string state, int layer) {
    if (animator && !animator->HasState(state)) {
        LogError("animator on '" + animator->name() + "' has no state '" + state + "' to wait for");
        co_return;
    }
    for (;;) {
        // The frame passes before the first look, so the animator need not be in the state yet
        // when the wait begins.
        co_await NextFrame{};
        const Animator* a = animator.Get();
        if (!a || a->IsDestroying() || !a->isActiveAndEnabled()) co_return;
        const AnimatorStateInfo info = a->GetCurrentState(layer);
        if (info.name != state || info.normalizedTime > 1) co_return;
    }
}

Routine WaitForSkeleton(Handle<SkeletonAnimation> skeleton) {
    const SkeletonAnimation* s = skeleton.Get();
    const SkeletonAnimation::TrackEntry* entry = s ? s->current() : nullptr;
    if (!entry) co_return;
    // Kept to notice a switch to another animation, which ends the wait; starting the same one
    // again does not.
    const SkeletonAnimationData* playing = entry->animation;
    for (;;) {
        co_await NextFrame{};
        s = skeleton.Get();
        entry = s && !s->IsDestroying() && s->isActiveAndEnabled() ? s->current() : nullptr;
        if (!entry || entry->animation != playing || entry->complete) co_return;
    }
}

Routine WaitForParticles(Handle<ParticleSystem> particles) {
    while (particles && particles->IsAlive(true)) co_await NextFrame{};
}

}  // namespace rt
