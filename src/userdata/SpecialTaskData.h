// Progress through the special tasks, each won by clearing its special level; they have no
// groups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.h"
#include "userdata/RecordTypeName.h"
#include "userdata/TaskDataBase.h"

namespace Brimlet {

class SpecialTaskData : public TaskDataBase<SpecialTaskData> {
public:
    static constexpr std::string_view kRecordName = "SpecialTaskData";

    /// Per episode, the special levels cleared in it.
    std::vector<std::pair<int, std::vector<int>>> specialLevelDic;

    void FirstLaunch() override;
    const std::vector<std::string>* AddNewTask(int nEpisode, const std::string& strDoneId) override;
    /// An open special task of the episode shown.
    bool IsCanProgressTask() override;

    /// 1 for an empty id, else the second '_' part of the id ("sp_003_01" is episode 3).
    static int GetEpisodeByTaskId(const std::string& strTaskId);
    int GetEpisodeCurrentTaskCount(int nEpisode) const;
    /// The first open special task of the episode shown whose level is not cleared; empty when none.
    std::string GetNotClearedSpecialTaskId();
    bool IsAvailableSpecialLevel() { return !GetNotClearedSpecialTaskId().empty(); }
    bool TryGetFirstSpecialLevel(int& nLevel);
    /// The first special task, over all episodes in table order, won by that level.
    static std::string GetTaskIdOfSpecialLevel(int nSpecialLevel);
    bool IsClearedSpecialLevel(int nEpisode, int nSpecialLevel);
    void AddClearedSpecialLevel(int nEpisode, int nSpecialLevel);

    void WriteJson(platform::Json& j) const;
    void ReadJson(const platform::Json& j);
    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::SpecialTaskData);
