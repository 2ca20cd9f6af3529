/*
 * Fills the shop rows by cell position, links each to its text, and looks products up by store id;
 * the rows must be loaded before SetReference walks them.
 */
#include "tables/Table_shop_list.h"

#include "tables/Table_reward_list.h"

namespace Brimlet {

// Kinds {2, 1, 1} with amounts {5, 30, 70} give 30: the first match counts and nothing is summed.
int Table_shop_listRow::GetJewelAmount() const { return AmountOfKind(product_type, product_value, 1); }

void Table_shop_list::LoadData() {
    LoadRows("shop_list", dicshop_listRow, [](Table_shop_listRow& row, const TableCells& c) {
        row.name = c.Text(1);
        row.product_type = c.IntList(2);
        row.product_value = c.IntList(3);
        row.discountrate_tag = c.Float(4);
        row.category = c.Int(5);
        row.tag = c.Int(6);
        row.visible = c.Int(7);
        row.price = c.Float(8);
        row.store_id = c.Text(9);
    });
}

void Table_shop_list::SetReference() {
    for (Table_shop_listRow* row : dicshop_listRow.MutableRows()) row->name_ref = Ref(row->name);
}

const Table_shop_listRow* Table_shop_list::GetRowByProductId(std::string_view strProductId) const {
    for (const Table_shop_listRow& row : dicshop_listRow)
        if (row.store_id == strProductId) return &row;
    return nullptr;
}

}  // namespace Brimlet
