/*
 * Treats each clip as a state of one layer in a private controller, so playing, timing and events
 * all come from Animator.
 */
#include "runtime/animation/ClipPlayer.h"

namespace rt {

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (clips_->layers.empty()) clips_->layers.emplace_back();
    AnimatorState state;
    state.name = clip->name;
    state.clip = std::move(clip);
    clips_->layers[0].states.push_back(std::move(state));
    const AnimatorStateInfo playing = GetCurrentState(0);
    // Copied because the view points into the controller that SetController is about to release.
    const std::string name(playing.name);
    const float at = playing.normalizedTime;
    // The controller is rebuilt with the new clip; what played goes on where it was.
    SetController(std::make_shared<AnimatorController>(*clips_));
    if (!name.empty()) Animator::Play(name, 0, at);
}

bool ClipPlayer::Play(std::string_view clip) { return Animator::Play(clip, 0, 0); }

// A normalized time of exactly 1 still counts as playing, in step with Animator, which completes a
// state only above 1.
bool ClipPlayer::IsPlaying(std::string_view clip) const {
    const AnimatorStateInfo info = GetCurrentState(0);
    return !info.name.empty() && info.name == clip && isActiveAndEnabled() && (info.loop || info.normalizedTime <= 1);
}

bool ClipPlayer::IsPlaying() const { return IsPlaying(GetCurrentState(0).name); }

}  // namespace rt
