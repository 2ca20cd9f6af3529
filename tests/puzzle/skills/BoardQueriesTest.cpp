#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzle/engine/BoardCellCalculator.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/ColorBombUtil.h"
#include "puzzle/skills/SkillTestSupport.h"

namespace {

class BoardQueriesTest : public skilltest::SkillFixture {
protected:
    /// "(col,row)" of each block's cell, in list order.
    static std::string Cells(const std::vector<BlockBase*>& blocks) {
        std::string out;
        for (const BlockBase* b : blocks) out += "(" + std::to_string(b->boardcell->Col()) + "," + std::to_string(b->boardcell->Row()) + ")";
        return out;
    }
    static std::string At(const BoardCell* cell) {
        return cell ? "(" + std::to_string(cell->Col()) + "," + std::to_string(cell->Row()) + ")" : "none";
    }
    /// The cell values of the lower-left corner, top row first.
    std::string Values(int cols, int rows) const {
        std::string out;
        for (int r = rows - 1; r >= 0; --r)
            for (int c = 0; c < cols; ++c) out += std::to_string(Cell(c, r)->CellValue()) + (c + 1 < cols ? " " : r ? "/" : "");
        return out;
    }
};

// Bring-down on the left column, a plain block under ice, a shield, a box, a wood block, an
// empty carpet and a wanted colour.
const std::vector<std::string> kMixed = {"F2V", "1iS", "XDC"};

}  // namespace

TEST_F(BoardQueriesTest, ListsKeepTheScanOrderFromTheBottomRow) {
    Draw({"3V12", "1122"});
    EXPECT_EQ(Cells(board->GetBlocksByColor(1)), "(0,0)(1,0)(2,1)");
    EXPECT_EQ(Cells(board->GetBlocksByType(E_Blocktype::NORMAL)), "(0,0)(1,0)(2,0)(3,0)(0,1)(2,1)(3,1)");
    EXPECT_EQ(Cells(board->GetSpecialBlocks()), "(1,1)");
    // Colours 1 and 2 have three plain blocks each: the colour met later wins.
    EXPECT_EQ(Cells(board->GetNumerousColoredNormalBlocks()), "(2,0)(3,0)(3,1)");
    TearDownBoard();

    Draw(kMixed);
    EXPECT_EQ(Cells(board->GetNormalBlocksWithNoObstacle()), "(0,1)(1,2)");
    EXPECT_EQ(Cells(board->GetNormalBlocksMatchable()).find("(2,1)"), std::string::npos);
    EXPECT_EQ(board->GetTileLayeredByType(E_TileLayeredType::CARPET).size(), 1u);
    EXPECT_EQ(board->GetTilesByType(E_Tiletype::NORMAL).size(), 9u);
    TearDownBoard();

    Draw({"VX", "S#"});
    EXPECT_TRUE(board->GetNumerousColoredNormalBlocks().empty());
}

TEST_F(BoardQueriesTest, CellValuesAddKindLayerTileGoalAndTheBonusBelowABringDownPiece) {
    auto wanted = std::make_shared<CollectData>();
    wanted->ParseData("BA.C2:20");
    GameState::Instance()->collectTargets = {wanted};
    Draw(kMixed);
    BoardUtil::UpdateAllCellValue(*board);
    // Bring-down -20, wanted plain 2 + 20, line piece 1; plain 2 + 10 below the bring-down,
    // plain under ice 2 + 15, shield 25; box 25 - 1 + 10, wood 25 - 1, covered carpet -1.
    EXPECT_EQ(Values(3, 3), "-20 22 1/12 17 25/34 24 -1");
    EXPECT_TRUE(BoardUtil::IsBringDownBottomBlock(Cell(0, 0)));
    EXPECT_FALSE(BoardUtil::IsBringDownBottomBlock(Cell(1, 0)));
    EXPECT_EQ(BoardCellCalculator::CalcBlockScoreWithNeighbour(Cell(2, 2)), 2 + 25 + (2 + 15));
    EXPECT_EQ(BoardCellCalculator::CalcBlockMatchScoreInOrder(E_MATCHTYPE::NROMAL_PLANE), 20);
    EXPECT_EQ(BoardCellCalculator::CalcBlockMatchScoreInOrder(E_MATCHTYPE::SINGLE_SPECIAL), 0);
    EXPECT_EQ(BoardCellCalculator::GetBlockTypeScore(E_Blocktype::GAMCHO, 1), 0);
    EXPECT_FALSE(problems().empty());
}

TEST_F(BoardQueriesTest, ABoomerangAvoidsItsFormerCellAndCellsWhoseHealthIsTakenByOthers) {
    Draw(kMixed);
    EXPECT_EQ(At(BoardUtil::GetBoomerangTarget(*board, nullptr, false)), "(0,0)");
    EXPECT_EQ(At(BoardUtil::GetBoomerangTarget(*board, Cell(0, 0), false)), "(2,1)");
    EXPECT_TRUE(Cell(2, 1)->SetBoomerangTarget());
    EXPECT_EQ(At(BoardUtil::GetBoomerangTarget(*board, Cell(0, 0), false)), "(1,0)");
    Cell(2, 1)->ReleaseTargeting();
    EXPECT_EQ(At(BoardUtil::GetBoomerangTarget(*board, Cell(0, 0), false)), "(2,1)");
}

TEST_F(BoardQueriesTest, LineAndBombTargetsRankLinesAndAreas) {
    Draw({"121", "212", "121"});
    // Every column sums alike: a random one, and in it the first cell from the bottom.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(BoardUtil::GetBoomerangTargetByLine(*board, E_Blocktype::VERTICAL, false)->Row(), 0);
    // The middle of the square has the most around it.
    EXPECT_EQ(At(BoardUtil::GetBoomerangTargetForBomb(*board, E_Blocktype::BOMB, false)), "(1,1)");
    EXPECT_EQ(At(board->GetBestCellForBomb()), "(1,1)");
    EXPECT_EQ(Cell(1, 1)->GetTotalValueOfTotal(), 2 + 4 * 12 + 4 * 8);
    TearDownBoard();

    Draw(kMixed);
    BoardUtil::UpdateAllCellValue(*board);
    // Rows sum 3, 54 and 57; in the bottom row the box is worth most.
    EXPECT_EQ(At(board->GetBestLine(false)), "(0,0)");
    EXPECT_EQ(At(board->GetBestCellByValue({13, 1, 200})), "(1,0)");
    Cell(0, 0)->SetOwned();
    EXPECT_EQ(BoardUtil::DoubleCheckOwned(Cell(0, 0)), nullptr);
    EXPECT_EQ(BoardUtil::DoubleCheckOwned(Cell(1, 0)), Cell(1, 0));
    Cell(0, 0)->SetDeOwned();
}

TEST_F(BoardQueriesTest, ThePatternExaminerPacksTheColoursPiecesIntoShapes) {
    Draw({"23232", "11111", "23232"});
    ColorBombUtil* examiner = ColorBombUtil::Instance();
    // Five in a row: no seven-cell shape, then the five-by-one (5) beats a four-by-one (1).
    EXPECT_EQ(examiner->ExamineArea(*board, Cell(0, 0), 5, 3, 1), 5);
    EXPECT_EQ(examiner->bestCount(), 1);
    EXPECT_EQ(examiner->validPatterns()[0].pivot, 5);
    TearDownBoard();

    Draw({"2313", "3113", "2112"});
    EXPECT_EQ(examiner->ExamineArea(*board, Cell(0, 0), 4, 3, 1), 1);
    EXPECT_EQ(examiner->ExamineArea(*board, Cell(0, 0), 4, 3, 6), 0);
}
