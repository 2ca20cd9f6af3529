/*
 * Derives a rectangle's size and local position from its parent's rectangle, the anchors, the
 * pivot and the size delta. EnsureLayout does the work on demand and climbs through the parent's
 * rect(), so a read settles the ancestors first. Setters let it run before they change a field, so
 * that a transform moved by hand is first taken over into the anchored position. They then lay out
 * again, down through the descendants where the rectangle itself may have changed.
 */
#include "runtime/ui/RectTransform.h"

#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"

namespace rt {
namespace {

RectTransform* ParentRect(const Transform* t) { return dynamic_cast<RectTransform*>(t->parent()); }

float Get(Vec2 v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
void Set(Vec2& v, RectTransform::Axis axis, float value) {
    (axis == RectTransform::Axis::Horizontal ? v.x : v.y) = value;
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    auto owned = std::make_unique<RectTransform>();
    // Taken before ownership moves into the new object; the caller gets a plain pointer.
    RectTransform* rect = owned.get();
    GameObject::Create(std::move(name), parent, std::move(owned));
    return rect;
}

// ---- layout --------------------------------------------------------------------------------

void RectTransform::EnsureLayout() const {
    RectTransform* parent = ParentRect(this);
    auto* self = const_cast<RectTransform*>(this);
    // A root that carries a canvas is placed by that canvas, and its anchors are not used here.
    if (!parent && canvas_) {
        canvas_->PlaceRoot(*self);
        return;
    }
    const Rect p = parent ? parent->rect() : Rect{};
    // In a parent 400 wide, anchors 0 and 1 with a size delta of -20 give a width of 380; with
    // pivot 0.5 the rectangle then runs from -190 to 190.
    const Vec2 span{anchorMax_.x - anchorMin_.x, anchorMax_.y - anchorMin_.y};
    const Vec2 size{p.width * span.x + sizeDelta_.x, p.height * span.y + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vec2 reference{p.x + p.width * (anchorMin_.x + span.x * pivot_.x),
                         p.y + p.height * (anchorMin_.y + span.y * pivot_.y)};
    // If only the parent changed, the local position still equals the applied one, so the anchored
    // position holds and the transform moves to follow.
    const Vec3 local = localPosition();
    // Someone moved the transform itself (or reparented it keeping its world place): that wins.
    if (local.x != appliedLocal_.x || local.y != appliedLocal_.y)
        anchoredPosition_ = {local.x - reference.x, local.y - reference.y};
    const Vec2 target = reference + anchoredPosition_;
    if (target.x != local.x || target.y != local.y) self->SetLocalPosition({target.x, target.y, local.z});
    appliedLocal_ = target;
}

void RectTransform::Relayout() {
    EnsureLayout();
    for (Transform* child : children())
        if (auto* r = dynamic_cast<RectTransform*>(child)) r->Relayout();
}

Rect RectTransform::rect() const {
    EnsureLayout();
    return rect_;
}

Vec2 RectTransform::anchoredPosition() const {
    EnsureLayout();
    return anchoredPosition_;
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

// Size delta and anchored position keep their values, so the rectangle itself can move or change
// size.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    EnsureLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}

void RectTransform::SetPivot(Vec2 v) {
    EnsureLayout();
    pivot_ = v;
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Without this call, a pending hand move would be found by the second one and overwrite the
    // new value.
    EnsureLayout();
    anchoredPosition_ = v;
    // Moving leaves the rectangle unchanged in its own local units, so the children need no new
    // layout.
    EnsureLayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    EnsureLayout();
    sizeDelta_ = v;
    Relayout();
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Holds the upper-right corner still. On one axis, with offsets 0 and 100 and pivot 0.5, a new
    // minimum of 20 gives a size of 80 and an anchored position of 60.
    const Vec2 max = offsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    Relayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 min = offsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect(this);
    const Rect p = parent ? parent->rect() : Rect{};
    const float parentSize = axis == Axis::Horizontal ? p.width : p.height;
    Vec2 delta = sizeDelta_;
    // The delta is what the anchor span does not supply: 300 wide in a parent of 400 with anchors
    // 0.25 and 0.75 needs 300 - 200 = 100. Without a parent rectangle it is the whole size.
    Set(delta, axis, size - parentSize * (Get(anchorMax_, axis) - Get(anchorMin_, axis)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    EnsureLayout();
    // Whole vectors are copied and one axis replaced, so the other axis keeps its layout.
    Vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, position = anchoredPosition_;
    Set(min, axis, far ? 1.0f : 0.0f);
    Set(max, axis, far ? 1.0f : 0.0f);
    Set(delta, axis, size);
    const float pivot = Get(pivot_, axis);
    // The inset points inward, hence negative from the right or top: inset 10, size 50 and pivot
    // 0.5 give 35 from the left but -35 from the top.
    Set(position, axis, far ? -inset - size * (1 - pivot) : inset + size * pivot);
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
    anchoredPosition_ = position;
    Relayout();
}

// ---- space ---------------------------------------------------------------------------------

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint({r.x, r.y, 0});
    corners[1] = TransformPoint({r.x, r.yMax(), 0});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = TransformPoint({r.xMax(), r.y, 0});
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on to the root, so an outer canvas replaces a nested one.
    for (const Transform* t = this; t; t = t->parent())
        if (auto* r = dynamic_cast<const RectTransform*>(t); r && r->canvas_) found = r->canvas_;
    return found;
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, const Camera* camera, Vec2& local) const {
    // The world position and rotation read below depend on the local position this call settles.
    EnsureLayout();
    // An overlay canvas lies in the screen's plane, one world unit per pixel.
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{{screen.x, screen.y, -1}, {0, 0, 1}};
    const Vec3 origin = position();
    const Vec3 normal = rotation() * Vec3{0, 0, 1};
    const float along = Dot(normal, ray.direction);
    // A ray nearly parallel to the plane would divide by almost zero; local is left unwritten
    // then.
    if (std::fabs(along) < 1e-6f) return false;
    const float t = Dot(normal, origin - ray.origin) / along;
    const Vec3 p = InverseTransformPoint(ray.origin + ray.direction * t);
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    Vec2 local;
    if (!ScreenPointToLocal(screen, camera, local)) return false;
    // Both the rectangle and the point are measured from the pivot, so they compare directly.
    const Rect r = rect();
    // Closed on every side, so a point on a shared edge of two cells hits the one on top.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace rt
