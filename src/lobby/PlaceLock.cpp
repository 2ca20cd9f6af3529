/*
 * Decides whether the interior and dress-up places are open. CheckData scans the current episode's
 * done tasks, asks the subclass through Opens about each normal one, and then sets the marks from
 * the result.
 */
#include "lobby/PlaceLock.h"

#include <string>

#include "runtime/Transform.h"
#include "tables/TableManager.h"
#include "tables/Table_episode_prop.h"
#include "userdata/DoneTask.h"
#include "userdata/UserData.h"

namespace Brimlet {

void AbstractPlaceLock::Awake() {
    if (rt::Transform* lock = transform()->Find("Lock"); lock && !goLock) goLock = lock->gameObject();
    if (rt::Transform* icon = transform()->Find("Icon"); icon && !goIcon) goIcon = icon->gameObject();
}

void AbstractPlaceLock::CheckData() {
    _bAvailable = false;
    UserData& user = UserData::Instance();
    if (TableManager::HasInstance()) {
        const TableManager& tables = *TableManager::Instance();
        for (const auto& [key, done] : user.taskData().GetDoneTaskDic(user.episode)) {
            // Special tasks have no row in the normal prop table.
            if (done.id.find("sp_") != std::string::npos) continue;
            const Table_episode_propRow* row = tables.Getepisode_propRow(done.id);
            if (row && Opens(*row)) {
                // One fitting task is enough, so the scan stops.
                _bAvailable = true;
                break;
            }
        }
    }
    SetIconActive();
}

void AbstractPlaceLock::SetIconActive() {
    if (goIcon) goIcon->SetActive(_bAvailable);
    if (goLock) goLock->SetActive(!_bAvailable);
}

// A slot_type of 1 keeps the place closed; 2 opens it.
bool InteriorPlaceLock::Opens(const Table_episode_propRow& row) const { return row.slot_type > 1; }

// Here 9 is still closed and 10 opens.
bool DressUpPlaceLock::Opens(const Table_episode_propRow& row) const { return row.vestora_way > 9; }

}  // namespace Brimlet
