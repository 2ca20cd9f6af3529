// Upgrade quests of the tablet, each episode's quests kept together.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_upgrade_questRow {
public:
    std::string id;
    int episode = 0;
    std::string quest_name;
    int q_goal = 0;  ///< E_UpgradeQuestType
    int q_goal_num = 0;

    const Table_stringtableRow* quest_name_ref = nullptr;
};

class Table_upgrade_quest : public Table_Base {
public:
    void LoadData() override;
    void SetReference() override;
    /// The first unbroken run of the episode's rows in table order; cached per episode.
    const std::vector<const Table_upgrade_questRow*>& GetQuestList(int nEpisode);
    /// The first quest of the episode's list with that goal, or nullptr.
    const Table_upgrade_questRow* GetRowByQuestGoal(int nEpisode, int eUpgradeQuestType);

    TableDictionary<Table_upgrade_questRow> dicupgrade_questRow;

private:
    std::map<int, std::vector<const Table_upgrade_questRow*>> _dicEpisodeQuest;
};

}  // namespace Brimlet
