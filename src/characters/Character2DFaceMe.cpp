/*
 * Adds three faces to the base portrait and slides it in and out, moving and fading it together.
 * Awake must run before a slide, as it records the resting place and the hidden place the slides
 * run between.
 */
#include "characters/Character2DFaceMe.h"

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/CanvasGroup.h"

namespace Brimlet {

void Character2DFaceMe::Awake() {
    _vecStart = transform()->localPosition();
    _vecAppear = _vecStart - rt::Vec3{APPEAR_OFFSET, 0, 0};
}

void Character2DFaceMe::SetFace(std::string_view strFace) {
    for (const auto* go : {&goSmile, &goSurprise, &goSad}) SetActive(*go, false);
    EnableAnimator(false);
    if (strFace == "SMILE") {
        SetActive(goSmile, true);
        PlayAnimation(3);
    } else if (strFace == "SURPRISE") {
        SetActive(goSurprise, true);
        PlayAnimation(4);
    } else if (strFace == "SAD") {
        SetActive(goSad, true);
        PlayAnimation(5);
    }
    // Runs for the added names too: "SMILE" matches nothing in the base, which then only hides its
    // own four layers and leaves the animator at 3.
    Character2DFace::SetFace(strFace);
}

void Character2DFaceMe::Slide(float alphaFrom, float alphaTo, rt::Vec3 from, rt::Vec3 to) {
    // Ends a slide still under way, so that two tweens do not write the same position and alpha.
    _fade.Kill();
    _move.Kill();
    if (canvasGroup) {
        canvasGroup->alpha = alphaFrom;
        const rt::Handle<rt::CanvasGroup> group = canvasGroup;
        _fade = rt::Tweens::Fade([group] { return group ? group->alpha : 0.0f; },
                                 [group](float a) {
                                     if (group) group->alpha = a;
                                 },
                                 alphaTo, DELAY)
                    .SetTarget(this);
    }
    transform()->SetLocalPosition(from);
    _move = rt::Tweens::LocalMove(transform(), to, DELAY);
}

void Character2DFaceMe::ShowAnimation() { Slide(0, 1, _vecAppear, _vecStart); }

void Character2DFaceMe::HideAnimation() {
    // Starts from the present alpha and position, so hiding halfway through an appearance does not
    // jump.
    Slide(canvasGroup ? canvasGroup->alpha : 1.0f, 0, transform()->localPosition(), _vecAppear);
}

}  // namespace Brimlet
