// Reward bundles ("LevelClearReward", "EpisodeClearReward"): goods kinds and amounts by position.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_reward_listRow {
public:
    std::string id;
    std::vector<int> reward_type;  ///< goods kinds
    std::vector<int> reward_value;

    /// The amount at the first position of the kind; 0 when the kind is absent.
    int GetAmount(int eType) const;
    /// The same for a kind given as its enumeration (GoodsType), which this layer does not know.
    template <class E>
        requires std::is_enum_v<E>
    int GetAmount(E eType) const {
        return GetAmount(static_cast<int>(eType));
    }
};

/// The amount at the first position whose kind matches, in two lists of the same positions; 0
/// when the kind is absent.
int AmountOfKind(const std::vector<int>& kinds, const std::vector<int>& amounts, int kind);

class Table_reward_list : public Table_Base {
public:
    void LoadData() override;
    TableDictionary<Table_reward_listRow> dicreward_listRow;
};

}  // namespace Brimlet
