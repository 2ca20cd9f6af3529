// Turns the dress-room character: every drag event by a fixed angle towards the drag, the two
// rotate buttons while held, and a double tap back to facing the camera.
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/ui/PointerEvents.h"

namespace rt {
class Transform;
}

namespace Brimlet {

class CharacterRotateButton;

class CharacterDragger : public rt::Component, public rt::DragHandler, public rt::PointerClickHandler {
public:
    /// Degrees per drag event and per held frame.
    static constexpr int DRAG_ANGLE = 7;
    /// Seconds within which a second tap resets the turn.
    static constexpr float DOUBLE_TAP_SECONDS = 0.3f;
    /// Seconds of the turn back to the default rotation.
    static constexpr float ROTATE_DEFAULT_SECONDS = 0.2f;

    /// The two buttons, set in the scene.
    rt::Handle<CharacterRotateButton> charRotateL;
    rt::Handle<CharacterRotateButton> charRotateR;

    // Called in this order, on the main thread.
    void Start() override;  ///< wires the buttons to the turns

    /// The transform that is turned; resets the drag and the taps and enables dragging.
    void SetCharacter(rt::Transform* transCharacter);
    /// Dragging, taps and both buttons on or off; the buttons show only while on.
    void SetEnableDrag(bool bEnabled);
    bool isEnabled() const { return _bEnabled; }
    void RotateToLeft();
    void RotateToRight();
    /// Tweens the rotation back to (0, 0, 0) the shortest way.
    void RotateToDefault();

    void OnBeginDrag(const rt::PointerEvent& event) override;
    void OnDrag(const rt::PointerEvent& event) override;
    void OnEndDrag(const rt::PointerEvent& event) override;
    void OnPointerClick(const rt::PointerEvent& event) override;

private:
    void Rotate(float degrees);
    rt::Routine CountTap();

    rt::Handle<rt::Transform> _transChacracter;
    rt::Vec3 _vecDragStart{};
    int _nClickCount = 0;
    bool _bEnabled = false;
};

}  // namespace Brimlet
