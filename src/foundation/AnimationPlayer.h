// Plays an animator state, a plain clip, a skeletal animation or a particle system, and calls a
// completion at its end. The watching routines run on the app's facade. An animator's end wait
// always completes, also when nothing was played or the animator went on the way; a skeleton's
// completion waits for its next completion event, whatever animation that is.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Animator;
class ClipPlayer;
class ParticleSystem;
class SkeletonAnimation;
class UiSkeletonAnimation;
}  // namespace rt

namespace Brimlet {

class AnimationPlayer {
public:
    /// Enables the animator and plays the state from its start, if its object is active.
    static void PlayAnimator(rt::Animator* animator_, std::string_view strAnimName_);
    /// As above, then waits for the state's end and calls `onComplete_`; the routine is the
    /// caller's to stop.
    static rt::RoutineHandle PlayAnimator(rt::Animator* animator_, std::string_view strAnimName_, std::function<void()> onComplete_);
    template <class T>
    static rt::RoutineHandle PlayAnimator(rt::Animator* animator_, std::string_view strAnimName_, std::function<void(T)> onComplete_, T param_) {
        return PlayAnimator(animator_, strAnimName_, [onComplete_ = std::move(onComplete_), param_ = std::move(param_)] {
            if (onComplete_) onComplete_(param_);
        });
    }
    /// The screens' name for PlayAnimator: the same plays, the same routine handle.
    static void PlayMecanim(rt::Animator* animator_, std::string_view strAnimName_) { PlayAnimator(animator_, strAnimName_); }
    static rt::RoutineHandle PlayMecanim(rt::Animator* animator_, std::string_view strAnimName_, std::function<void()> onComplete_) {
        return PlayAnimator(animator_, strAnimName_, std::move(onComplete_));
    }
    /// Sets a bool parameter (active or not), waits for the state's end, calls `onComplete_`.
    static rt::RoutineHandle PlayTriggerAnimator(rt::Animator* animator_, std::string_view strParameter, bool bValue,
                                                 std::function<void()> onComplete_);
    /// Plays the state from its start, puts the animator back to its default pose and
    /// parameters, and disables it.
    static void StopAnimator(rt::Animator* animator_, std::string_view strAnimName_);
    static void StopAnimator(rt::Animator* animator_);
    /// The first layer's current state: its length in seconds times its normalized time.
    static float GetAnimatorTime(rt::Animator* animator_);

    /// Activates and plays the system with its children; calls `onComplete_` once none is alive.
    static void PlayParticleSystem(rt::ParticleSystem* ps_, std::function<void()> onComplete_);

    static void PlayLegacy(rt::ClipPlayer* animation_, std::string_view strAnimName_);
    /// Plays the clip and calls `onComplete_` once it no longer plays.
    static void PlayLegacy(rt::ClipPlayer* animator_, std::string_view strAnimName_, std::function<void()> onComplete_);

    /// Plays the animation on track 0 from the set-up pose; an empty name does nothing, and a
    /// name the skeleton lacks is logged.
    template <std::same_as<bool> B>
    static void PlaySkeleton(rt::SkeletonAnimation* animation_, std::string_view strAnimName_, B bLoop_) {
        PlaySkeletonOnce(animation_, strAnimName_, bLoop_);
    }
    static void PlaySkeleton(rt::SkeletonAnimation* animation_, std::string_view strAnimName_) {
        PlaySkeletonOnce(animation_, strAnimName_, false);
    }
    /// Plays once and calls `onEndAni_` at the skeleton's next completion event, of whatever
    /// animation; it waits for one also when nothing was played.
    static void PlaySkeleton(rt::SkeletonAnimation* animation_, std::string_view strAnimName_, std::function<void()> onEndAni_);
    static void PlaySkeleton(rt::SkeletonAnimation* animation_, std::string_view strAnimName_, std::string_view strSkinName_,
                             std::function<void()> onEndAni_);
    /// An interface skeleton starts over with this skin and animation, out of pointer ray casts.
    template <std::same_as<bool> B>
    static void PlaySkeleton(rt::UiSkeletonAnimation* animation_, std::string_view strSkinName_, std::string_view strAniName_, B bLoop_) {
        PlayUiSkeleton(animation_, strSkinName_, strAniName_, bLoop_);
    }
    static void SetSkeletonSkin(rt::SkeletonAnimation* animation_, std::string_view strSkinName_);
    /// Freezes the skeleton (time scale 0).
    static void StopSkeleton(rt::SkeletonAnimation* animation_);
    static void ResumeSkeleton(rt::SkeletonAnimation* animation_);

private:
    static void PlaySkeletonOnce(rt::SkeletonAnimation* animation_, std::string_view strAnimName_, bool bLoop_);
    static void PlayUiSkeleton(rt::UiSkeletonAnimation* animation_, std::string_view strSkinName_, std::string_view strAniName_, bool bLoop_);
};

}  // namespace Brimlet
