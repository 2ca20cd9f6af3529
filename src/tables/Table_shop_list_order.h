// The order of products in the jewel shop per band of spending (the shops read row "1").
#pragma once

#include <string>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_shop_list_orderRow {
public:
    std::string id;
    float revenue_min = 0;
    float revenue_max = 0;
    std::vector<std::string> order;  ///< shop_list ids in display order
};

class Table_shop_list_order : public Table_Base {
public:
    void LoadData() override;
    TableDictionary<Table_shop_list_orderRow> dicshop_list_orderRow;
};

}  // namespace Brimlet
