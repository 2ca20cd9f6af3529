// The progress of the tablet's upgrade quests, per episode and quest kind.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string_view>

#include "userdata/DataBase.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

enum class E_UpgradeQuestType {
    EPISODE_CLEAR = 1,
    PROP_CHANGE = 2,
    PROP_PURCHASE = 3,
    CORDI_PURCHASE = 4,
    MAINTENANCE = 5,
    REVIEW_DELETE = 6,
    PROP_SPECIAL = 7,
    EPISODE_SHARE = 8,
    EPISODE_INFO = 9,
};

struct DoneUpgradeQuest {
    int goalCount = 0;
    int doneCount = 0;
    bool isTakeReward = false;

    bool IsDone() const { return doneCount >= goalCount; }
    void SetComplete() { doneCount = goalCount; }
    /// Counts on past the goal.
    void AddDoneCount() { doneCount = doneCount < std::numeric_limits<int>::max() ? doneCount + 1 : doneCount; }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(goalCount, doneCount, isTakeReward);
    }
};

class UpgradeQuestData : public DataBase<UpgradeQuestData> {
public:
    static constexpr std::string_view kRecordName = "UpgradeQuestData";

    /// Episode -> quest kind -> progress.
    std::map<int, std::map<int, DoneUpgradeQuest>> doneUpgradeQuestList;

    void FirstLaunch() override { doneUpgradeQuestList.clear(); }
    void Initialize() override {}

    /// Adds the episode's quest of that kind from the quest table, when there is one.
    void CreateQuest(int nEpisode, E_UpgradeQuestType eType);
    /// nullptr when the episode has no such quest.
    DoneUpgradeQuest* GetDoneData(int nEpisode, E_UpgradeQuestType eType);
    DoneUpgradeQuest* GetDoneData(int nEpisode, int eType) { return GetDoneData(nEpisode, static_cast<E_UpgradeQuestType>(eType)); }
    void AddDoneData(int nEpisode, E_UpgradeQuestType eType);
    /// The quest reaches its goal.
    void SetCompleteDoneData(int nEpisode, E_UpgradeQuestType eType);

    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::UpgradeQuestData);
