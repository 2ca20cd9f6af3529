/*
 * Changes a portrait's face by hiding the base layers, then showing the one that matches and
 * setting the animator to suit; layers or an animator left unset are skipped.
 */
#include "characters/Character2DFace.h"

#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"

namespace Brimlet {

void Character2DFace::SetActive(const rt::Handle<rt::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void Character2DFace::EnableAnimator(bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

void Character2DFace::PlayAnimation(int nFace) {
    if (!animator) return;
    // Enabled on each call because "BLACK" switches the animator off, and the next moving face
    // would otherwise stand still.
    animator->SetEnabled(true);
    animator->SetInteger("Face", nFace);
}

void Character2DFace::SetFace(std::string_view strFace) {
    for (const auto* go : {&goGood, &goBad, &goBlack, &goIdle}) SetActive(*go, false);
    if (strFace == "IDLE") {
        SetActive(goIdle, true);
        PlayAnimation(0);
    } else if (strFace == "GOOD") {
        SetActive(goGood, true);
        PlayAnimation(1);
    } else if (strFace == "BAD") {
        SetActive(goBad, true);
        PlayAnimation(2);
    } else if (strFace == "BLACK") {
        SetActive(goBlack, true);
        EnableAnimator(false);
    }
}

}  // namespace Brimlet
