/*
 * Copies cells 1 to 3 of each row by position, the last as a list of texts.
 */
#include "tables/Table_shop_list_order.h"

namespace Brimlet {

void Table_shop_list_order::LoadData() {
    LoadRows("shop_list_order", dicshop_list_orderRow, [](Table_shop_list_orderRow& row, const TableCells& c) {
        row.revenue_min = c.Float(1);
        row.revenue_max = c.Float(2);
        row.order = c.TextList(3);
    });
}

}  // namespace Brimlet
