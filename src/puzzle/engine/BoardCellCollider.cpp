/*
 * Keeps one scene object with a box collider in step with a board cell. The first SetBoardCell
 * creates it, later calls rename and move it, and after Destroy the next call creates a new one.
 */
#include "puzzle/engine/BoardCellCollider.h"

#include "foundation/Format.h"
#include "puzzle/engine/BoardCell.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/physics/Collider2D.h"

void BoardCellCollider::SetBoardCell(BoardCell* cell, rt::Transform* touchLayer) {
    if (!cell) return;
    rt::GameObject* go = _container.Get();
    // The parent is set at creation alone; for an existing object `touchLayer` is ignored.
    if (!go) {
        go = rt::GameObject::Create(Brimlet::Format("{0:00}{1:00}", cell->Col(), cell->Row()), touchLayer);
        _container = go;
        rt::BoxCollider2D* box = go->AddComponent<rt::BoxCollider2D>();
        box->size = {100, 100};
        _bc2Collider = box;
    } else {
        go->SetName(Brimlet::Format("{0:00}{1:00}", cell->Col(), cell->Row()));
    }
    go->transform()->SetLocalPosition({cell->displayX, cell->displayY, 0});
}

void BoardCellCollider::SetEnable(bool enabled) {
    if (rt::BoxCollider2D* box = _bc2Collider.Get()) box->SetEnabled(enabled);
}

rt::Vec3 BoardCellCollider::GetWorldPosition() const {
    rt::GameObject* go = _container.Get();
    // Without an object this gives a default Vec3, which looks like a real position; GetTransform
    // returns null instead.
    return go ? go->transform()->position() : rt::Vec3{};
}

rt::Transform* BoardCellCollider::GetTransform() const {
    rt::GameObject* go = _container.Get();
    return go ? go->transform() : nullptr;
}

void BoardCellCollider::Destroy() {
    if (rt::GameObject* go = _container.Get()) rt::Destroy(go);
    _container = {};
    _bc2Collider = {};
}
