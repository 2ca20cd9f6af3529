/*
 * Reads cells 1 to 5 of each row by position, so a moved column would land in the wrong field.
 */
#include "tables/Table_upKeep_list.h"

namespace Brimlet {

void Table_upKeep_list::LoadData() {
    LoadRows("upKeep_list", dicupKeep_listRow, [](Table_upKeep_listRow& row, const TableCells& c) {
        row.episode = c.Int(1);
        row.work_goal = c.Text(2);
        row.cash_price = c.Int(3);
        row.reward_type = c.Int(4);
        row.reward_value = c.Int(5);
    });
}

}  // namespace Brimlet
