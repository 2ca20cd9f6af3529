// One row per prop slot, a normal task (id: episode in three digits, '_', slot in two: "003_07").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_episode_propRow {
public:
    std::string id;
    std::string item_name;
    int group = 0;
    int order = 0;
    std::string before_id;  ///< "0": opens when its group opens
    int slot_type = 0;
    int slotIcon = 0;
    int price = 0;
    int price_jewel = 0;
    int vestora_way = 0;
    std::vector<std::string> script_before;  ///< emptied once resolved
    std::vector<std::string> script_after;
    std::vector<std::string> group_script;

    const Table_stringtableRow* item_name_ref = nullptr;
    std::vector<const Table_stringtableRow*> script_before_ref;
    std::vector<const Table_stringtableRow*> script_after_ref;
    std::vector<const Table_stringtableRow*> group_script_ref;

    /// "003_07" for episode 3, slot 7.
    static std::string GetIdString(int nEpisode, int nSlot);
    /// The part of the id after its last '_'.
    std::string GetSlotString() const;
    int GetSlotNumber() const;
};

class Table_episode_prop : public Table_Base {
public:
    void LoadData() override;
    void SetReference() override;

    /// The episode's props by group, then order within the group; cached per episode.
    const std::vector<const Table_episode_propRow*>& GetEpisodeRowList(int nEpisode);
    /// The group's row with the smallest order below 100, else the episode's first row;
    /// nullptr for an episode without props.
    const Table_episode_propRow* GetEpisodeRowByGroup(int nEpisode, int nGroup);
    static int SortByOrderAndGroup(const Table_episode_propRow& rowA, const Table_episode_propRow& rowB);

    TableDictionary<Table_episode_propRow> dicepisode_propRow;

private:
    std::map<int, std::vector<const Table_episode_propRow*>> _dicEpisodePropRow;
};

}  // namespace Brimlet
