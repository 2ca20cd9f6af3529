// Narrative lines; each id holds the three-digit episode number ("001_N_INPUT_NAME").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_episode_narrativeRow {
public:
    std::string id;
    std::string script;
    std::string char_name;
    std::string char_face;
    int char_position = 0;
    int script_type = 0;
    int backgound = 0;

    const Table_stringtableRow* script_ref = nullptr;
    const Table_stringtableRow* char_name_ref = nullptr;
};

class Table_episode_narrative : public Table_Base {
public:
    void LoadData() override;
    void SetReference() override;
    /// Every line whose id contains the text anywhere, in table order; cached per text.
    const std::vector<const Table_episode_narrativeRow*>& GetRowByEpisode(const std::string& strEpisode);

    TableDictionary<Table_episode_narrativeRow> dicepisode_narrativeRow;

private:
    std::map<std::string, std::vector<const Table_episode_narrativeRow*>> _dicNarrativeRow;
};

}  // namespace Brimlet
