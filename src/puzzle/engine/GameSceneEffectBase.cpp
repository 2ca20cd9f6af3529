/*
 * Handles the life of a scene effect's objects: the container made at construction, the pooled
 * visual hung under it, and their release. Destroy empties the handles before it acts, so a
 * repeated call finds nothing left to do.
 */
#include "puzzle/engine/GameSceneEffectBase.h"

#include "foundation/Debug.h"
#include "foundation/PoolItemContainer.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"

GameSceneEffectBase::GameSceneEffectBase() : _goContainer(rt::GameObject::Create("SceneEffect")) {
    _goContainer->transform()->SetLocalScale({kContainerScale, kContainerScale, 0});
}

void GameSceneEffectBase::Destroy() {
    rt::GameObject* go = _goContainer.Get();
    _goContainer = {};
    if (!go) return;
    // Destruction waits for the end of the frame; no tween may land on an effect that is gone.
    rt::Tweens::Kill(go);
    // Detached now because the object itself lasts until the end of the frame and would otherwise
    // still count among the parent's children.
    go->transform()->SetParent(nullptr, false);
    rt::Destroy(go);
}

void GameSceneEffectBase::SetParent(rt::Transform* parent) {
    if (rt::GameObject* go = _goContainer.Get()) go->transform()->SetParent(parent, false);
}

void GameSceneEffectBase::UpdateMe(float) {}

void PooledSceneEffect::Destroy() {
    // Moved into a local so that a second call has no item to release. The release must come
    // before the base call, which destroys the container the visual hangs under.
    std::shared_ptr<Brimlet::PoolItemContainer> item = std::move(_poolItem);
    _poolItem.reset();
    _goSkin = {};
    if (item && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(item);
    GameSceneEffectBase::Destroy();
}

rt::GameObject* PooledSceneEffect::TakeVisual(const std::string& name) {
    _poolItem = IngameObjectPoolManager::Instance()->GetItem(name);
    rt::GameObject* visual = _poolItem ? _poolItem->GetItem() : nullptr;
    _goSkin = visual;
    if (!visual) {
        Brimlet::Debug::LogWarning("scene effect: no visual " + name + " in the scene pool; the effect plays without it");
        return nullptr;
    }
    // Parented with local values kept, so the visual takes on the container's scale.
    if (rt::GameObject* go = _goContainer.Get()) visual->transform()->SetParent(go->transform(), false);
    return visual;
}

void SetLayerOfTree(rt::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (rt::Transform* child : go->transform()->children()) SetLayerOfTree(child->gameObject(), layer);
}
