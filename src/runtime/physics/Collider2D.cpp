/*
 * Answers point and ray queries against the enabled box colliders. Each collider enters the
 * registry when enabled and leaves it when disabled, and its slot_ is its index there, so removal
 * needs no search. Removal leaves a null hole that queries skip until the list is compacted. Boxes
 * are tested in their own local space, where the transform's rotation and scale are already
 * accounted for.
 */
#include "runtime/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"

namespace rt {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    // The point takes the collider's own z, so depth does not affect the test.
    const Vec3 local = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

void BoxCollider2D::OnEnable() { Physics2D::Current().Register(this); }
void BoxCollider2D::OnDisable() { Physics2D::Current().Unregister(this); }

Physics2D& Physics2D::Current() { return Engine::Current().physics(); }

void Physics2D::Register(BoxCollider2D* collider) {
    collider->slot_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(collider);
}

void Physics2D::Unregister(BoxCollider2D* collider) {
    // A negative slot means not registered, so a second call does nothing.
    if (collider->slot_ < 0) return;
    colliders_[static_cast<size_t>(collider->slot_)] = nullptr;
    collider->slot_ = -1;
    // Compact once holes outnumber the live entries, keeping the enabling order.
    if (++holes_ * 2 <= colliders_.size()) return;
    holes_ = 0;
    size_t out = 0;
    for (BoxCollider2D* c : colliders_) {
        if (!c) continue;
        c->slot_ = static_cast<int32_t>(out);
        colliders_[out++] = c;
    }
    colliders_.resize(out);
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world, uint32_t layerMask) {
    // Layer 3 tests bit 8 of the mask. Where boxes overlap, the one enabled first wins.
    for (BoxCollider2D* c : Current().colliders_)
        if (c && (layerMask & (1u << (c->gameObject()->layer() & 31))) && c->OverlapPoint(world)) return c;
    return nullptr;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length == 0) {
        BoxCollider2D* hit = OverlapPoint(origin, layerMask);
        return {hit, origin, 0};
    }
    const Vec2 dir{direction.x / length, direction.y / length};
    RaycastHit2D best;
    for (BoxCollider2D* c : Current().colliders_) {
        if (!c || !(layerMask & (1u << (c->gameObject()->layer() & 31)))) continue;
        // Slab test in the box's own space, where it is axis-aligned.
        const Mat4 toLocal = c->transform()->worldToLocalMatrix();
        const float z = c->transform()->position().z;
        const Vec3 o = toLocal.MultiplyPoint({origin.x, origin.y, z});
        // Not normalized again, so t means the same world distance in both spaces, whatever the
        // box's scale.
        const Vec3 d = toLocal.MultiplyVector({dir.x, dir.y, 0});
        // Starting at 0 ignores what lies behind the origin, and an origin inside the box hits at
        // distance 0.
        float t0 = 0, t1 = 1e30f;
        const float lo[2] = {c->offset.x - c->size.x * 0.5f, c->offset.y - c->size.y * 0.5f};
        const float hi[2] = {c->offset.x + c->size.x * 0.5f, c->offset.y + c->size.y * 0.5f};
        const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y};
        bool miss = false;
        for (int axis = 0; axis < 2 && !miss; ++axis) {
            // The ray runs parallel to this pair of edges: it lies between them all along or
            // misses.
            if (ds[axis] == 0) {
                miss = os[axis] < lo[axis] || os[axis] > hi[axis];
                continue;
            }
            // For edges at -1 and 1, an origin of -5 and a direction of 1, the ray enters at 4 and
            // leaves at 6. A negative direction swaps the two.
            float a = (lo[axis] - os[axis]) / ds[axis], b = (hi[axis] - os[axis]) / ds[axis];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            miss = t0 > t1;
        }
        if (miss) continue;
        const Vec3 hitWorld = c->transform()->TransformPoint(o + d * t0);
        const Vec2 hit{hitWorld.x, hitWorld.y};
        const float along = (hit.x - origin.x) * dir.x + (hit.y - origin.y) * dir.y;
        // The strict comparison keeps the collider enabled first when two are equally near.
        if (along <= distance && (!best.collider || along < best.distance)) best = {c, hit, along};
    }
    return best;
}

}  // namespace rt
