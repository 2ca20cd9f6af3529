/*
 * Lends containers in first-in, first-out order: GetItem takes from the front and ReleaseItem
 * appends at the back. The list holds free containers only, with `_bInGroup` marking membership,
 * so the group keeps no reference to one on loan.
 */
#include "foundation/PoolGroup.h"

#include "foundation/ResourceManager.h"
#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"

namespace Brimlet {

PoolGroup::PoolGroup(rt::Component* manager) : _manager(manager) {
    rt::GameObject* go = rt::GameObject::Create();
    if (manager) go->transform()->SetParent(manager->transform(), false);
    _container = go;
}

void PoolGroup::SetItem(const std::string& prefabname_, int32_t poolsize_, int32_t expendunit_) {
    _strPrefabname = prefabname_;
    _intPoolsize = poolsize_;
    _intExpandUnit = expendunit_;
    InitializeGroup();
}

void PoolGroup::InitializeGroup() {
    // Drops the free containers only; those on loan stay with their holders and can still be
    // released into the new list.
    _listItems.clear();
    if (_strPrefabname.empty()) return;
    if (_container) _container->SetName(_strPrefabname);
    for (int32_t i = 0; i < _intPoolsize; ++i) ReleaseItem(std::make_shared<PoolItemContainer>(this, _strPrefabname));
}

std::shared_ptr<PoolItemContainer> PoolGroup::GetItem() {
    if (_listItems.empty()) ExpandSize();
    // Still empty when the growth step is zero or negative, so callers must be ready for null.
    if (_listItems.empty()) return nullptr;
    std::shared_ptr<PoolItemContainer> item = _listItems.front();
    _listItems.pop_front();
    // Without this, the later ReleaseItem would be refused as a second release.
    item->_bInGroup = false;
    return item;
}

void PoolGroup::ExpandSize() {
    for (int32_t i = 0; i < _intExpandUnit; ++i) ReleaseItem(std::make_shared<PoolItemContainer>(this, _strPrefabname));
    // Holds the latest step, not a running total.
    expandsize = _intExpandUnit;
}

void PoolGroup::ReleaseItem(const std::shared_ptr<PoolItemContainer>& item_) {
    if (!item_) return;
    if (item_->_bInGroup) {
        Debug::LogError("PoolGroup " + _strPrefabname + ": a container was released twice; the second release is ignored");
        return;
    }
    item_->_bInGroup = true;
    _listItems.push_back(item_);
}

std::string PoolGroup::ToString() const { return "+" + _strPrefabname + ":" + std::to_string(expandsize) + "+"; }

}  // namespace Brimlet
