// The hint search: which move is shown (by rank, then the first found in the walk of the
// cells), moves that only special pieces make, a board without a move, and a search that is not
// repeated while the board stays as it was. Whether a move is left is answered without the
// search, which waits for the hint to show.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardTestSupport.h"
#include "puzzle/engine/HintModule.h"

using boardtest::BoardFixture;

class HintModuleTest : public BoardFixture {
protected:
    /// The cells of the shown move's blocks as they stand, "col,row" in the set's order (a
    /// swapped block is found on the cell it would leave).
    std::string Shown(const HintModule& hints) const {
        std::string out;
        for (BlockBase* block : hints.current()->_listBlocks)
            out += (out.empty() ? "" : " ") + std::to_string(block->boardcell->Col()) + "," +
                   std::to_string(block->boardcell->Row());
        return out;
    }
};

TEST_F(HintModuleTest, TheBestRankedMoveIsShown) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        E_MATCHTYPE rank;
        const char* blocks;
    } cases[] = {
        {"a plain three: the first found in the walk", {"1213", "3121"}, E_MATCHTYPE::NORMAL, "0,1 2,1 1,0"},
        {"a line of four beats a three", {"11213", "45126", "33243"}, E_MATCHTYPE::NORMAL_LINE, "1,2 0,2 3,2 2,1"},
        {"a rainbow and a bomb beat a plain three", {"1211", "WE45"}, E_MATCHTYPE::COMBINATION_WILD_BOMB, "0,0 1,0"},
        {"a lone special piece when nothing else moves", {"123", "4V5"}, E_MATCHTYPE::SINGLE_SPECIAL, "1,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        HintModule hints;
        ASSERT_TRUE(hints.SetHint(*board));
        EXPECT_EQ(hints.current()->matchType, c.rank);
        EXPECT_EQ(Shown(hints), c.blocks);
        TearDownBoard();
    }
}

TEST_F(HintModuleTest, NoMoveAndNoCell) {
    Build({"123", "456"});
    HintModule hints;
    EXPECT_FALSE(hints.SetHint(*board));
    EXPECT_EQ(hints.current(), nullptr);
    TearDownBoard();
    Build({"###"});
    EXPECT_TRUE(HintModule().GetHintSetList(*board).empty());
}

TEST_F(HintModuleTest, ASecondAskWithoutAChangeKeepsTheHintAndTheDelayShowsIt) {
    Build({"1213", "3121"});
    HintModule hints;
    ASSERT_TRUE(hints.SetHint(*board));
    const HintSet* first = hints.current();
    EXPECT_TRUE(hints.SetHint(*board));
    EXPECT_EQ(hints.current(), first);
    hints.StartHint();
    hints.UpdateMe(1.5f);
    EXPECT_FALSE(hints.hintOn());
    hints.UpdateMe(0.5f);
    EXPECT_TRUE(hints.hintOn());
    hints.StopHint();
    EXPECT_FALSE(hints.hintOn());
    // A change of the board makes the next ask search again.
    hints.SetDirty();
    EXPECT_EQ(hints.current(), nullptr);
    EXPECT_TRUE(hints.SetHint(*board));
    EXPECT_NE(hints.current(), nullptr);
}

TEST_F(HintModuleTest, AMoveLeftIsToldWithoutTheSearchWhichWaitsForTheHintToShow) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool move;
        int recolour = 0;  // given to every block, past what the masks hold: the walk must answer
    } cases[] = {
        {"a plain three", {"1213", "3121"}, true},
        {"only a special piece moves", {"123", "4V5"}, true},
        {"no move", {"123", "456"}, false},
        {"no usable cell", {"###"}, false},
        {"a colour beyond the masks", {"111", "222"}, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        if (c.recolour)
            for (const auto& cell : board->GetListBoardCells())
                if (cell->block) cell->block->color = c.recolour;
        HintModule hints;
        EXPECT_EQ(hints.AnyMoveLeft(*board), c.move);
        EXPECT_EQ(hints.current(), nullptr);
        hints.StartHint();
        hints.UpdateMe(2);
        ASSERT_EQ(hints.hintOn(), c.move);
        if (c.move) {
            HintModule searched;
            ASSERT_TRUE(searched.SetHint(*board));
            EXPECT_EQ(Shown(hints), Shown(searched));
        }
        TearDownBoard();
    }
}
