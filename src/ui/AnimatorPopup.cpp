/*
 * Puts an animation between the two halves of showing and hiding. Show and Hide raise the input
 * cover and start the board; when the board is done, OnShow or OnHide lowers the cover and
 * finishes through the base class. `animation_` names the one pending wait, so starting another
 * cancels it.
 */
#include "ui/AnimatorPopup.h"

#include "foundation/AnimationPlayer.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Image.h"
#include "ui/CoverManager.h"

namespace Brimlet {

void AnimatorPopup::Show() {
    ShowState();
    CoverManager::Instance()->ShowDelay(CoverManager::E_Type::POPUP_ANIMATION, false, 0.5f);
    PlayBoard(kShowState, true);
    if (imageBg) {
        imageBg->color = {0, 0, 0, 0};
        FadeBg(kBgAlpha);
    }
}

void AnimatorPopup::OnShow() {
    // The wait that led here is ending. Its handle is dropped first, so a completion that hides
    // the popup does not stop it.
    animation_ = {};
    CoverManager::Instance()->Hide(CoverManager::E_Type::POPUP_ANIMATION);
    AbstractPopup::OnShow();
}

void AnimatorPopup::Hide() {
    if (IsHide()) return;
    // The flag falls now while the object stays active until OnHide, so a second Hide during the
    // animation does nothing.
    HideState();
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::POPUP_ANIMATION, false);
    PlayBoard(kHideState, false);
    if (imageBg) FadeBg(0);
}

void AnimatorPopup::OnHide() {
    // A show animation cut short by an immediate hide must not finish showing a hidden popup.
    StopAnimation();
    CoverManager::Instance()->Hide(CoverManager::E_Type::POPUP_ANIMATION);
    AbstractPopup::OnHide();
}

void AnimatorPopup::BrimOnDisable() {
    StopAnimation();
    AbstractPopup::BrimOnDisable();
}

void AnimatorPopup::PlayBoard(const char* state, bool show) {
    StopAnimation();
    // The callback can come after the popup is gone; the handle is then empty and nothing is
    // finished.
    const rt::Handle<AnimatorPopup> self(this);
    // Without a board the end still comes a frame later, so OnShow or OnHide does not run inside
    // Show or Hide.
    if (!animatorRoot) {
        animation_ = StartRoutine(NextFrameThen(show));
        return;
    }
    animation_ = AnimationPlayer::PlayAnimator(animatorRoot.Get(), state, [self, show] {
        if (!self) return;
        if (show) self->OnShow();
        else self->OnHide();
    });
}

rt::Routine AnimatorPopup::NextFrameThen(bool show) {
    co_await rt::NextFrame{};
    animation_ = {};
    if (show) OnShow();
    else OnHide();
}

void AnimatorPopup::FadeBg(float alpha) {
    const rt::Handle<rt::Image> bg = imageBg;
    // The old fade would fight over the same colour. The new one starts from the present colour:
    // hidden at alpha 0.4, the background goes from 0.4 to 0.
    fade_.Kill();
    fade_ = rt::Tweens::Fade([bg] { return bg ? bg->color : rt::Color{}; },
                     [bg](rt::Color c) {
                         if (bg) bg->color = c;
                     },
                     alpha, kBgFadeSeconds);
}

void AnimatorPopup::StopAnimation() {
    // The board's watch runs on the facade, a frame wait on the popup itself; the handle names
    // either.
    if (animation_) StopRoutine(animation_);
    animation_ = {};
}

}  // namespace Brimlet
