#include "tables/Table_episode_narrative.h"

namespace Brimlet {

void Table_episode_narrative::LoadData() {
    _dicNarrativeRow.clear();
    LoadRows("episode_narrative", dicepisode_narrativeRow, [](Table_episode_narrativeRow& row, const TableCells& c) {
        row.script = c.Text(1);
        row.char_name = c.Text(2);
        row.char_face = c.Text(3);
        row.char_position = c.Int(4);
        row.script_type = c.Int(5);
        row.backgound = c.Int(6);
    });
}

void Table_episode_narrative::SetReference() {
    for (Table_episode_narrativeRow* row : dicepisode_narrativeRow.MutableRows()) {
        row->script_ref = Ref(row->script);
        row->char_name_ref = Ref(row->char_name);
    }
}

const std::vector<const Table_episode_narrativeRow*>& Table_episode_narrative::GetRowByEpisode(const std::string& strEpisode) {
    auto [it, added] = _dicNarrativeRow.try_emplace(strEpisode);
    if (added)
        for (const Table_episode_narrativeRow& row : dicepisode_narrativeRow)
            if (row.id.find(strEpisode) != std::string::npos) it->second.push_back(&row);
    return it->second;
}

}  // namespace Brimlet
