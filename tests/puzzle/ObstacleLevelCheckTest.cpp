// The level checks of the parameters the obstacle kinds read.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ObstacleTestSupport.h"
#include "puzzle/engine/LevelRecordValidator.h"

TEST(ObstacleLevelCheckTest, LevelsBelowOneAndColoursAboveSixAreRefusedWhereTheKindReadsThem) {
    struct Case {
        const char* entry;
        const char* refusal;  // a part of the reason, or "" when the board is valid
    };
    const std::vector<Case> cases = {
        {"TA:BG.L0", "level below 1"}, {"TA:BI.L0", "level below 1"}, {"TA:BJ.L0", "level below 1"},
        {"TA:BK.L0", "level below 1"}, {"TA:BM.L0", "level below 1"}, {"TA:BN.L0", "level below 1"},
        {"TA:BA.C7", "colour above 6"}, {"TA:BF.C9", "colour above 6"}, {"TA:BL.C8.S1", "colour above 6"},
        // Kinds that never lose a level, a gamcho's group, and left-out values are fine.
        {"TA:BF.L0", ""}, {"TA:BL.L0", ""}, {"TA:BN.C9", ""}, {"TA:BG.C9.L2", ""}, {"TA:BM", ""}, {"TA:BA.C6", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string reason = LevelRecordValidator::ValidateBoardString(obstacletest::Entries({{0, 0, c.entry}}));
        if (*c.refusal == 0)
            EXPECT_EQ(reason, "");
        else
            EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
    }
    // Preset drops are pieces too.
    EXPECT_NE(LevelRecordValidator::ValidateBoardString(obstacletest::Entries({{0, 8, "TA.S1"}}) + "^0:BA.C8").find("preset"),
              std::string::npos);
}

TEST(ObstacleLevelCheckTest, BigPlatesWhoseAreasShareACellAreRefused) {
    struct Case {
        std::vector<std::tuple<int, int, std::string>> plates;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {{{0, 1, "TA:BM"}, {1, 0, "TA:BM"}}, "cell 17 (column 1, row 0): the big plates of cells 7 and 17 overlap"},
        {{{0, 1, "TA:BM"}, {0, 2, "TA:BM.L3"}}, "overlap"},
        {{{0, 1, "TA:BM"}, {1, 2, "TA:BM"}}, "overlap"},
        // Side by side, one above the other, and a lone plate at the board's edge.
        {{{0, 1, "TA:BM"}, {2, 1, "TA:BM"}}, ""},
        {{{0, 1, "TA:BM"}, {0, 3, "TA:BM"}}, ""},
        {{{11, 0, "TA:BM"}}, ""},
    };
    for (const Case& c : cases) {
        const std::string reason = LevelRecordValidator::ValidateBoardString(obstacletest::Entries(c.plates));
        SCOPED_TRACE(reason);
        if (*c.refusal == 0)
            EXPECT_EQ(reason, "");
        else
            EXPECT_NE(reason.find(c.refusal), std::string::npos);
    }
}
