// One row per episode (id: the episode number in three digits, "001").
#pragma once

#include <string>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_episode_commonRow {
public:
    std::string id;
    std::string city;
    std::string code;  ///< shown on the episode card
    std::string title;
    std::string content;
    int price = 0;
    std::vector<float> code_color;
    std::vector<float> title_bg_color;
    std::vector<std::string> script_episode_start;  ///< emptied once resolved
    std::vector<std::string> script_episode_end;    ///< emptied once resolved

    const Table_stringtableRow* city_ref = nullptr;
    const Table_stringtableRow* title_ref = nullptr;
    const Table_stringtableRow* content_ref = nullptr;
    std::vector<const Table_stringtableRow*> script_episode_start_ref;
    std::vector<const Table_stringtableRow*> script_episode_end_ref;
};

class Table_episode_common : public Table_Base {
public:
    void LoadData() override;
    void SetReference() override;
    TableDictionary<Table_episode_commonRow> dicepisode_commonRow;
};

}  // namespace Brimlet
