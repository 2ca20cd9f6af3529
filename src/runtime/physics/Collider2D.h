// A 2D box collider in its object's xy plane, found by point and ray queries.
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"

namespace rt {

class BoxCollider2D : public Component {
public:
    Vec2 offset;                ///< centre, in the object's local units
    Vec2 size{1, 1};            ///< in the object's local units

    /// Whether a world point (its x and y; z ignored) lies inside the box.
    bool OverlapPoint(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    int32_t slot_ = -1;
};

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// The enabled colliders of one engine.
class Physics2D {
public:
    static Physics2D& Current();

    /// The first collider (in the order they were enabled) containing the point.
    static BoxCollider2D* OverlapPoint(Vec2 world, uint32_t layerMask = ~0u);
    /// A ray in the xy plane; a zero direction tests the origin alone.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e30f, uint32_t layerMask = ~0u);

    void Register(BoxCollider2D* collider);
    void Unregister(BoxCollider2D* collider);

private:
    std::vector<BoxCollider2D*> colliders_;  // enabled; a disabled one leaves a hole
    size_t holes_ = 0;
};

}  // namespace rt
