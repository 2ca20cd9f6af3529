/*
 * Turns a pointer click into onClick, unless IsInteractable denies it then.
 */
#include "runtime/ui/Button.h"

namespace rt {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace rt
