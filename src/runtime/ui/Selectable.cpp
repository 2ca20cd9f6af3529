/*
 * Picks one of three looks from the interactable state and the press, and applies it to the target
 * graphic. Pointer events and setters change the state and call ApplyLook, which acts only when
 * the look differs from the one last shown. LateUpdate calls it too, since a canvas group can
 * change without telling the control.
 */
#include "runtime/ui/Selectable.h"

#include "runtime/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/Image.h"

namespace rt {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
    // The press ends here, as a release may not reach a disabled control.
    pressed_ = false;
    ApplyLook();
}

void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(transform()); }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

// No interactable check, so a press also ends when input was turned off midway.
void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    // Disabled wins over pressed.
    const Look look = !IsInteractable() ? Look::Disabled : pressed_ ? Look::Pressed : Look::Normal;
    if (look == shown_) return;
    shown_ = look;
    Graphic* target = targetGraphic.Get();
    if (!target) return;
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint:
            target->SetTint(look == Look::Disabled ? disabledColor : look == Look::Pressed ? pressedColor : normalColor);
            break;
        case Transition::SpriteSwap:
            if (auto* image = dynamic_cast<Image*>(target))
                image->overrideSprite = look == Look::Disabled ? disabledSprite
                                        : look == Look::Pressed ? pressedSprite
                                                                : nullptr;
            break;
    }
}

}  // namespace rt
