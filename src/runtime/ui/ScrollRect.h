// A scroll view: dragging moves its content inside the viewport, with inertia after release and
// an elastic pull back past the ends. Motion runs on unscaled time, so a paused game still scrolls.
#pragma once

#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/ui/PointerEvents.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

class ScrollRect : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  ///< none: this object's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         ///< seconds to spring back from past an end
    bool inertia = true;
    float decelerationRate = 0.135f; ///< the share of velocity kept after one second
    bool draggable = true;           ///< false: pointers do not move it (code still can)
    Event<Vec2> onValueChanged;      ///< the normalized position, raised when the content moved

    /// 0..1 per axis: 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    RectTransform* viewRect() const;
    /// The view and the content in the viewport's local units.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    void OnDisable() override;
    void LateUpdate() override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool CanDrag() const;
    // How far the content, moved by `delta`, must move back to cover the view.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 anchored);
    void SetAxis(int axis, float value);

    Vec2 velocity_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    Rect previousBounds_;
    bool dragging_ = false;
};

}  // namespace rt
