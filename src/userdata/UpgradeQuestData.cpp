/*
 * Creates quest progress on first use: each lookup goes through CreateQuest, which takes the goal
 * from the quest table, and the counting methods then change the entry in place.
 */
#include "userdata/UpgradeQuestData.h"

#include "tables/TableManager.h"
#include "userdata/RecordCodec.h"

namespace Brimlet {

void UpgradeQuestData::CreateQuest(int nEpisode, E_UpgradeQuestType eType) {
    auto& quests = doneUpgradeQuestList[nEpisode];
    Table_upgrade_quest* table = TableManager::Instance()->Getupgrade_quest();
    const Table_upgrade_questRow* row = table ? table->GetRowByQuestGoal(nEpisode, static_cast<int>(eType)) : nullptr;
    if (!row) return;
    // try_emplace leaves an existing entry untouched, so calling this again never resets progress.
    quests.try_emplace(static_cast<int>(eType), DoneUpgradeQuest{row->q_goal_num, 0, false});
}

DoneUpgradeQuest* UpgradeQuestData::GetDoneData(int nEpisode, E_UpgradeQuestType eType) {
    CreateQuest(nEpisode, eType);
    auto& quests = doneUpgradeQuestList[nEpisode];
    auto it = quests.find(static_cast<int>(eType));
    // The pointer leads into the map itself, so changes through it are kept. Adding other quests
    // leaves it valid; clearing the list does not.
    return it == quests.end() ? nullptr : &it->second;
}

void UpgradeQuestData::AddDoneData(int nEpisode, E_UpgradeQuestType eType) {
    if (DoneUpgradeQuest* quest = GetDoneData(nEpisode, eType)) ++quest->doneCount;
}

void UpgradeQuestData::SetCompleteDoneData(int nEpisode, E_UpgradeQuestType eType) {
    if (DoneUpgradeQuest* quest = GetDoneData(nEpisode, eType)) quest->doneCount = quest->goalCount;
}

template <class Archive>
void UpgradeQuestData::serialize(Archive& archive, std::uint32_t version) {
    // Files of the first layout held nothing.
    if (version >= 2) archive(doneUpgradeQuestList);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::UpgradeQuestData, 2);
BRIM_RECORD_FILE(Brimlet::UpgradeQuestData);
