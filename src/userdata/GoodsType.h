// The kinds of goods a player is granted, numbered as the game server and the tables send them.
#pragma once

namespace Brimlet {

enum class GoodsType {
    JEWEL = 1,
    CASH = 2,
    COIN = 3,
    BOOSTER1 = 4,
    BOOSTER2 = 5,
    BOOSTER3 = 6,
    INGAME_BOOSTER1 = 7,
    INGAME_BOOSTER2 = 8,
    LIFE = 9,
    LIFE_FINITE = 10,
    BOOSTER1_FINITE = 11,
    BOOSTER2_FINITE = 12,
    BOOSTER3_FINITE = 13,
    NO_ADS = 14,
};
inline constexpr int kGoodsTypeCount = 14;

}  // namespace Brimlet
