// Belts: the pieces drawn along the path at the right angles, closed and open paths, and the
// advance that play never calls.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardSystemsTestSupport.h"
#include "puzzle/pieces/BeltSystem.h"

class BeltTest : public systemtest::BoardSystemsFixture {
protected:
    const Belt& OnlyBelt() const { return *board->_sysBelt->belts().front(); }

    static float AngleOf(const rt::GameObject* go) {
        // The rotation about the view axis, in degrees from −180 to 180.
        const rt::Vec3 e = go->transform()->localRotation().EulerAngles();
        float z = std::fmod(e.z + 540.0f, 360.0f) - 180.0f;
        return std::fabs(z + 180.0f) < 0.01f ? 180.0f : z;
    }
};

TEST_F(BeltTest, AClosedLoopDrawsEachTurnAndJoinsAtItsFirstCell) {
    // Column 0 of the top row, right, right, down, down, left, left, up, up.
    BuildWith(Plain(3, 9), "B=0.0:RRDDLLUU");
    const Belt& belt = OnlyBelt();
    EXPECT_TRUE(belt.isClosed());
    ASSERT_EQ(belt.cells().size(), 8u);
    EXPECT_EQ(belt.cells().front(), Cell(0, 8));
    EXPECT_EQ(belt.cells()[2], Cell(2, 8));
    EXPECT_EQ(belt.cells()[4], Cell(2, 6));
    EXPECT_EQ(belt.cells().back(), Cell(0, 7));
    struct Piece {
        int col, row;
        const char* name;
        float angle;
    } want[] = {
        {0, 8, "BELT_BODY", 0},     {1, 8, "BELT_BODY", 0},    {2, 8, "BELT_CORNER", 0},  {2, 7, "BELT_BODY", -90},
        {2, 6, "BELT_CORNER", -90}, {1, 6, "BELT_BODY", 180},  {0, 6, "BELT_CORNER", 180}, {0, 7, "BELT_BODY", 90},
        {0, 8, "BELT_CORNER", 90},
    };
    ASSERT_EQ(belt.skins().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const rt::GameObject* go = belt.skins()[i].Get();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), want[i].name);
        EXPECT_NEAR(AngleOf(go), want[i].angle, 0.01f);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, Cell(want[i].col, want[i].row)->displayX);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, Cell(want[i].col, want[i].row)->displayY);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().z, -1);
    }
    // The body drawn first on the first cell gives way to the corner that closes the loop.
    EXPECT_FALSE(belt.skins().front()->activeSelf());
    EXPECT_TRUE(belt.skins().back()->activeSelf());
}

TEST_F(BeltTest, TheAnglesOfEveryPair) {
    struct Case {
        const char* pair;
        float angle;
    } cases[] = {{"RR", 0},  {"RD", 0},  {"UL", 0},    {"UU", 90},   {"UR", 90},   {"LD", 90},
                 {"DD", -90}, {"DL", -90}, {"RU", -90}, {"LL", -180}, {"DR", -180}, {"LU", -180},
                 {"RL", 0},  {"XX", 0}};
    for (const Case& c : cases) EXPECT_EQ(Belt::AngleOf(c.pair[0], c.pair[1]), c.angle) << c.pair;
}

TEST_F(BeltTest, AnOpenBeltWarpsInFromOneCellBeforeItsStart) {
    // Column 0 of the fourth row from the top, three steps right.
    BuildWith(Plain(4, 9), "B=0.3:RRR");
    const Belt& belt = OnlyBelt();
    EXPECT_FALSE(belt.isClosed());
    ASSERT_EQ(belt.cells().size(), 4u);
    EXPECT_EQ(belt.cells().front(), Cell(0, 5));
    EXPECT_EQ(belt.cells().back(), Cell(3, 5));
    EXPECT_FLOAT_EQ(belt.warpPosition().x, Cell(0, 5)->displayX - 100);
    EXPECT_FLOAT_EQ(belt.warpPosition().y, Cell(0, 5)->displayY);
    // One body per cell, the last one for the pair (last, last).
    ASSERT_EQ(belt.skins().size(), 4u);
    for (const auto& skin : belt.skins()) EXPECT_EQ(skin->name(), "BELT_BODY");
}

TEST_F(BeltTest, RunMovesEveryBlockOneCellForward) {
    BuildWith(Plain(3, 9), "B=0.0:RRDDLLUU-0.3:RR");
    const Belt& loop = *board->_sysBelt->belts()[0];
    const Belt& line = *board->_sysBelt->belts()[1];
    std::vector<BlockBase*> before, lineBefore;
    for (BoardCell* cell : loop.cells()) before.push_back(cell->block);
    for (BoardCell* cell : line.cells()) lineBefore.push_back(cell->block);
    board->_sysBelt->Run();
    // The loop turns by one cell; the open belt shifts and its last block comes in at the start.
    for (std::size_t j = 0; j < before.size(); ++j) {
        BoardCell* cell = loop.cells()[j];
        EXPECT_EQ(cell->block, before[(j + before.size() - 1) % before.size()]) << j;
        EXPECT_EQ(cell->block->boardcell, cell);
    }
    EXPECT_EQ(line.cells()[0]->block, lineBefore[2]);
    EXPECT_EQ(line.cells()[1]->block, lineBefore[0]);
    EXPECT_EQ(line.cells()[2]->block, lineBefore[1]);
    BlockBase* wrapped = lineBefore[2];
    EXPECT_FLOAT_EQ(wrapped->Alpha(), 0);
    EXPECT_FLOAT_EQ(wrapped->Scale(), 0);
    EXPECT_FLOAT_EQ(wrapped->x(), line.warpPosition().x);
    EXPECT_EQ(wrapped->GetMovingState(), E_BlockMovingState::CUSTOMTARGET);
    EXPECT_EQ(lineBefore[0]->GetMovingState(), E_BlockMovingState::CUSTOMTARGET);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(BeltTest, AnEmptyCellOnThePathLeavesTheNextOneEmptyAndReportsIt) {
    std::vector<std::string> rows = Plain(4, 1);
    rows[0][1] = '#';
    BuildWith(rows, "B=0.8:RRR");
    board->_sysBelt->Run();
    EXPECT_EQ(Cell(2, 0)->block, nullptr);
    ASSERT_EQ(board->emptyQueue().size(), 1u);
    EXPECT_EQ(board->emptyQueue().front(), Cell(2, 0));
}

TEST_F(BeltTest, ALevelWithoutBeltsHasNoBeltSystem) {
    BuildWith(Plain(3, 3), "G=0.6:BE,1,100");
    EXPECT_EQ(board->_sysBelt, nullptr);
    board->Destroy();
    EXPECT_EQ(board->_sysGenerator, nullptr);
}
