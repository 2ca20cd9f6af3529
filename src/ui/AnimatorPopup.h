// A popup whose board scales in and out over a dimmed background. The input cover is up while
// it animates; hiding immediately skips the animation.
#pragma once

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/tween/Tween.h"
#include "ui/AbstractPopup.h"

namespace rt {
class Animator;
class Image;
}  // namespace rt

namespace Brimlet {

class AnimatorPopup : public AbstractPopup {
public:
    static constexpr const char* kShowState = "FX_PopupScaleIn";
    static constexpr const char* kHideState = "FX_PopupBoardOut";
    /// The background's alpha when shown, and the time of its fades.
    static constexpr float kBgAlpha = 0.82f;
    static constexpr float kBgFadeSeconds = 0.3f;

    /// The board's animator and the full-screen background; either may be absent.
    rt::Handle<rt::Animator> animatorRoot;
    rt::Handle<rt::Image> imageBg;

    void Hide() override;
    void OnShow() override;
    void OnHide() override;
    void Show() override;
    void BrimOnDisable() override;

private:
    /// Plays the board's state, or waits a frame without a board, then ends showing or hiding.
    void PlayBoard(const char* state, bool show);
    rt::Routine NextFrameThen(bool show);
    void FadeBg(float alpha);
    /// The watch of the running animation, so a later one replaces it.
    void StopAnimation();

    rt::RoutineHandle animation_;
    rt::TweenHandle fade_;
};

}  // namespace Brimlet
