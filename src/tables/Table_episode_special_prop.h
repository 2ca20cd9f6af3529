// One row per special task, won through a special level (id: prefix, episode, slot joined by
// '_': "sp_003_01").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_episode_special_propRow {
public:
    std::string id;
    std::string item_name;
    int special_level = 0;
    std::string before_id;
    int slot_type = 0;
    int slotIcon = 0;
    std::vector<std::string> script_before;  ///< emptied once resolved
    std::vector<std::string> script_after;

    const Table_stringtableRow* item_name_ref = nullptr;
    std::vector<const Table_stringtableRow*> script_before_ref;
    std::vector<const Table_stringtableRow*> script_after_ref;

    /// The second '_' part of the id as a number; -1 (with an error) when it is none.
    int GetEpisode() const;
    /// The third '_' part of the id; empty when there is none.
    std::string GetSlotString() const;

private:
    std::optional<int> EpisodeOfId() const;
    friend class Table_episode_special_prop;
};

class Table_episode_special_prop : public Table_Base {
public:
    void LoadData() override;
    void SetReference() override;
    /// The episode's special props in table order; cached per episode.
    const std::vector<const Table_episode_special_propRow*>& GetEpisodeRowList(int nEpisode);

    TableDictionary<Table_episode_special_propRow> dicepisode_special_propRow;

private:
    std::map<int, std::vector<const Table_episode_special_propRow*>> _dicEpisodeSpecialPropRow;
};

}  // namespace Brimlet
