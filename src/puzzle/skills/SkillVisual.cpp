/*
 * Wraps one pooled object and its skeleton so that a skill can use them without checking whether
 * they exist. Take and TakeUnder fill the handles; the other calls go through those handles and do
 * nothing, or return a zero position, when the object is absent. Release empties everything and
 * can be called repeatedly.
 */
#include "puzzle/skills/SkillVisual.h"

#include "foundation/Debug.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "runtime/Transform.h"

// Anything held before is given back first, so one SkillVisual can be reused. If the pool yields
// no object, the handles stay empty and later calls such as Show and MoveTo have no effect.
void SkillVisual::Take(const std::string& name, bool inner, rt::Vec3 position, bool shown) {
    Release();
    _poolItem = IngameObjectPoolManager::Instance()->GetItem(name);
    rt::GameObject* go = _poolItem ? _poolItem->GetItem() : nullptr;
    _go = go;
    if (!go) return;
    GameBoardDisplayManager& layers = GameBoardDisplayManager::Instance();
    inner ? layers.AddInnerEffect(go) : layers.AddOuterEffect(go);
    go->transform()->SetLocalPosition(position);
    go->SetActive(shown);
    _skeleton = go->GetComponent<rt::SkeletonAnimation>();
}

void SkillVisual::TakeUnder(const std::string& name, rt::GameObject* parent, rt::Vec3 offset, bool shown) {
    Release();
    _poolItem = IngameObjectPoolManager::Instance()->GetItem(name);
    rt::GameObject* go = _poolItem ? _poolItem->GetItem() : nullptr;
    _go = go;
    if (!go) return;
    rt::Transform* t = go->transform();
    // The template's local position is read before the parent changes, and the offset is added to
    // it. A template at (0, 10, 0) with offset (5, 0, -1) ends up at (5, 10, -1) under the parent.
    const rt::Vec3 at = t->localPosition();
    if (parent) t->SetParent(parent->transform(), false);
    t->SetLocalPosition({at.x + offset.x, at.y + offset.y, at.z + offset.z});
    go->SetActive(shown);
    _skeleton = go->GetComponent<rt::SkeletonAnimation>();
}

void SkillVisual::Release() {
    Detach();
    // The item is moved out and the members are cleared before it goes back, so a second Release
    // finds nothing to return. The HasInstance check matters because the destructor also comes
    // here, possibly after the pool manager is gone.
    std::shared_ptr<Brimlet::PoolItemContainer> item = std::move(_poolItem);
    _poolItem.reset();
    _go = {};
    _skeleton = {};
    if (item && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(item);
}

void SkillVisual::Show(bool shown) const {
    if (rt::GameObject* go = _go.Get()) go->SetActive(shown);
}

void SkillVisual::MoveTo(rt::Vec3 position) const {
    if (rt::GameObject* go = _go.Get()) go->transform()->SetLocalPosition(position);
}

void SkillVisual::RotateZ(float degrees) const {
    if (rt::GameObject* go = _go.Get()) go->transform()->SetLocalEulerAngles({0, 0, degrees});
}

rt::Vec3 SkillVisual::Position() const {
    rt::GameObject* go = _go.Get();
    return go ? go->transform()->localPosition() : rt::Vec3{};
}

// Starting a new animation drops the handler of the previous one, whose onComplete then never
// runs. When the animation is missing, onComplete runs before this call returns, so callers must
// set their own state beforehand.
void SkillVisual::PlayOnce(const std::string& animation, std::function<void()> onComplete) {
    Detach();
    rt::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->FindAnimation(animation)) {
        Brimlet::Debug::LogError("SkillVisual: no animation " + animation + "; it counts as completed");
        if (onComplete) onComplete();
        return;
    }
    skeleton->SetEnabled(true);
    // The handler is detached before it runs, so a handler that plays the next animation is safe.
    _token = skeleton->completed.Subscribe([this, onComplete](const rt::SkeletonAnimation::TrackEntry&) {
        Detach();
        if (onComplete) onComplete();
    });
    skeleton->SetAnimation(0, animation, false);
}

void SkillVisual::PlayLoop(const std::string& animation) const {
    rt::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton && skeleton->FindAnimation(animation)) skeleton->SetAnimation(0, animation, true);
}

void SkillVisual::Detach() {
    // If the skeleton no longer exists there is nothing to unsubscribe from, and only the token is
    // cleared.
    if (rt::SkeletonAnimation* skeleton = _skeleton.Get()) skeleton->completed.Unsubscribe(_token);
    _token = {};
}
