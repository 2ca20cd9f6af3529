/*
 * Keeps a board object's position, scale and alpha in its own fields and mirrors each change onto
 * a pooled visual while one is held. TakeSkin borrows that visual by name and ReleaseSkin hands it
 * back; in between, the setters reach it through trSkin or ShowAlpha. Without a visual the fields
 * still change, so the object can move and fade before it has a skin.
 */
#include "puzzle/pieces/AbstractGameBoardObject.h"

#include "foundation/PoolItemContainer.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/render/SkeletonRenderer.h"
#include "runtime/render/SpriteRenderer.h"

rt::GameObject* AbstractGameBoardObject::Skin() const { return _goSkin.Get(); }

void AbstractGameBoardObject::Scale(float value) {
    _fScale = value;
    if (rt::Transform* t = trSkin()) t->SetLocalScale({value, value, t->localScale().z});
}

void AbstractGameBoardObject::Alpha(float value) {
    _fAlpha = value;
    ShowAlpha(value);
}

void AbstractGameBoardObject::ShowAlpha(float value) const {
    rt::GameObject* go = _goSkin.Get();
    if (!go) return;
    if (auto* skeleton = go->GetComponent<rt::SkeletonRenderer>()) skeleton->color.a = value;
    if (auto* sprite = go->GetComponent<rt::SpriteRenderer>()) sprite->color.a = value;
}

void AbstractGameBoardObject::x(float value) {
    _fx = value;
    MoveSkin(0, value);
}

void AbstractGameBoardObject::y(float value) {
    _fy = value;
    MoveSkin(1, value);
}

void AbstractGameBoardObject::z(float value) {
    // The field keeps the result of the virtual CalculateZOrder, so z() reads back the adjusted
    // depth and not the argument.
    _fz = CalculateZOrder(value);
    MoveSkin(2, _fz);
}

rt::Vec3 AbstractGameBoardObject::GetWorldPosition() const {
    if (rt::Transform* t = trSkin()) return t->position();
    return {_fx, _fy, _fz};
}

void AbstractGameBoardObject::goSkin(rt::GameObject* skin) { _goSkin = skin; }

rt::Transform* AbstractGameBoardObject::trSkin() const {
    rt::GameObject* go = _goSkin.Get();
    return go ? go->transform() : nullptr;
}

void AbstractGameBoardObject::MoveSkin(int axis, float value) {
    rt::Transform* t = trSkin();
    if (!t) return;
    // The whole local position is read and written back so that the other two axes keep their
    // values.
    rt::Vec3 p = t->localPosition();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    t->SetLocalPosition(p);
}

rt::GameObject* AbstractGameBoardObject::TakeSkin(const std::string& name) {
    _poolItem = IngameObjectPoolManager::Instance()->GetItem(name);
    rt::GameObject* go = _poolItem ? _poolItem->GetItem() : nullptr;
    goSkin(go);
    // The object may already be partly faded when its visual arrives, so its stored alpha is put
    // on the new renderer.
    ShowAlpha(_fAlpha);
    return go;
}

void AbstractGameBoardObject::ReleaseSkin() {
    // A pooled skin goes back enabled and no longer calling this object.
    if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get()) {
        skeleton->SetEnabled(true);
        skeleton->completed.Unsubscribe(_skeletonToken);
    }
    _skeletonToken = {};
    // The next user of the pooled visual gets it unfaded.
    ShowAlpha(1);
    // Without the scene pools (their scene is gone) the visual went with them.
    if (_poolItem && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(_poolItem);
    // Dropping the item here keeps a second call from returning the same visual to the pool twice.
    _poolItem.reset();
    goSkin(nullptr);
    _skeletonSkin = {};
    _aniSkin = {};
}
