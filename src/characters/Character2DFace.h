// A speaker's 2D portrait in the narrative boxes: one face layer shown at a time, and the
// animator's "Face" parameter for the faces that move.
#pragma once

#include <string_view>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Animator;
class GameObject;
}  // namespace rt

namespace Brimlet {

class Character2DFace : public rt::Component {
public:
    /// The face layers and the animator, set in the template.
    rt::Handle<rt::GameObject> goIdle, goGood, goBad, goBlack;
    rt::Handle<rt::Animator> animator;

    /// Hides the four layers and shows the named one: "IDLE", "GOOD", "BAD" or "BLACK" (a
    /// silhouette: the animator stops); any other name shows none of them.
    virtual void SetFace(std::string_view strFace);
    /// Enables the animator and sets its "Face" parameter.
    void PlayAnimation(int nFace);

protected:
    static void SetActive(const rt::Handle<rt::GameObject>& go, bool active);
    void EnableAnimator(bool enabled);
};

}  // namespace Brimlet
