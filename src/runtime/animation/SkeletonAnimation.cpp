/*
 * Plays one animation at a time on a skeleton and keeps the resulting draw list ready to be read.
 * While a track is set, elapsed time arrives through Advance or UpdateAndDraw and ends in Step,
 * which moves the track's clock and calls Pose to apply the animation, compute the world
 * placements and rebuild drawList_. Whatever sets or drops the track also calls SyncStepping, so
 * the animation system's list follows it.
 */
#include "runtime/animation/SkeletonAnimation.h"

#include <cmath>

#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/animation/AnimationSystem.h"

namespace rt {

void SkeletonAnimation::Awake() {
    system_ = &Engine::Current().animation();
    system_->Register(this);
}

void SkeletonAnimation::OnEnable() { SyncStepping(); }
void SkeletonAnimation::OnDisable() { SyncStepping(); }

void SkeletonAnimation::SyncStepping() {
    if (system_) system_->Sync(this);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    Initialize();
}

bool SkeletonAnimation::Initialize() {
    // The track points at an animation inside the data it was set from, which may just have been
    // replaced, so it is dropped before the new skeleton is posed.
    track_.reset();
    trackNs_ = 0;
    SyncStepping();
    if (!data_) {
        skeleton_.reset();
        return false;
    }
    skeleton_ = std::make_unique<Skeleton>(data_);
    Pose();
    return true;
}

const SkeletonAnimationData* SkeletonAnimation::FindAnimation(std::string_view name) const {
    return data_ ? data_->FindAnimation(name) : nullptr;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (track != 0) {
        LogError("skeleton '" + this->name() + "' has only track 0");
        return false;
    }
    const SkeletonAnimationData* animation = FindAnimation(name);
    if (!animation || !skeleton_) {
        LogError("skeleton '" + this->name() + "' has no animation '" + std::string(name) + "'");
        return false;
    }
    track_ = TrackEntry{animation, loop, 0, false};
    trackNs_ = 0;
    // What the last animation keyed and this one does not would otherwise keep its last value.
    skeleton_->SetToSetupPose();
    startedFrame_ = Engine::Current().clock().frame;
    SyncStepping();
    Pose();
    return true;
}

void SkeletonAnimation::ClearTrack() {
    track_.reset();
    SyncStepping();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!skeleton_ || !skeleton_->SetSkin(name)) {
        LogError("skeleton '" + this->name() + "' has no skin '" + std::string(name) + "'");
        return false;
    }
    // A track that is set stays set: its next step lays the animation over the set-up pose again.
    SetToSetupPose();
    return true;
}

void SkeletonAnimation::SetToSetupPose() {
    if (!skeleton_) return;
    skeleton_->SetToSetupPose();
    skeleton_->UpdateWorldTransform();
    drawList_ = skeleton_->DrawList();
}

void SkeletonAnimation::Pose() {
    if (!skeleton_) return;
    if (track_) skeleton_->Apply(*track_->animation, track_->time, track_->loop);
    skeleton_->UpdateWorldTransform();
    drawList_ = skeleton_->DrawList();
    ++drawCount_;
}

void SkeletonAnimation::Step(int64_t deltaNs) {
    if (!track_ || !skeleton_) return;
    if (timeScale_ != 1.0f) deltaNs = std::llround(static_cast<double>(deltaNs) * static_cast<double>(timeScale_));
    if (deltaNs <= 0 && timeScale_ == 0) return;  // frozen: not even re-posed
    // The total is kept in whole nanoseconds and the float time derived from it, so rounding does
    // not build up from step to step. A negative delta counts as 0.
    trackNs_ += std::max<int64_t>(deltaNs, 0);
    track_->time = static_cast<float>(static_cast<double>(trackNs_) * 1e-9);
    // With a duration of 1 s, a step of 0.02 s from 0.99 s reaches 1.01 s and completes; the flag
    // then keeps later steps from raising the event again.
    const bool completes = !track_->loop && !track_->complete && trackNs_ >= SecondsToNs(track_->animation->duration);
    if (completes) track_->complete = true;
    Pose();
    if (completes) {
        const TrackEntry entry = *track_;  // handlers may set another animation
        completed.Raise(entry);
    }
}

void SkeletonAnimation::Advance(int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    if (startedFrame_ == Engine::Current().clock().frame) return;  // set this frame: starts next frame
    Step(unscaled_ ? unscaledDeltaNs : scaledDeltaNs);
}

void SkeletonAnimation::UpdateAndDraw(float seconds) {
    // Step returns at once without a track, so the pose is refreshed here directly.
    if (!track_) {
        Pose();
        return;
    }
    Step(SecondsToNs(seconds));
}

}  // namespace rt
