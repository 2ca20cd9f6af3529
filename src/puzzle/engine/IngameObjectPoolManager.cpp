/*
 * Maps resource names to pool groups that the manager owns, and hands out containers from them.
 * GetItem makes a missing group and gathers its growth into a record that LateUpdate empties.
 */
#include "puzzle/engine/IngameObjectPoolManager.h"

#include "foundation/Debug.h"
#include "foundation/PoolItemContainer.h"

void IngameObjectPoolManager::LateUpdate() {
    if (expandsizethisframe == 0) return;
    expandsizethisframe = 0;
    expandstr.clear();
}

void IngameObjectPoolManager::Init() {
    Brimlet::Debug::Log("asgasdasfgasd init");
    // Cleared first, because InitGroup leaves an existing name alone and would keep the old sizes.
    // Pointers from FindGroup end here.
    _dictPool.clear();
    for (const char* pop : {"REDPOP", "YELLOWPOP", "GREENPOP", "BLUEPOP", "PURPLEPOP", "PINKPOP"}) InitGroup(pop, 20, 1);
    InitGroup("NORMAL_SPINE", 120, 1);
    InitGroup("BOMB_SPINE", 5, 1);
    InitGroup("WILD_SPINE", 5, 1);
}

void IngameObjectPoolManager::InitGroup(const std::string& name, int size, int step) {
    if (_dictPool.count(name)) return;
    auto group = std::make_unique<Brimlet::PoolGroup>(this);
    group->SetItem(name, size, step);
    _dictPool.emplace(name, std::move(group));
}

std::shared_ptr<Brimlet::PoolItemContainer> IngameObjectPoolManager::GetItem(const std::string& name) {
    if (!_dictPool.count(name)) InitGroup(name, DEFAULT_POOLSIZE, DEFAULT_EXPANDUNIT);
    Brimlet::PoolGroup& group = *_dictPool.at(name);
    // A growth is reported at the group's next request, so the last growth of a frame shows later.
    if (group.expandsize != 0) {
        // Moved into the frame's record and then zeroed, so the same growth is not counted twice.
        expandsizethisframe += group.expandsize;
        expandstr += group.ToString();
        group.expandsize = 0;
    }
    return group.GetItem();
}

void IngameObjectPoolManager::ReleaseItem(const std::shared_ptr<Brimlet::PoolItemContainer>& container) {
    // The container returns itself, so no name lookup is needed.
    if (container) container->Release();
}

Brimlet::PoolGroup* IngameObjectPoolManager::FindGroup(const std::string& name) const {
    auto it = _dictPool.find(name);
    return it == _dictPool.end() ? nullptr : it->second.get();
}
