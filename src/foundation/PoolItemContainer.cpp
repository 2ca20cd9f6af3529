/*
 * Builds one object from a named template, records the local placement it was made with, and lends
 * that object out repeatedly. GetItem writes the recorded placement back and activates the object;
 * Release deactivates it, parks it and returns the container to its group. With no object, GetItem
 * gives nullptr, while Release still reports to the group.
 */
#include "foundation/PoolItemContainer.h"

#include "foundation/ResourceManager.h"
#include "foundation/Debug.h"
#include "foundation/PoolGroup.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"

namespace Brimlet {

PoolItemContainer::PoolItemContainer(PoolGroup* group_, const std::string& prefabname_) : _group(group_) {
    if (prefabname_.empty()) return;
    const Template source = ResourceManager::Instance()->Get(prefabname_);
    if (!source) {
        Debug::LogError("PoolItemContainer: no template named " + prefabname_ + "; the container stays empty");
        return;
    }
    rt::GameObject* go = source.Instantiate();
    if (!go) return;
    rt::Transform* t = go->transform();
    _originalPosition = t->localPosition();
    _originalScale = t->localScale();
    _originalRotation = t->localRotation();
    go->SetActive(false);
    if (_group && _group->container()) t->SetParent(_group->container()->transform(), false);
    _gameobject = go;
}

rt::GameObject* PoolItemContainer::GetItem() {
    rt::GameObject* go = _gameobject.Get();
    if (!go) return nullptr;
    rt::Transform* t = go->transform();
    // Written on each loan, since the previous user may have moved, scaled or turned the object.
    // The values are relative to whatever parent it has now.
    t->SetLocalPosition(_originalPosition);
    t->SetLocalScale(_originalScale);
    t->SetLocalRotation(_originalRotation);
    go->SetActive(true);
    return go;
}

void PoolItemContainer::Release() {
    if (rt::GameObject* go = _gameobject.Get()) {
        go->SetActive(false);
        if (_group && _group->container()) go->transform()->SetParent(_group->container()->transform(), false);
    }
    // shared_from_this needs a shared_ptr that already owns this container; without one it throws
    // std::bad_weak_ptr.
    if (_group) _group->ReleaseItem(shared_from_this());
}

}  // namespace Brimlet
