#include "tables/Table_episode_clear_reward.h"

namespace Brimlet {

void Table_episode_clear_reward::LoadData() {
    LoadRows("episode_clear_reward", dicepisode_clear_rewardRow, [](Table_episode_clear_rewardRow& row, const TableCells& c) {
        row.step_count = c.Int(1);
        row.clear_type = c.Int(2);
        row.reward_type = c.Int(3);
        row.reward_value = c.Int(4);
    });
}

}  // namespace Brimlet
