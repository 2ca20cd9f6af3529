// Upkeep jobs of the tablet: loaded and kept; nothing reads them yet.
#pragma once

#include <string>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_upKeep_listRow {
public:
    std::string id;
    int episode = 0;
    std::string work_goal;
    int cash_price = 0;
    int reward_type = 0;
    int reward_value = 0;
};

class Table_upKeep_list : public Table_Base {
public:
    void LoadData() override;
    TableDictionary<Table_upKeep_listRow> dicupKeep_listRow;
};

}  // namespace Brimlet
