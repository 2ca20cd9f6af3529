// Progress through the normal tasks of the episodes: they open group by group, each done task
// opening those that name it, and the next group once none is left open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.h"
#include "userdata/RecordTypeName.h"
#include "userdata/TaskDataBase.h"

namespace Brimlet {

class Table_episode_propRow;

class TaskData : public TaskDataBase<TaskData> {
public:
    static constexpr std::string_view kRecordName = "TaskData";

    /// The group open in the current episode, from 1.
    int currentGroup = 1;
    /// The episodes whose start has been recorded.
    std::vector<std::pair<int, bool>> startEpisodeDic;
    /// Per episode, the tasks whose jewel-priced option was bought (repeats kept).
    std::vector<std::pair<int, std::vector<std::string>>> purchaseJewelPropList;
    /// Reports an ended group of the first episode to the first-launch funnel, with the step's
    /// name and number; the analytics above the records set it (AppEventManager::ListenToTasks).
    static inline std::function<void(const std::string& step, int number)> firstEpisodeGroupEnded;

    void Initialize() override;
    /// Opens the episode at group 1 with the group's first tasks.
    void SetNewEpisode(int nEpisode) override;
    const std::vector<std::string>* AddNewTask(int nEpisode, const std::string& strDoneId) override;
    /// An open task's price is within the coins.
    bool IsCanProgressTask() override;

    bool IsDoneEpisode(int nEpisode);
    /// Asked while a task is being completed, before it is recorded: true when that task closes
    /// the current group (its rows number the done ones plus one).
    bool IsDoneCurrentGroup(int nEpisode);
    bool IsNeedNewEpisode(int nEpisode) const;
    void RecordStartEpisode(int nEpisode);
    bool IsPurchasedJewelProp(int nEpisode, const std::string& strTaskId) const;
    void SavePurchasedJewelProp(int nEpisode, const std::string& strTaskId);
    int GetPurchasedJewelProp(int nEpisode) const;

    void WriteJson(platform::Json& j) const;
    void ReadJson(const platform::Json& j);
    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);

private:
    /// The task's prop row; an id the tables do not know (an older save) is logged and skipped.
    static const Table_episode_propRow* PropRow(const std::string& strTaskId);
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::TaskData);
