/*
 * Moves the player through an episode's table rows. A row opens when its before_id names the task
 * just done, or is "0" when its group starts; once no task is open, AddNewTask moves to the next
 * group. Completing a task needs an order: IsDoneCurrentGroup is asked before SetDoneTask, and the
 * task must leave currentTasks before AddNewTask. Reading the done tasks of an episode without an
 * entry opens it through SetNewEpisode.
 */
#include "userdata/TaskData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "tables/TableManager.h"
#include "userdata/ClampToInt.h"
#include "userdata/RecordCodec.h"
#include "userdata/TaskDataJson.h"
#include "userdata/TaskRecordArchive.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

const std::vector<const Table_episode_propRow*>& EpisodeRows(int nEpisode) {
    // Static, so the returned reference stays valid when the table is missing; callers then just
    // see no rows.
    static const std::vector<const Table_episode_propRow*> none;
    Table_episode_prop* table = TableManager::Instance()->Getepisode_prop();
    return table ? table->GetEpisodeRowList(nEpisode) : none;
}

}  // namespace

const Table_episode_propRow* TaskData::PropRow(const std::string& strTaskId) {
    const Table_episode_propRow* row = TableManager::Instance()->Getepisode_propRow(strTaskId);
    if (!row) Debug::LogError(Format("Task {0} is not in the prop table; it is skipped", strTaskId));
    return row;
}

void TaskData::Initialize() { TaskDataBase::Initialize(); }

// GetDoneTaskDic also calls this for an episode without an entry, so a mere query can set
// currentGroup back to 1 and open tasks. Tasks already open are left in place.
void TaskData::SetNewEpisode(int nEpisode) {
    currentGroup = 1;
    TaskDataBase::SetNewEpisode(nEpisode);
    for (const Table_episode_propRow* row : EpisodeRows(nEpisode)) {
        if (row->group == 1 && row->before_id == "0") AddCurrentTask(row->id);
    }
}

// With A (before_id "0") and B (before_id A) in group 1, finishing A opens and returns B.
// Finishing B opens nothing, so group 2 starts and its "0" rows are returned. The pointer refers
// to a member that the next call for the current episode refills.
const std::vector<std::string>* TaskData::AddNewTask(int nEpisode, const std::string& strDoneId) {
    if (nEpisode != UserData::Instance().episode) return nullptr;
    _listNewTasks.clear();
    const auto& rows = EpisodeRows(nEpisode);
    for (const Table_episode_propRow* row : rows) {
        if (row->group == currentGroup && row->before_id == strDoneId) {
            AddCurrentTask(row->id);
            _listNewTasks.push_back(row->id);
        }
    }
    // If the done task were still listed here, the group would never advance.
    if (!currentTasks.empty()) return &_listNewTasks;
    // Takes the last row's group as the highest, so rows must be sorted by group. With last group
    // 3 and currentGroup 3, 3 < 4 holds, the group stays 3 and the list returned is empty.
    if (rows.empty() || rows.back()->group < currentGroup + 1) return &_listNewTasks;

    // Groups 1 to 5 report as steps 10 to 14, before currentGroup is raised: group 2 gives "11.
    // Group 2 Ended" and 11.
    if (nEpisode == 1 && currentGroup >= 1 && currentGroup <= 5) {
        if (firstEpisodeGroupEnded)
            firstEpisodeGroupEnded(Format("{0}. Group {1} Ended", 9 + currentGroup, currentGroup), 9 + currentGroup);
    }
    ++currentGroup;
    // Called for its effect: it ensures the episode has an entry in doneTaskList.
    GetDoneTaskDic(nEpisode);
    for (const Table_episode_propRow* row : rows) {
        if (row->group == currentGroup && row->before_id == "0") {
            AddCurrentTask(row->id);
            _listNewTasks.push_back(row->id);
        }
    }
    return &_listNewTasks;
}

bool TaskData::IsCanProgressTask() {
    const int coin = UserData::Instance().commonData().coin();
    return std::any_of(currentTasks.begin(), currentTasks.end(), [&](const std::string& id) {
        const Table_episode_propRow* row = PropRow(id);
        return row && row->price <= coin;
    });
}

