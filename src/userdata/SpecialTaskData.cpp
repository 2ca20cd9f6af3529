/*
 * Keeps the special tasks that are open and, per episode, the special levels already cleared.
 * Table rows link tasks by before_id, so finishing one opens those that name it. The level to play
 * next is found by walking the open tasks and skipping those whose level is in the cleared list.
 * The same three members are stored both as JSON and as a binary record.
 */
#include "userdata/SpecialTaskData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "tables/TableManager.h"
#include "userdata/RecordCodec.h"
#include "userdata/TaskDataJson.h"
#include "userdata/TaskRecordArchive.h"
#include "userdata/UserData.h"

namespace Brimlet {

void SpecialTaskData::FirstLaunch() {
    TaskDataBase::FirstLaunch();
    specialLevelDic.clear();
}

// Null means another episode than the user's current one; an empty list means that nothing follows
// the finished task. The pointer is to a member that the next call for the current episode
// refills, so copy the list to keep it.
const std::vector<std::string>* SpecialTaskData::AddNewTask(int nEpisode, const std::string& strDoneId) {
    if (nEpisode != UserData::Instance().episode) return nullptr;
    _listNewTasks.clear();
    if (Table_episode_special_prop* table = TableManager::Instance()->Getepisode_special_prop()) {
        for (const Table_episode_special_propRow* row : table->GetEpisodeRowList(nEpisode)) {
            if (row->before_id == strDoneId) {
                AddCurrentTask(row->id);
                _listNewTasks.push_back(row->id);
            }
        }
    }
    return &_listNewTasks;
}

// Reads the number between the first and second underscore, or up to the end without a second:
// "a_12_3" and "a_12" both give 12. An empty id counts as episode 1.
int SpecialTaskData::GetEpisodeByTaskId(const std::string& strTaskId) {
    if (strTaskId.empty()) return 1;
    const size_t first = strTaskId.find('_');
    const size_t second = first == std::string::npos ? std::string::npos : strTaskId.find('_', first + 1);
    const std::string part = first == std::string::npos ? std::string() : strTaskId.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    int episode = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), episode);
    // The whole part has to be a number: "12x" stops early and gives -1, as does a value too large
    // for int.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        Debug::LogError(Format("The special task id {0} names no episode", strTaskId));
        return -1;
    }
    return episode;
}

int SpecialTaskData::GetEpisodeCurrentTaskCount(int nEpisode) const {
    return static_cast<int>(std::count_if(currentTasks.begin(), currentTasks.end(), [&](const std::string& id) { return GetEpisodeByTaskId(id) == nEpisode; }));
}

// Counts open tasks even when their special level is already cleared.
bool SpecialTaskData::IsCanProgressTask() { return GetEpisodeCurrentTaskCount(UserData::Instance().episode) > 0; }

std::string SpecialTaskData::GetNotClearedSpecialTaskId() {
    const int episode = UserData::Instance().episode;
    for (const std::string& id : currentTasks) {
        if (GetEpisodeByTaskId(id) != episode) continue;
        const Table_episode_special_propRow* row = TableManager::Instance()->Getepisode_special_propRow(id);
        if (!row) {
            // Skipping the id, instead of stopping, lets a later open task still be found.
            Debug::LogError(Format("Special task {0} is not in the special prop table; it is skipped", id));
            continue;
        }
        if (!IsClearedSpecialLevel(episode, row->special_level)) return id;
    }
    return {};
}

bool SpecialTaskData::TryGetFirstSpecialLevel(int& nLevel) {
    const std::string id = GetNotClearedSpecialTaskId();
    nLevel = 0;
    if (id.empty()) return false;
    // The row exists here, because GetNotClearedSpecialTaskId returns only an id whose row it has
    // found.
    nLevel = TableManager::Instance()->Getepisode_special_propRow(id)->special_level;
    return true;
}

// Searches the rows of all episodes, whether or not the task is open, and takes the first match.
std::string SpecialTaskData::GetTaskIdOfSpecialLevel(int nSpecialLevel) {
    Table_episode_special_prop* table = TableManager::Instance()->Getepisode_special_prop();
    if (!table) return {};
    for (const Table_episode_special_propRow& row : table->dicepisode_special_propRow) {
        if (row.special_level == nSpecialLevel) return row.id;
    }
    return {};
}

bool SpecialTaskData::IsClearedSpecialLevel(int nEpisode, int nSpecialLevel) {
    const std::vector<int>& list = detail::EpisodeEntry(specialLevelDic, nEpisode);
    return std::find(list.begin(), list.end(), nSpecialLevel) != list.end();
}

void SpecialTaskData::AddClearedSpecialLevel(int nEpisode, int nSpecialLevel) {
    std::vector<int>& list = detail::EpisodeEntry(specialLevelDic, nEpisode);
    // Clearing level 5 twice after level 3 leaves {3, 5}.
    if (std::find(list.begin(), list.end(), nSpecialLevel) == list.end()) list.push_back(nSpecialLevel);
}

void SpecialTaskData::WriteJson(platform::Json& j) const {
    detail::WriteTaskIds(j, currentTasks);
    detail::WriteDoneTaskList(j, doneTaskList);
    detail::WriteEpisodeLists(j, "special_level_dic", specialLevelDic);
}

void SpecialTaskData::ReadJson(const platform::Json& j) {
    detail::ReadTaskIds(j, currentTasks);
    detail::ReadDoneTaskList(j, doneTaskList);
    detail::ReadEpisodeLists(j, "special_level_dic", specialLevelDic);
    Initialize();
}

// Fields are read back by position, so their order is part of the file layout. A version 1 file
// leaves the last two as DecodeRecord's new object has them.
template <class Archive>
void SpecialTaskData::serialize(Archive& archive, std::uint32_t version) {
    archive(currentTasks);
    // Files of the first layout held only the open tasks.
    if (version >= 2) archive(doneTaskList, specialLevelDic);
}

}  // namespace Brimlet

// This number is written into new files and comes back as `version`; another field needs a higher
// number and its own test in serialize.
CEREAL_CLASS_VERSION(Brimlet::SpecialTaskData, 2);
// The body of serialize is visible only in this .cpp, so the record functions have to be made
// here.
BRIM_RECORD_FILE(Brimlet::SpecialTaskData);
