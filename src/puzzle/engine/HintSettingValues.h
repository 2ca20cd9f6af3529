// The fixed scores by which the hints rank moves and the board values its cells.
#pragma once

// Pure compile-time integers, with no state and nothing to construct. Within the match scores,
// NORMAL_WILD at 35 stands just above COMBINATION_DOUBLEWILD at 34, and plain NORMAL is lowest at
// 1, so changing one value can reorder its neighbours. Negative scores such as -20 lower a sum
// they are added to.
struct HintSettingValues {
    static constexpr int BlockTypeScore_Empty = 0;
    static constexpr int BlockTypeScore_BRINGDOWN = -20;
    static constexpr int BlockTypeScore_BRINGDOWN_BOTTOM = 10;
    static constexpr int BlockTypeScore_BUBBLE = 30;
    static constexpr int BlockTypeScore_BOX = 25;
    // This and the next two follow BlockTypeScore_BOX, so changing its 25 moves all four together.
    static constexpr int BlockTypeScore_JACKINTHEBOX = BlockTypeScore_BOX;
    static constexpr int BlockTypeScore_BIGPLATE = BlockTypeScore_BOX;
    static constexpr int BlockTypeScore_SHIELD = BlockTypeScore_BOX;
    static constexpr int BlockTypeScore_NORMAL = 2;
    static constexpr int BlockTypeScore_ITEM = 1;
    static constexpr int TileLayered_GRASS = 30;
    static constexpr int TileLayered_CARPET_COVERED = -1;
    static constexpr int BlockLayered_Default = 15;
    static constexpr int GOAL_BLOCK = 20;
    static constexpr int Carpetable_Score = 30;
    static constexpr int COMBINATION_DOUBLEWILD = 34;
    static constexpr int COMBINATION_WILD_BOMB = 29;
    static constexpr int COMBINATION_DOUBLEBOMB = 28;
    static constexpr int COMBINATION_WILD_NORMAL = 5;
    static constexpr int NORMAL_WILD = 35;
    static constexpr int NORMAL_BOMB = 30;
    static constexpr int NORMAL_LINE = 25;
    static constexpr int NORMAL_PLANE = 20;
    static constexpr int NORMAL = 1;
};
