// The transform of an interface object: a rectangle placed by anchors in its parent's rectangle.
// Its size and place follow from the parent's rectangle at every read, so a change of the screen
// or of a parent shows at once, not a frame later. Units are canvas units: pixels divided by the
// canvas's scale factor.
#pragma once

#include <string>

#include "runtime/Math.h"
#include "runtime/Transform.h"

namespace rt {

class Camera;
class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// A new object under `parent` with a rect transform (the usual way to make interface objects).
    static RectTransform* Create(std::string name, Transform* parent);

    // Anchors and pivot are fractions (0..1) of the parent's rectangle and of this one.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    /// The pivot's place relative to the anchors' reference point.
    Vec2 anchoredPosition() const;
    /// Size beyond the span of the anchors: the size itself when both anchors coincide.
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// Lower-left and upper-right corners relative to their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Gives the rectangle `size` along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of its parent, `inset` away from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in local units, relative to the pivot.
    Rect rect() const;
    /// The corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;

    /// The canvas this rectangle is drawn by (the outermost one above it), or none.
    Canvas* rootCanvas() const;
    /// The local point of this rectangle under a screen point, seen through `camera` (none for an
    /// overlay canvas). False when the ray does not meet the rectangle's plane.
    bool ScreenPointToLocal(Vec2 screen, const Camera* camera, Vec2& local) const;
    /// Whether the screen point falls inside this rectangle.
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;

private:
    friend class Canvas;

    // Recomputes the rectangle and the local position from the parent's rectangle.
    void EnsureLayout() const;
    // After a change of this rectangle: the descendants follow at once.
    void Relayout();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{};
    mutable Vec2 appliedLocal_{};  // the local x, y last written; anything else was set by hand
    mutable Rect rect_{-50, -50, 100, 100};
    Canvas* canvas_ = nullptr;     // set while a canvas lives on this object
};

}  // namespace rt
