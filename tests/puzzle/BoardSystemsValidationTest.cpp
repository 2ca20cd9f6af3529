// Positions of belts, generators and gold bars outside the board are refused by the level checks
// and, reaching the board anyway, build nothing instead of being followed off the grid.
#include <gtest/gtest.h>

#include "BoardSystemsTestSupport.h"
#include "puzzle/engine/LevelRecordValidator.h"
#include "puzzle/pieces/BeltSystem.h"
#include "puzzle/pieces/GeneratorSystem.h"
#include "puzzle/pieces/GoldBarMission.h"

// Feeds belts, generators and gold bars that do not fit the board first to the level checks and
// then straight to the board. Positions are written as column.row with row 0 at the top, so the
// valid ones run from 0.0 to 11.8. The checks must answer with a reason, while the board must log
// the problem, build no system and go on ticking.
TEST(BoardSystemsValidationTest, PositionsOffTheBoardAreRefused) {
    struct Case {
        const char* name;
        const char* system;
        const char* mission;
        const char* reason;
    } cases[] = {
        {"belt start in column 12", "B=12.0:L", "", "no start cell"},
        {"belt start in row 9", "B=0.9:R", "", "no start cell"},
        {"belt stepping off the bottom", "B=0.8:RD", "", "leaves the board"},
        {"belt stepping off the top", "B=3.0:U", "", "leaves the board"},
        {"generator in column 12", "G=12.0:BE,1,100", "", "no cell"},
        {"generator in row -1", "G=4.-1:BE,1,100", "", "no cell"},
        {"gold bar wider than the board", "", "C=10.0:3:1", "leaves the board"},
        {"gold bar deeper than the board", "", "C=0.7:1:3", "leaves the board"},
        {"gold bar of a huge size", "", "C=1.1:2147483647:1", "leaves the board"},
        {"gold bar of a huge height", "", "C=1.1:1:2147483647", "leaves the board"},
        {"gold-bar pivot off the board", "", "C=0.9:1:1", "not a cell"},
    };
    // The two huge sizes are the largest 32-bit int, so adding the pivot to one in that type would
    // overflow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fills one of the two strings, and an empty system string selects the mission
        // check.
        const std::string reason = *c.system ? LevelRecordValidator::ValidateSystemString(c.system)
                                             : LevelRecordValidator::ValidateMissionString(c.mission);
        // An accepted string gives an empty reason, in which no text is found, so a wrongly
        // accepted position fails here.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    // The largest that fit are taken.
    EXPECT_EQ(LevelRecordValidator::ValidateMissionString("C=9.6:3:3"), "");
    // Eight steps up from row 8 end in row 0, and eight down from row 0 end in row 8; a ninth
    // would leave the board.
    EXPECT_EQ(LevelRecordValidator::ValidateSystemString("B=11.8:UUUUUUUU-0.0:DDDDDDDD^G=11.0:BE,1,100"), "");
}

class BoardSystemsRefusalTest : public systemtest::BoardSystemsFixture {};

TEST_F(BoardSystemsRefusalTest, ARefusedStringBuildsNothingAndTheBoardStillPlays) {
    struct Case {
        const char* name;
        const char* system;
        const char* mission;
    } cases[] = {
        {"a belt off the board", "B=0.8:RD", ""},
        {"a generator off the board", "G=12.0:BE,1,100", ""},
        {"a gold bar off the board", "", "C=2.8:1:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The problems add up over the cases, so the count taken here points to the first message
        // of this one.
        const std::size_t logged = problems().size();
        BuildWith(Plain(3, 3), c.system, c.mission);
        EXPECT_EQ(board->_sysBelt, nullptr);
        EXPECT_EQ(board->_sysGenerator, nullptr);
        EXPECT_EQ(board->_missionGoldBar, nullptr);
        ASSERT_GT(problems().size(), logged);
        EXPECT_NE(problems()[logged].find("left out"), std::string::npos) << problems()[logged];
        for (int i = 0; i < 5; ++i) Tick();
        EXPECT_NE(Cell(1, 1)->block, nullptr);
        // Each case builds its own board, so the last one is taken down within the loop.
        TearDownBoard();
    }
}
