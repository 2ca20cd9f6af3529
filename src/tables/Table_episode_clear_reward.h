// Episode clear rewards: loaded and kept; nothing reads them yet.
#pragma once

#include <string>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_episode_clear_rewardRow {
public:
    std::string id;
    int step_count = 0;
    int clear_type = 0;
    int reward_type = 0;
    int reward_value = 0;
};

class Table_episode_clear_reward : public Table_Base {
public:
    void LoadData() override;
    TableDictionary<Table_episode_clear_rewardRow> dicepisode_clear_rewardRow;
};

}  // namespace Brimlet
