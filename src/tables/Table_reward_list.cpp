#include "tables/Table_reward_list.h"

namespace Brimlet {

int AmountOfKind(const std::vector<int>& kinds, const std::vector<int>& amounts, int kind) {
    for (size_t i = 0; i < kinds.size() && i < amounts.size(); ++i)
        if (kinds[i] == kind) return amounts[i];
    return 0;
}

int Table_reward_listRow::GetAmount(int eType) const { return AmountOfKind(reward_type, reward_value, eType); }

void Table_reward_list::LoadData() {
    LoadRows("reward_list", dicreward_listRow, [](Table_reward_listRow& row, const TableCells& c) {
        row.reward_type = c.IntList(1);
        row.reward_value = c.IntList(2);
    });
}

}  // namespace Brimlet
