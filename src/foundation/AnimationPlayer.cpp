/*
 * Starts animations and particle systems and reports their end. Animators, clips and particle
 * systems are polled once a frame by routines on BrimSDK, which must exist by then; skeletons
 * report through their completed event instead. The routines hold handles, so a target that is
 * destroyed ends the wait rather than being read. Stopping a target disables it or sets its time
 * scale to 0, and the play methods undo that before they start.
 */
#include "foundation/AnimationPlayer.h"

#include <memory>

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/ClipPlayer.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/animation/UiSkeletonAnimation.h"
#include "runtime/particles/ParticleSystem.h"
#include "foundation/BrimSDK.h"

namespace Brimlet {
namespace {

bool ActiveInScene(const rt::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// One frame, then each frame until the state is past its end or the animator is gone or
// inactive; the completion runs in every case.
rt::Routine EndWait(rt::Handle<rt::Animator> animator, std::function<void()> before, std::function<void()> onComplete) {
    // The play or parameter change runs inside the routine, ahead of the first wait.
    if (before) before();
    // The frame comes before the first test so that the animator can take up the new state; an
    // earlier reading could still be that of the old one. Time is counted in lengths of the state:
    // for a 2 second state, 1.5 seconds reads 0.75 and waits on, 2.1 seconds reads 1.05 and ends
    // the wait.
    do {
        co_await rt::NextFrame{};
    } while (ActiveInScene(animator.Get()) && animator->GetCurrentState(0).normalizedTime <= 1);
    if (onComplete) onComplete();
}

// Tests at once, then each frame.
rt::Routine UntilFalse(std::function<bool()> going, std::function<void()> onComplete) {
    while (going()) co_await rt::NextFrame{};
    if (onComplete) onComplete();
}

}  // namespace

void AnimationPlayer::PlayAnimator(rt::Animator* animator_, std::string_view strAnimName_) {
    if (!ActiveInScene(animator_)) return;
    // StopAnimator leaves the animator disabled, so it is enabled before every play.
    animator_->SetEnabled(true);
    animator_->Play(strAnimName_, -1, 0);
}

rt::RoutineHandle AnimationPlayer::PlayAnimator(rt::Animator* animator_, std::string_view strAnimName_, std::function<void()> onComplete_) {
    rt::Handle<rt::Animator> animator(animator_);
    // The closure owns a copy of the name, as the caller's view may not outlive this call. If the
    // animator is inactive the inner play does nothing, and the completion follows one frame
    // later.
    return BrimSDK::Instance()->StartRoutine(
        EndWait(animator, [animator, name = std::string(strAnimName_)] { PlayAnimator(animator.Get(), name); }, std::move(onComplete_)));
}

rt::RoutineHandle AnimationPlayer::PlayTriggerAnimator(rt::Animator* animator_, std::string_view strParameter, bool bValue,
                                                       std::function<void()> onComplete_) {
    rt::Handle<rt::Animator> animator(animator_);
    return BrimSDK::Instance()->StartRoutine(EndWait(
        animator,
        [animator, name = std::string(strParameter), bValue] {
            if (animator) animator->SetBool(name, bValue);
        },
        std::move(onComplete_)));
}

void AnimationPlayer::StopAnimator(rt::Animator* animator_, std::string_view strAnimName_) {
    if (!animator_) return;
    animator_->Play(strAnimName_, -1, 0);
    animator_->Rebind();
    // PlayAnimator enables the animator again; PlayTriggerAnimator sets only its parameter and
    // does not.
    animator_->SetEnabled(false);
}

void AnimationPlayer::StopAnimator(rt::Animator* animator_) {
    if (animator_) animator_->SetEnabled(false);
}

float AnimationPlayer::GetAnimatorTime(rt::Animator* animator_) { return animator_ ? animator_->GetCurrentTime() : 0.0f; }

void AnimationPlayer::PlayParticleSystem(rt::ParticleSystem* ps_, std::function<void()> onComplete_) {
    // Without a system the method returns here and onComplete_ is not called.
    if (!ps_) return;
    ps_->gameObject()->SetActive(true);
    ps_->Play(true);
    rt::Handle<rt::ParticleSystem> ps(ps_);
    // A system destroyed while playing counts as finished, so the completion still runs.
    BrimSDK::Instance()->StartRoutine(UntilFalse([ps] { return ps && ps->IsAlive(true); }, std::move(onComplete_)));
}

void AnimationPlayer::PlayLegacy(rt::ClipPlayer* animation_, std::string_view strAnimName_) {
    if (animation_) animation_->Play(strAnimName_);
}

void AnimationPlayer::PlayLegacy(rt::ClipPlayer* animator_, std::string_view strAnimName_, std::function<void()> onComplete_) {
    PlayLegacy(animator_, strAnimName_);
    rt::Handle<rt::ClipPlayer> clip(animator_);
    // Without a clip player the first test already fails, so the completion runs without waiting
    // for a frame. The name is copied because it is read again each frame.
    BrimSDK::Instance()->StartRoutine(
        UntilFalse([clip, name = std::string(strAnimName_)] { return clip && clip->IsPlaying(name); }, std::move(onComplete_)));
}

void AnimationPlayer::PlaySkeletonOnce(rt::SkeletonAnimation* animation_, std::string_view strAnimName_, bool bLoop_) {
    if (!animation_ || strAnimName_.empty()) return;
    // An unknown name is logged with the object's name and leaves the skeleton as it was.
    if (!animation_->FindAnimation(strAnimName_)) {
        Debug::LogError(Format("{0}에 {1}은 없는 애니메이션입니다.", animation_->gameObject()->name(), strAnimName_));
        return;
    }
    // StopSkeleton leaves the time scale at 0, and the new animation would stand still without
    // this.
    animation_->SetTimeScale(1);
    animation_->gameObject()->SetActive(true);
    animation_->SetEnabled(true);
    animation_->SetAnimation(0, strAnimName_, bLoop_);
    // Bones and slots that the new animation does not key would otherwise keep the pose of the
    // previous one.
    animation_->SetToSetupPose();
}

void AnimationPlayer::PlaySkeleton(rt::SkeletonAnimation* animation_, std::string_view strAnimName_, std::function<void()> onEndAni_) {
    // The result is not checked: a name that is empty or unknown still leads to the subscription
    // below. Each call adds its own subscription, so two calls before one completion are both
    // called back by it.
    PlaySkeletonOnce(animation_, strAnimName_, false);
    if (!animation_) return;
    // One-time: the first completion calls back and unsubscribes.
    auto token = std::make_shared<rt::EventToken>();
    rt::Handle<rt::SkeletonAnimation> skeleton(animation_);
    *token = animation_->completed.Subscribe([skeleton, token, onEndAni_ = std::move(onEndAni_)](const rt::SkeletonAnimation::TrackEntry&) mutable {
        if (skeleton) skeleton->completed.Unsubscribe(*token);
        // The callback is moved out and the capture cleared before the call, so it runs once even
        // if another completion is raised from within it.
        std::function<void()> callback = std::move(onEndAni_);
        onEndAni_ = nullptr;
        if (callback) callback();
    });
}

void AnimationPlayer::PlaySkeleton(rt::SkeletonAnimation* animation_, std::string_view strAnimName_, std::string_view strSkinName_,
                                   std::function<void()> onEndAni_) {
    // The skin is set first, so the animation starts with the right attachments.
    SetSkeletonSkin(animation_, strSkinName_);
    PlaySkeleton(animation_, strAnimName_, std::move(onEndAni_));
}

void AnimationPlayer::PlayUiSkeleton(rt::UiSkeletonAnimation* animation_, std::string_view strSkinName_, std::string_view strAniName_, bool bLoop_) {
    if (!animation_) return;
    // These starting values must be in place before Initialize, which builds the skeleton's start
    // from them.
    animation_->startingSkin = std::string(strSkinName_);
    animation_->startingAnimation = std::string(strAniName_);
    animation_->startingLoop = bLoop_;
    animation_->raycastTarget = false;
    animation_->SetTimeScale(1);
    animation_->Initialize();
}

void AnimationPlayer::SetSkeletonSkin(rt::SkeletonAnimation* animation_, std::string_view strSkinName_) {
    if (!animation_) return;
    // A skin can be set only on a skeleton that has been built.
    if (!animation_->valid()) animation_->Initialize();
    animation_->SetSkin(strSkinName_);
    animation_->SetToSetupPose();
}

void AnimationPlayer::StopSkeleton(rt::SkeletonAnimation* animation_) {
    if (animation_) animation_->SetTimeScale(0);
}

void AnimationPlayer::ResumeSkeleton(rt::SkeletonAnimation* animation_) {
    // Resuming sets normal speed, not the scale the skeleton had before it was stopped.
    if (animation_) animation_->SetTimeScale(1);
}

}  // namespace Brimlet
