// Settings shared by a subtree of an interface: its alpha, and whether it takes pointers.
#pragma once

#include "runtime/Component.h"

namespace rt {

class Transform;

class CanvasGroup : public Component {
public:
    float alpha = 1;             ///< multiplies the alpha of every graphic below
    bool interactable = true;    ///< false: buttons and toggles below ignore pointers and look disabled
    bool blocksRaycasts = true;  ///< false: pointers pass through the whole subtree

    /// False when an enabled group on `t` or above it is not interactable.
    static bool AllowsInteraction(const Transform* t);
};

}  // namespace rt
