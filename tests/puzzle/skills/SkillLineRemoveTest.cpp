#include "puzzle/skills/SkillLineRemove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/SkillDoubleFourByOne.h"
#include "puzzle/skills/SkillTestSupport.h"

namespace {

class SkillLineRemoveTest : public skilltest::SkillFixture {
protected:
    /// The special piece at the cell pops by itself, which fires its skill through the board.
    BoardCell* Fire(int col, int row) {
        BoardCell* cell = Cell(col, row);
        cell->block->SetPopByUser();
        return cell;
    }

    /// 'c' where the cell's tile is carpeted, '.' elsewhere on the board.
    std::string Carpets(int cols, int rows) const {
        return Picture(cols, rows, [](const BoardCell& c) { return c.tile && c.tile->IsCarpeted() ? 'c' : '.'; });
    }
};

}  // namespace

// 26 units a step from the cell's centre: the point enters the next cell once it has gone more
// than 50 units, each further one 100 units later; it is done once it leaves the grid of 12 × 9
// cells, used or not.
TEST_F(SkillLineRemoveTest, LinePiecesSweepTheirLinesCellByCellUntilThePointLeavesTheGrid) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int col, row, steps;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {"vertical in a column", {"1", "2", "3", "V", "1", "2", "3"}, 0, 3, 22,
         "2:(0,2)(0,4) 6:(0,1)(0,5) 10:(0,0)(0,6) 14:-1 22:-1"},
        {"horizontal near the left edge", {"1H231"}, 1, 0, 41, "2:(0,0)(2,0) 6:(3,0)-1 10:(4,0) 41:-1"},
        {"vertical on the top row of the grid", {"V", "1", "2", "3", "1", "2", "3", "1", "2"}, 0, 8, 34,
         "2:(0,7)-1 6:(0,6) 10:(0,5) 14:(0,4) 18:(0,3) 22:(0,2) 26:(0,1) 29:(0,0) 33:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.rows);
        BoardCell* origin = Fire(c.col, c.row);
        EXPECT_EQ(Trace(c.steps, origin), c.trace);
        EXPECT_TRUE(skills().IsStable());
        TearDownBoard();
    }
}

TEST_F(SkillLineRemoveTest, ABareShieldStopsTheSweepOnceHitWhileAShieldUnderIceLetsItPass) {
    Draw({"1", "1", "S", "V", "I", "1", "2"});
    const BlockBase* sheltered = Cell(0, 5)->block;
    BoardCell* origin = Fire(0, 3);
    // North stops at the shield (row 4); south breaks the ice (row 2) and goes on.
    EXPECT_EQ(Trace(12, origin), "2:(0,2)(0,4)-1 6:(0,1) 10:(0,0)");
    EXPECT_EQ(sheltered->health, 1);
    EXPECT_NE(sheltered->GetState(), E_BlockState::POPPING);
    ASSERT_NE(Cell(0, 2)->block, nullptr);
    EXPECT_EQ(Cell(0, 2)->block->type, E_Blocktype::SHIELD);
}

TEST_F(SkillLineRemoveTest, ADelayHoldsThePointAndIgnoringTheOriginLeavesItsPiece) {
    Draw({"123"});
    skills().AddLineRemoveSkill(board.get(), Cell(0, 0), E_SkillLDirection::EAST, false, 0, 0.3f, true, false, false);
    // 0.3 s less fifteen single-precision steps of 0.02 s leaves a trace above 0, so the point
    // first moves in update 17: the origin, ignored, then the cells east 1 and 5 updates later.
    EXPECT_EQ(Trace(22), "18:(1,0) 22:(2,0)");
    EXPECT_EQ(Cell(0, 0)->block->GetState(), E_BlockState::STABLE);
}

TEST_F(SkillLineRemoveTest, CarpetIsCarriedFromACarpetedCellAndDroppedAtAWoodBlock) {
    Draw({"23c23D23c2"});
    skills().AddLineRemoveSkill(board.get(), Cell(0, 0), E_SkillLDirection::EAST, false, 0, 0, false, false, false);
    Trace(45);
    // Carpet follows from the cell after a carpeted one; the wood block drops it until the next
    // carpeted cell.
    EXPECT_EQ(Carpets(10, 1), "..ccc...cc");
}

TEST_F(SkillLineRemoveTest, ALinePieceFiredFromACarpetLaysCarpetAllAlongItsLine) {
    Draw({"C23", "2V3", "312"});
    Cell(1, 1)->tile->SetCarpet();
    Fire(1, 1);
    Trace(30);
    EXPECT_EQ(Carpets(3, 3), "cc./.c./.c.");
}

TEST_F(SkillLineRemoveTest, TwoSwappedLinePiecesSlideTogetherThenFireACrossFromTheTargetCell) {
    for (const char* pair : {"VV", "VH"}) {
        SCOPED_TRACE(pair);
        Draw({"12312", std::string("45") + pair + "4", "12312"});
        std::weak_ptr<BlockBase> master = WeakBlock(Cell(2, 1)->block);
        std::weak_ptr<BlockBase> slave = WeakBlock(Cell(3, 1)->block);
        ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(2, 1), Cell(3, 1)));
        // The slide of 0.1 s takes five frames; the next update starts the effect and the one
        // after fires the lines and collects the slave.
        int step = 0;
        while (skills().skills().size() == 1 && step < 20) ++step, Step();
        EXPECT_EQ(step, 6);
        ASSERT_EQ(skills().skills().size(), 5u);
        std::string lines;
        for (std::size_t i = 1; i < 5; ++i) {
            auto* line = dynamic_cast<SkillLineRemove*>(skills().skills()[i].get());
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->origin(), Cell(3, 1));
            lines += "SNEW"[static_cast<int>(line->direction())];
        }
        EXPECT_EQ(lines, "NSWE");
        EXPECT_EQ(master.lock()->x(), Cell(3, 1)->displayX);
        EXPECT_FALSE(master.lock()->visible());
        EXPECT_NE(Cell(3, 1)->block, slave.lock().get());
        for (int i = 0; i < 60; ++i) Step();
        EXPECT_TRUE(skills().IsStable());
        EXPECT_TRUE(master.expired());
        EXPECT_TRUE(slave.expired());
        TearDownBoard();
    }
}
