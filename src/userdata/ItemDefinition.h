// The item groups and item indices used throughout the game.
#pragma once

namespace Brimlet {

// Names the numbers that tell item groups and items apart. The tens digit of an item index equals
// its group: 11 and 12 fall under group 1, 21 to 23 under group 2.
class ItemDefinition {
public:
    static constexpr int ITEM_GROUP_INGAME_ITEM = 1;
    static constexpr int ITEM_GROUP_BOOSTER_ITEM = 2;
    static constexpr int ITEM_GROUP_TIMELIMIT_ITEM = 3;
    static constexpr int ITEM_GROUP_MOVE = 4;
    static constexpr int ITEM_GROUP_LIFE = 5;
    static constexpr int ITEM_GROUP_JEWEL = 6;
    static constexpr int ITEM_GROUP_PROP = 7;

    static constexpr int ITEM_IDX_SINGLE_HAMMER = 11;
    static constexpr int ITEM_IDX_CROSS_HAMMER = 12;
    // ItemUserData also writes 21 to 23 as bare numbers and counts up from 21, so these three must
    // stay consecutive and change together with it.
    static constexpr int ITEM_IDX_BOOSTER_PACK_FIRE_BOMB = 21;
    static constexpr int ITEM_IDX_BOOSTER_PACK_TV = 22;
    static constexpr int ITEM_IDX_BOOSTER_PACK_PLANE = 23;
    static constexpr int ITEM_IDX_FIVE_MOVE = 41;
    static constexpr int ITEM_IDX_LIFE = 51;
    static constexpr int ITEM_IDX_UNLIMITED_LIFE = 52;
    static constexpr int ITEM_IDX_JEWEL = 61;
    static constexpr int ITEM_IDX_COIN = 62;
    static constexpr int ITEM_IDX_PREMINUM_PROP = 71;
};

}  // namespace Brimlet
