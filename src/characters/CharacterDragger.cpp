/*
 * Turns one character about the vertical axis in fixed steps. Drag events and the two buttons all
 * end in Rotate, which does nothing while dragging is off or no character is set. Taps go through
 * a routine that counts them in _nClickCount.
 */
#include "characters/CharacterDragger.h"

#include "characters/CharacterRotateButton.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"

namespace Brimlet {

void CharacterDragger::Start() {
    const rt::Handle<CharacterDragger> self(this);
    if (charRotateL) charRotateL->AddListener([self] {
        if (self) self->RotateToLeft();
    });
    if (charRotateR) charRotateR->AddListener([self] {
        if (self) self->RotateToRight();
    });
}

void CharacterDragger::SetCharacter(rt::Transform* transCharacter) {
    _transChacracter = transCharacter;
    _vecDragStart = {};
    _nClickCount = 0;
    SetEnableDrag(true);
}

void CharacterDragger::SetEnableDrag(bool bEnabled) {
    _bEnabled = bEnabled;
    for (CharacterRotateButton* button : {charRotateL.Get(), charRotateR.Get()})
        if (button) button->gameObject()->SetActive(bEnabled);
}

void CharacterDragger::Rotate(float degrees) {
    if (!_bEnabled || !_transChacracter) return;
    // The step is multiplied on the left, so it turns about the world's upright axis and not the
    // character's own.
    _transChacracter->SetRotation(rt::Quat::AngleAxis(degrees, {0, 1, 0}) * _transChacracter->rotation());
}

void CharacterDragger::RotateToLeft() { Rotate(static_cast<float>(DRAG_ANGLE)); }

void CharacterDragger::RotateToRight() { Rotate(-static_cast<float>(DRAG_ANGLE)); }

void CharacterDragger::RotateToDefault() {
    if (!_transChacracter) return;
    rt::Tweens::Rotate(_transChacracter.Get(), {0, 0, 0}, ROTATE_DEFAULT_SECONDS).SetTarget(_transChacracter.Get());
}

void CharacterDragger::OnBeginDrag(const rt::PointerEvent& event) { _vecDragStart = {event.position.x, event.position.y, 0}; }

void CharacterDragger::OnDrag(const rt::PointerEvent& event) {
    if (!_bEnabled) return;
    const rt::Vec3 current{event.position.x, event.position.y, 0};
    // Only the sign of the move counts: every drag event turns by the same angle, and a move
    // straight up or down turns right.
    if (_vecDragStart.x - current.x > 0) RotateToLeft();
    else RotateToRight();
    // Moving the start along makes the next event compare with this one, so reversing the drag
    // reverses the turn at once.
    _vecDragStart = current;
}

void CharacterDragger::OnEndDrag(const rt::PointerEvent&) { _nClickCount = 0; }

void CharacterDragger::OnPointerClick(const rt::PointerEvent&) { StartRoutine(CountTap()); }

rt::Routine CharacterDragger::CountTap() {
    if (!_bEnabled) co_return;
    // The first tap finds 0 and leaves 1; a second within 0.3 seconds finds 1, clears the count
    // and turns the character back. Without a second tap, the wait below clears the first.
    if (_nClickCount++ == 1) {
        _nClickCount = 0;
        RotateToDefault();
    }
    co_await rt::WaitForSeconds{DOUBLE_TAP_SECONDS};
    _nClickCount = 0;
}

}  // namespace Brimlet
