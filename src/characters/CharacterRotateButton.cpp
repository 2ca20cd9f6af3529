#include "characters/CharacterRotateButton.h"

namespace Brimlet {

void CharacterRotateButton::AddListener(DelegateRotate callback) {
    delegateRotate = std::move(callback);
    _bDown = false;
}

void CharacterRotateButton::Update() {
    if (_bDown && delegateRotate) delegateRotate();
}

// A button hidden while held never hears its pointer come up, so it must not keep turning when
// it shows again.
void CharacterRotateButton::OnDisable() { _bDown = false; }

void CharacterRotateButton::OnPointerDown(const rt::PointerEvent&) { _bDown = true; }

void CharacterRotateButton::OnPointerUp(const rt::PointerEvent&) { _bDown = false; }

}  // namespace Brimlet
