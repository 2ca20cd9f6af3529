// The move balance, as a table of runs of clears and failures.
#include <gtest/gtest.h>

#include "puzzle/engine/GamePlayBalance.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/engine/IngameUtility.h"

namespace {

// Clear and Fail steps leave level and expected at 0, as the loop reads them only for a Start.
struct Play {
    enum Kind { Clear, Fail, Start } kind;
    int level = 0;
    int expected = 0;  // the balance at a Start
};

struct Case {
    const char* name;
    const char* conditions;
    std::vector<Play> plays;
};

// A success value is taken off the moves and a failure value is added. Three clears with
// conditions 0,0,1,2 pick index 3 and give -2; ten clears stay on that last entry. In the failure
// case two clears store -2 at level 10, and one failure then adds 3, giving 1. In the lower level
// case level 12 stores -2, and after a third clear level 3 still gets -2, not -3.
TEST(GamePlayBalanceTest, RunsOfClearsAndFailures) {
    const Case cases[] = {
        {"no conditions", R"({"success":[],"fail":[]})", {{Play::Clear}, {Play::Start, 5, 0}}},
        {"three clears before level 20",
         R"({"success":[{"start_level":1,"conditions":[0,0,1,2]}],"fail":[]})",
         {{Play::Clear}, {Play::Clear}, {Play::Clear}, {Play::Start, 20, -2}}},
        {"ten clears take the last entry",
         R"({"success":[{"start_level":1,"conditions":[0,0,1,2]}],"fail":[]})",
         {{Play::Clear}, {Play::Clear}, {Play::Clear}, {Play::Clear}, {Play::Clear}, {Play::Clear}, {Play::Clear},
          {Play::Clear}, {Play::Clear}, {Play::Clear}, {Play::Start, 20, -2}}},
        {"a failure keeps the first success value and adds the failure value",
         R"({"success":[{"start_level":1,"conditions":[0,1,2]}],"fail":[{"start_level":1,"conditions":[0,3,4]}]})",
         {{Play::Clear}, {Play::Clear}, {Play::Start, 10, -2}, {Play::Fail}, {Play::Start, 10, 1}}},
        {"a failure condition does not apply at its own start level",
         R"({"success":[],"fail":[{"start_level":30,"conditions":[0,5]}]})",
         {{Play::Fail}, {Play::Start, 30, 0}, {Play::Start, 31, 5}}},
        {"a lower level gets the value stored last",
         R"({"success":[{"start_level":1,"conditions":[0,1,2,3]}],"fail":[]})",
         {{Play::Clear}, {Play::Clear}, {Play::Start, 12, -2}, {Play::Clear}, {Play::Start, 3, -2}}},
        {"no clears leave the stored value and give 0",
         R"({"success":[{"start_level":5,"conditions":[0,4]}],"fail":[]})",
         {{Play::Clear}, {Play::Start, 4, 0}, {Play::Start, 6, -4}, {Play::Fail}, {Play::Start, 7, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance keeps its runs and stored value in static state, so without this reset one
        // case would carry over into the next.
        GamePlayBalance::ResetForNewRun();
        const SPEC_GamePlayConditions conditions = SPEC_GamePlayConditions::FromJsonText(c.conditions);
        for (const Play& play : c.plays) {
            if (play.kind == Play::Clear) GamePlayBalance::LevelClear();
            if (play.kind == Play::Fail) GamePlayBalance::LevelFailed();
            if (play.kind == Play::Start) {
                EXPECT_EQ(GamePlayBalance::GetMoveBalanceValue(play.level, &conditions), play.expected) << play.level;
            }
        }
    }
    // Null conditions give 0 whatever the runs above have left behind.
    EXPECT_EQ(GamePlayBalance::GetMoveBalanceValue(5, nullptr), 0);
    GamePlayBalance::ResetForNewRun();
}

TEST(GamePlayBalanceTest, BadConditionsAreSkipped) {
    // An entry with a bad start level is dropped while the valid one after it is kept. A list that
    // is not an array, or text that is not JSON, gives an empty result instead of an error.
    const auto conditions = SPEC_GamePlayConditions::FromJsonText(
        R"({"success":[{"start_level":"x","conditions":[1]},{"start_level":2,"conditions":[0,1]}],"fail":7})");
    ASSERT_EQ(conditions.success.size(), 1u);
    EXPECT_EQ(conditions.success[0].StartLevel, 2);
    EXPECT_TRUE(conditions.fail.empty());
    EXPECT_TRUE(SPEC_GamePlayConditions::FromJsonText("not json").empty());
}

TEST(GamePlayBalanceTest, TuningDefaultsAndGeometry) {
    // Settings are shared between tests, so they are released first to read the defaults. The
    // second release shows that a changed value, 42, goes back to 500.
    IngameSettings::Release();
    EXPECT_EQ(IngameSettings::DROP_LOOKAHEAD_DEPTH(), 9);
    EXPECT_FLOAT_EQ(IngameSettings::DROP_MAXVELOCITY(), 3000.0f);
    EXPECT_FLOAT_EQ(IngameSettings::POP_DELAY_TIME(), 0.2f);
    EXPECT_FLOAT_EQ(IngameSettings::ITEM_COMBINE_DELAY(), 1.0f);
    IngameSettings::SetBELT_VELOCITY(42.0f);
    EXPECT_FLOAT_EQ(IngameSettings::BELT_VELOCITY(), 42.0f);
    IngameSettings::Release();
    EXPECT_FLOAT_EQ(IngameSettings::BELT_VELOCITY(), 500.0f);

    // Only the row is mirrored: row 0 becomes row 8 and column 3 stays.
    EXPECT_EQ(IngameUtility::ReverseYBoardCoordinate(3, 0), (Vector2Int{3, 8}));
    // At 0.5 a cubic curve weighs its four points 1, 3, 3 and 1 eighths, so x is (300 + 100) / 8 =
    // 50 and y is (300 + 300) / 8 = 75. Depth is not blended, which would give 5.5, but taken from
    // the last point.
    const rt::Vec3 mid = IngameUtility::GetInterpolatedPointDegree3({0, 0, 5}, {0, 100, 5}, {100, 100, 5}, {100, 0, 9}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 50.0f);
    EXPECT_FLOAT_EQ(mid.y, 75.0f);
    EXPECT_FLOAT_EQ(mid.z, 9.0f);
}

}  // namespace
