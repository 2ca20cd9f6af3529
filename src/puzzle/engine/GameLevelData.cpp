/*
 * Turns a level record into what the engine reads: the drop table, the item masks and the clear
 * targets. The constructor copies the plain fields and parses the drop string once. The clear
 * condition stays text until GetCollectData parses it, which builds new targets on each call and
 * resets flags in the shared GameState.
 */
#include "puzzle/engine/GameLevelData.h"

#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelText.h"

GameLevelData::GameLevelData(const Brimlet::PacketGameInfo& record, Enum_LevelType levelType)
    : gid(record.gid),
      move(record.move_cnt),
      difficulty(record.difficulty),
      items(record.items),
      boosters(record.boosters),
      powerup(record.powerup),
      board_rawdata(record.board_data),
      clear_rawcondition(record.clear_condition),
      system_rawdata(record.system_data),
      mission_rawdata(record.mission_data),
      level_type(levelType) {
    // Records are validated before they are served; unreadable entries weigh 0 here.
    const std::vector<std::string_view> entries = LevelText::Split(record.drop_data, ',');
    int sum = 0;
    droptotal = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        int weight = k < entries.size() ? LevelText::ParseInt(entries[k]).value_or(0) : 0;
        if (weight < 0 || weight > kMaxDropWeight) weight = 0;
        drop_data[k] = weight;
        sum += weight;
        // A running sum over the weights: "10,0,5" gives weights 10, 0, 5, 0, 0, 0, sums 10, 10,
        // 15, 15, 15, 15, a total of 15 and the drop colours 1 and 3.
        drop_cumulative[k] = sum;
        droptotal += weight;
        if (weight > 0) drop_colors.push_back(static_cast<int>(k) + 1);
    }
    // Entries seven and eight are optional; without them both values keep their default of 0.
    if (entries.size() >= 7) {
        bringdown_max = LevelText::ParseInt(entries[6]).value_or(0);
        bringdown_prob = entries.size() >= 8 ? LevelText::ParseInt(entries[7]).value_or(0) : 0;
    }
}

std::vector<std::shared_ptr<CollectData>> GameLevelData::GetCollectData() const {
    std::vector<std::shared_ptr<CollectData>> targets;
    if (clear_rawcondition.empty()) return targets;
    GameState* state = GameState::Instance();
    state->isBringDownLevel = false;
    state->isJackInTheBoxLevel = false;
    for (std::string_view entry : LevelText::Split(clear_rawcondition, '-')) {
        auto target = std::make_shared<CollectData>();
        target->ParseData(entry);
        targets.push_back(std::move(target));
    }
    return targets;
}

bool GameLevelData::hasIngameItemPermission(int order) const {
    // The mask keeps the shift within the width of the integer: 33 reads bit 1 and -1 reads bit
    // 31, whereas CheckBoosterItemPermission refuses such orders.
    return (static_cast<unsigned>(items) >> (static_cast<unsigned>(order) & 31u)) & 1u;
}

bool GameLevelData::CheckBoosterItemPermission(int order) const {
    if (order < 0 || order > 31) return false;
    return (static_cast<unsigned>(boosters) >> static_cast<unsigned>(order)) & 1u;
}
