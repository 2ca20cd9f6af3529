#include "puzzle/skills/SkillWildCombination.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/skills/SkillDoubleWildCombination.h"
#include "puzzle/skills/SkillTestSupport.h"

namespace {

class SkillWildCombinationTest : public skilltest::SkillFixture {
protected:
    static char Kind(const BoardCell& cell) {
        if (!cell.block) return '.';
        switch (cell.block->type) {
            case E_Blocktype::HORIZONTAL: return 'H';
            case E_Blocktype::VERTICAL: return 'V';
            case E_Blocktype::BOMB: return 'B';
            case E_Blocktype::RAINBOW: return 'W';
            default: return static_cast<char>('0' + cell.block->color);
        }
    }
};

// Colour 1 is the most common; in corner order (x - y) its pieces stand at (0,2), (2,2), (1,0),
// (4,2), (3,0).
const std::vector<std::string> kWildBoard = {"12131", "2WX23", "31213"};

}  // namespace

TEST_F(SkillWildCombinationTest, ARainbowWithALinePieceTurnsTheCommonestColourIntoAlternatingLinesThenPopsAllLines) {
    std::vector<std::string> rows = kWildBoard;
    rows[1][2] = 'H';
    Draw(rows);
    ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(1, 1), Cell(2, 1)));
    auto* wild = dynamic_cast<SkillWildCombination*>(skills().skills().front().get());
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(wild->animationPrefix(), "WILDPOP_");
    for (int i = 0; i < 70; ++i) {
        Step();
        EXPECT_FALSE(skills().IsStableToMove());
    }
    EXPECT_EQ(Picture(5, 3, Kind), "H2V3V/2WH23/3H2H3");
    int step = 0;
    while (!skills().IsStable() && step < 1000) Step(), ++step;
    EXPECT_TRUE(skills().IsStable());
    EXPECT_EQ(Picture(5, 3, Kind).find_first_of("HVW"), std::string::npos);
}

TEST_F(SkillWildCombinationTest, ARainbowWithABombTurnsTheCommonestColourIntoBombs) {
    std::vector<std::string> rows = kWildBoard;
    rows[1][2] = 'B';
    rows[0][0] = 'l';  // a colour-1 piece under slime is never thrown at
    Draw(rows);
    ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(2, 1), Cell(1, 1)));
    for (int i = 0; i < 70; ++i) Step();
    EXPECT_EQ(Picture(5, 3, Kind), "12B3B/2WB23/3B2B3");
}

TEST_F(SkillWildCombinationTest, TwoRainbowsPopEveryPieceNearestFirstAndEndOnceTheCircleCoversTheGrid) {
    Draw({"12WW21"});
    ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(2, 0), Cell(3, 0)));
    EXPECT_FALSE(skills().IsStableToMove());
    // The circle grows 24 units a step from between the rainbows, from the step after their
    // animation is over: 168 units pass the cells 150 away, 264 those 250 away; once it covers
    // the whole grid the rainbows go, and the skill the step after.
    EXPECT_EQ(Trace(60), "8:(1,0)(4,0) 12:(0,0)(5,0) 50:(2,0)(3,0) 51:-1");
    EXPECT_TRUE(skills().IsStableToMove());
}
