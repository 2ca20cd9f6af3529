/*
 * Moves a content rect inside a view rect by drag, inertia and spring, and reports the result as a
 * normalized position. Drag events place the content directly from the finger's total movement,
 * while LateUpdate handles motion after release, samples the velocity during a drag and raises the
 * change event. Both paths use CalculateOffset, which measures how far a proposed move would leave
 * a gap at an end. Bounds are compared in the view's local space, and content positions are
 * changed through anchoredPosition.
 */
#include "runtime/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/ui/LayoutRebuilder.h"
#include "runtime/ui/Spring.h"

namespace rt {
namespace {

float& Ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Past an end the content follows the finger less and less, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // For a view of 300 and a stretch of 100: 100 * 0.55 / 300 = 0.183, and (1 - 1 / 1.183) * 300
    // gives about 46. The sign follows the stretch.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->rect() : Rect{};
}

// Takes the smallest upright box around all four corners, so scaled or rotated content is measured
// as it appears in the view. Empty when the content or view is missing.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    const RectTransform* view = viewRect();
    if (!c || !view) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec3 lo = view->InverseTransformPoint(corners[0]), hi = lo;
    for (const Vec3& corner : corners) {
        const Vec3 p = view->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const RectTransform* c = content.Get();
    const Vec2 pivot = c ? c->pivot() : Vec2{0.5f, 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // The current bounds are shifted by `delta`, so a move can be tested before it is made.
        float min = Min(bounds, axis) + At(delta, axis);
        float max = min + Size(bounds, axis);
        const float viewMin = Min(view, axis), viewMax = viewMin + Size(view, axis);
        // Content smaller than the view rests at the end its pivot names (a list at its top).
        const float excess = Size(view, axis) - Size(bounds, axis);
        // The spare room is added to the content's span. With a view of 0..300, content of 200 and
        // pivot y 1, min drops by 100 and max stays, so content at 100..300 counts as 0..300 and
        // needs no correction.
        if (excess > 0) {
            min -= excess * At(pivot, axis);
            max += excess * (1 - At(pivot, axis));
        }
        if (min > viewMin) Ref(offset, axis) = viewMin - min;
        else if (max < viewMax) Ref(offset, axis) = viewMax - max;
    }
    return offset;
}

// An axis that is switched off keeps its present position, whatever the caller asks for.
void ScrollRect::SetContentPosition(Vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    if (anchored != now) c->SetAnchoredPosition(anchored);
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Size(bounds, axis) - Size(view, axis);
        const float past = Min(view, axis) - Min(bounds, axis);
        // Not clamped: content pulled past an end gives values below 0 or above 1. Content that
        // fits has nothing to divide by and reports just 0 or 1.
        Ref(out, axis) = hidden <= 0 ? (past > 0 ? 1.0f : 0.0f) : past / hidden;
    }
    return out;
}

void ScrollRect::SetAxis(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = Size(bounds, axis) - Size(view, axis);
    // With the view starting at 0, 700 hidden and a value of 0.25, the content's lower edge goes
    // to -175.
    const float target = Min(view, axis) - value * hidden;
    const float delta = target - Min(bounds, axis);
    if (std::fabs(delta) < 0.01f) return;
    Vec2 position = c->anchoredPosition();
    Ref(position, axis) += delta;
    c->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }

// A drag left marked as running would hold back inertia and spring once the view is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

bool ScrollRect::CanDrag() const { return draggable && content && viewRect() && (horizontal || vertical); }

void ScrollRect::OnPotentialDrag(const PointerEvent&) {
    // A press stops content that is still coasting, even if no drag follows.
    if (CanDrag()) velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // From where the finger went down, so the content keeps under it past the drag threshold.
    if (!CanDrag() || !viewRect()->ScreenPointToLocal(event.pressPosition, event.camera, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    Vec2 local;
    if (!dragging_ || !CanDrag() || !viewRect()->ScreenPointToLocal(event.position, event.camera, local)) return;
    // Measured from the drag's start and not from the last event, so the resistance past an end
    // does not build up with each event.
    Vec2 position = contentStart_ + (local - pointerStart_);
    // The offset first brings the content back to the end; the elastic case then gives part of the
    // stretch back. A pull of 100 past the end of a 300 view leaves it about 46 past.
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) Ref(position, axis) -= RubberDelta(At(offset, axis), Size(view, axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Layout comes first because the offsets and bounds below depend on the content's current
    // size.
    LayoutRebuilder::ForceRebuild(*c);
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Ref(velocity_, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                Ref(position, axis) = SpringTowards(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                                elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to `dt` makes the slowdown independent of frame rate: a speed
                // of 1000 falls to 135 after one second at the default rate.
                speed *= std::pow(decelerationRate, dt);
                // The decay alone never reaches zero, so a slow remainder is cut off.
                if (std::fabs(speed) < 1) speed = 0;
                Ref(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The whole step is tested from where the content still is, then pulled back to the end.
        if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    const Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        const Vec2 measured = (now - previousPosition_) * (1 / dt);
        // Blends towards the measured speed to even out jerky frames: a frame of 0.02 s takes 20%
        // of the difference, one of 0.1 s or more takes all of it.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
    }
    // Kept up outside drags too, so a drag's first sample covers one frame's movement.
    previousPosition_ = now;
    const Rect bounds = ContentBounds();
    if (bounds != previousBounds_) {
        // Stored before the event, so a handler that moves the content causes another event next
        // frame.
        previousBounds_ = bounds;
        onValueChanged.Raise(normalizedPosition());
    }
}

}  // namespace rt
