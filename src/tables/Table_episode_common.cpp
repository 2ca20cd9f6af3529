#include "tables/Table_episode_common.h"

namespace Brimlet {

void Table_episode_common::LoadData() {
    LoadRows("episode_common", dicepisode_commonRow, [](Table_episode_commonRow& row, const TableCells& c) {
        row.city = c.Text(1);
        row.code = c.Text(2);
        row.title = c.Text(3);
        row.content = c.Text(4);
        row.price = c.Int(5);
        // Locale-independent, like every number of the tables, so a device set to a comma
        // decimal point reads the same colours.
        row.code_color = c.FloatList(6);
        row.title_bg_color = c.FloatList(7);
        row.script_episode_start = c.TextList(8);
        row.script_episode_end = c.TextList(9);
    });
}

void Table_episode_common::SetReference() {
    for (Table_episode_commonRow* row : dicepisode_commonRow.MutableRows()) {
        row->city_ref = Ref(row->city);
        row->title_ref = Ref(row->title);
        row->content_ref = Ref(row->content);
        row->script_episode_start_ref = RefList(row->script_episode_start);
        row->script_episode_end_ref = RefList(row->script_episode_end);
    }
}

}  // namespace Brimlet
