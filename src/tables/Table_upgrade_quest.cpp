/*
 * Loads the quests, links their names, and answers queries per episode from lists of row pointers
 * built on first request.
 */
#include "tables/Table_upgrade_quest.h"

namespace Brimlet {

void Table_upgrade_quest::LoadData() {
    // The cached lists point at rows that are about to be loaded again, so they go first.
    _dicEpisodeQuest.clear();
    LoadRows("upgrade_quest", dicupgrade_questRow, [](Table_upgrade_questRow& row, const TableCells& c) {
        row.episode = c.Int(1);
        row.quest_name = c.Text(2);
        row.q_goal = c.Int(3);
        row.q_goal_num = c.Int(4);
    });
}

void Table_upgrade_quest::SetReference() {
    for (Table_upgrade_questRow* row : dicupgrade_questRow.MutableRows()) row->quest_name_ref = Ref(row->quest_name);
}

const std::vector<const Table_upgrade_questRow*>& Table_upgrade_quest::GetQuestList(int nEpisode) {
    // An episode without rows keeps its empty list, so the table is not scanned for it again.
    auto [it, added] = _dicEpisodeQuest.try_emplace(nEpisode);
    if (!added) return it->second;
    for (const Table_upgrade_questRow& row : dicupgrade_questRow) {
        // Episodes 1, 1, 2, 1 give two rows for episode 1: the scan ends at the first other
        // episode after a match.
        if (row.episode == nEpisode) it->second.push_back(&row);
        else if (!it->second.empty()) break;
    }
    return it->second;
}

const Table_upgrade_questRow* Table_upgrade_quest::GetRowByQuestGoal(int nEpisode, int eUpgradeQuestType) {
    for (const Table_upgrade_questRow* row : GetQuestList(nEpisode))
        if (row->q_goal == eUpgradeQuestType) return row;
    return nullptr;
}

}  // namespace Brimlet
