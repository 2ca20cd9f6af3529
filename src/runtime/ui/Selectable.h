// Base of the controls a player presses: whether it takes input, and how it looks when normal,
// pressed or disabled (a tint of its target graphic, or a sprite swap of its target image).
#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/PointerEvents.h"

namespace rt {

class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    Transition transition = Transition::ColorTint;
    Handle<Graphic> targetGraphic;  ///< the look that changes; the object's own graphic when unset
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    SpriteRef pressedSprite;   ///< SpriteSwap: shown while pressed
    SpriteRef disabledSprite;  ///< SpriteSwap: shown while not interactable

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Its own flag and every canvas group above it allow input.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;  // follows canvas groups that change their interactable flag
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void ApplyLook();

private:
    enum class Look { Unset, Normal, Pressed, Disabled };

    bool interactable_ = true;
    bool pressed_ = false;
    Look shown_ = Look::Unset;
};

}  // namespace rt
