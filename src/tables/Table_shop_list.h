// Shop products (row "13" is the starter pack).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_shop_listRow {
public:
    std::string id;
    std::string name;
    std::vector<int> product_type;  ///< GoodsIcon kinds
    std::vector<int> product_value;
    float discountrate_tag = 0;
    int category = 0;
    int tag = 0;
    int visible = 0;
    float price = 0;
    std::string store_id;

    const Table_stringtableRow* name_ref = nullptr;

    /// The amount at the first position of kind 1 (jewels); 0 when absent.
    int GetJewelAmount() const;
};

class Table_shop_list : public Table_Base {
public:
    void LoadData() override;
    void SetReference() override;
    /// The first row in table order with exactly that store id, or nullptr.
    const Table_shop_listRow* GetRowByProductId(std::string_view strProductId) const;

    TableDictionary<Table_shop_listRow> dicshop_listRow;
};

}  // namespace Brimlet
