// Level data made from a record: drop weights, bring-down values and permissions.
#include <gtest/gtest.h>

#include "puzzle/engine/GameLevelData.h"

namespace {

// Items and boosters are bit masks, one bit per index, and their default of 0 grants nothing.
GameLevelData Make(const std::string& drop, int items = 0, int boosters = 0) {
    Brimlet::PacketGameInfo record;
    record.gid = 3;
    record.move_cnt = 25;
    record.drop_data = drop;
    record.items = items;
    record.boosters = boosters;
    return GameLevelData(record, Enum_LevelType::Special);
}

TEST(GameLevelDataTest, DropWeights) {
    const GameLevelData defaults;
    EXPECT_EQ(defaults.droptotal, 60);
    EXPECT_EQ(defaults.drop_cumulative[5], 60);

    // The zero weight drops colour 6 from the list, and the running sum stays at 50 in its last
    // two places.
    GameLevelData five = Make("10,10,10,10,10,0");
    EXPECT_EQ(five.droptotal, 50);
    EXPECT_EQ(five.drop_colors, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(five.bringdown_max, 0);
    EXPECT_EQ(five.bringdown_prob, 0);
    EXPECT_EQ(five.drop_cumulative, (std::array<int, 6>{10, 20, 30, 40, 50, 50}));
    EXPECT_EQ(five.level_type, Enum_LevelType::Special);
    EXPECT_EQ(five.move, 25);

    // The seventh and eighth numbers are the bring-down maximum and probability; they stay out of
    // the total, which is 6 times 5.
    GameLevelData bring = Make("5,5,5,5,5,5,3,20");
    EXPECT_EQ(bring.bringdown_max, 3);
    EXPECT_EQ(bring.bringdown_prob, 20);
    EXPECT_EQ(bring.droptotal, 30);
}

TEST(GameLevelDataTest, Permissions) {
    // Items have bits 0 and 2 set, so index 34 wraps to 2 and is granted. Boosters have only bit
    // 1.
    const GameLevelData level = Make("10,10,10,10,10,10", 0b101, 0b010);
    EXPECT_TRUE(level.hasIngameItemPermission(0));
    EXPECT_FALSE(level.hasIngameItemPermission(1));
    EXPECT_TRUE(level.hasIngameItemPermission(34));  // taken modulo 32
    EXPECT_TRUE(level.CheckBoosterItemPermission(1));
    EXPECT_FALSE(level.CheckBoosterItemPermission(0));
    EXPECT_FALSE(level.CheckBoosterItemPermission(40));
}

}  // namespace