// Compares counts, not ids, which works because SetDoneTask keeps one entry per id. An episode
// with no rows and nothing done counts as done.
bool TaskData::IsDoneEpisode(int nEpisode) {
    return EpisodeRows(nEpisode).size() == GetDoneTaskDic(nEpisode).size();
}

bool TaskData::IsDoneCurrentGroup(int nEpisode) {
    const auto& rows = EpisodeRows(nEpisode);
    const auto n = std::count_if(rows.begin(), rows.end(), [&](const Table_episode_propRow* row) { return row->group == currentGroup; });
    int64_t d = 0;
    for (const auto& [key, done] : GetDoneTaskDic(nEpisode)) {
        const Table_episode_propRow* row = PropRow(done.id);
        if (row && row->group == currentGroup) ++d;
    }
    // In a group of three rows with two recorded, 3 == 2 + 1 holds for the last task. Once that is
    // recorded too, 3 == 3 + 1 fails.
    return n == d + 1;
}

// Only the entry's presence matters, so one received with started false also counts.
bool TaskData::IsNeedNewEpisode(int nEpisode) const { return detail::FindEpisodeEntry(startEpisodeDic, nEpisode) == nullptr; }

void TaskData::RecordStartEpisode(int nEpisode) { detail::EpisodeEntry(startEpisodeDic, nEpisode) = true; }

bool TaskData::IsPurchasedJewelProp(int nEpisode, const std::string& strTaskId) const {
    const auto* list = detail::FindEpisodeEntry(purchaseJewelPropList, nEpisode);
    return list && std::find(list->begin(), list->end(), strTaskId) != list->end();
}

void TaskData::SavePurchasedJewelProp(int nEpisode, const std::string& strTaskId) {
    detail::EpisodeEntry(purchaseJewelPropList, nEpisode).push_back(strTaskId);
}

int TaskData::GetPurchasedJewelProp(int nEpisode) const {
    const auto* list = detail::FindEpisodeEntry(purchaseJewelPropList, nEpisode);
    return list ? static_cast<int>(list->size()) : 0;
}

void TaskData::WriteJson(platform::Json& j) const {
    detail::WriteTaskIds(j, currentTasks);
    detail::WriteDoneTaskList(j, doneTaskList);
    j["currentGroup"] = currentGroup;
    platform::Json started = platform::Json::array();
    for (const auto& [episode, flag] : startEpisodeDic) started.push_back({{"episode", episode}, {"started", flag}});
    j["start_episode_dic"] = std::move(started);
    detail::WriteEpisodeLists(j, "purchase_jewel_prop_list", purchaseJewelPropList);
}

void TaskData::ReadJson(const platform::Json& j) {
    detail::ReadTaskIds(j, currentTasks);
    detail::ReadDoneTaskList(j, doneTaskList);
    currentGroup = ClampToInt(platform::JsonInt(j, "currentGroup", currentGroup));
    if (auto it = j.find("start_episode_dic"); it != j.end() && it->is_array()) {
        startEpisodeDic.clear();
        for (const auto& o : *it) {
            if (!o.is_object()) continue;
            const int episode = ClampToInt(platform::JsonInt(o, "episode", 0));
            if (detail::FindEpisodeEntry(startEpisodeDic, episode)) {
                Debug::LogError(Format("The received task record repeats episode {0} in start_episode_dic; the first is kept", episode));
                continue;
            }
            startEpisodeDic.emplace_back(episode, platform::JsonBool(o, "started", false));
        }
    }
    detail::ReadEpisodeLists(j, "purchase_jewel_prop_list", purchaseJewelPropList);
    // Drops the list of newly opened tasks, which belonged to the replaced progress.
    Initialize();
}

template <class Archive>
void TaskData::serialize(Archive& archive, std::uint32_t version) {
    archive(currentTasks, currentGroup);
    // Files of the first layout held only the open tasks and the group.
    if (version >= 2) archive(doneTaskList, startEpisodeDic, purchaseJewelPropList);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::TaskData, 2);
BRIM_RECORD_FILE(Brimlet::TaskData);
