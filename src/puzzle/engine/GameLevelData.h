// One level as the engine uses it, made fresh from a level record for each request.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "network/PacketGameInfo.h"
#include "puzzle/engine/BoardObjectTypes.h"

class CollectData;

class GameLevelData {
public:
    /// The largest colour weight a record may give; larger ones count as 0.
    static constexpr int kMaxDropWeight = 10000;

    GameLevelData() = default;
    GameLevelData(const Brimlet::PacketGameInfo& record, Enum_LevelType levelType);

    /// The clear targets in string order; none for an empty condition. A non-empty one first
    /// clears the game state's bring-down and jack-in-the-box flags, which its entries set again.
    std::vector<std::shared_ptr<CollectData>> GetCollectData() const;
    /// Bit `order` (taken modulo 32) of the allowed in-level items.
    bool hasIngameItemPermission(int order) const;
    /// Bit `order` of the allowed start boosters.
    bool CheckBoosterItemPermission(int order) const;

    int gid = 0;
    int move = 0;
    int difficulty = 0;
    int items = 0;
    int boosters = 0;
    int powerup = 0;
    std::array<int, 6> drop_data{10, 10, 10, 10, 10, 10};
    std::array<int, 6> drop_cumulative{10, 20, 30, 40, 50, 60};
    int droptotal = 60;
    std::vector<int> drop_colors;
    int bringdown_max = 0;
    int bringdown_prob = 0;
    std::string board_rawdata;
    std::string clear_rawcondition;
    std::string system_rawdata;
    std::string mission_rawdata;
    Enum_LevelType level_type = Enum_LevelType::Normal;
};
