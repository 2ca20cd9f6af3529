// The touch collider of a used cell: an object named by column and row ("0305") under the touch
// layer, carrying a 100 × 100 box.
#pragma once

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/physics/Collider2D.h"

namespace rt {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace rt

class BoardCell;

class BoardCellCollider {
public:
    /// Names and places the collider for the cell under `touchLayer` (none: a scene root).
    void SetBoardCell(BoardCell* cell, rt::Transform* touchLayer);
    /// Only while the collider exists.
    void SetEnable(bool enabled);
    rt::Vec3 GetWorldPosition() const;
    rt::Transform* GetTransform() const;
    rt::BoxCollider2D* collider() const { return _bc2Collider.Get(); }
    void Destroy();

private:
    rt::Handle<rt::GameObject> _container;
    rt::Handle<rt::BoxCollider2D> _bc2Collider;
};
