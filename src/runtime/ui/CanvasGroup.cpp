/*
 * Walks from a transform up to the root; one enabled group that is not interactable denies
 * interaction, and null allows it.
 */
#include "runtime/ui/CanvasGroup.h"

#include "runtime/GameObject.h"
#include "runtime/Transform.h"

namespace rt {

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    for (; t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>())
            if (group->isActiveAndEnabled() && !group->interactable) return false;
    return true;
}

}  // namespace rt
