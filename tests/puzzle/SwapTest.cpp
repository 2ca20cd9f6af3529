// Swaps of two cells: which swaps are real, a swap check that leaves the board as it was, the
// user's swap that lands and matches, the rainbow's colour, and the fake swap there and back.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/HintModule.h"

using boardtest::BoardFixture;

namespace {

// What one cell and its block look like at a moment. The defaulted comparison covers every field
// and compares floats exactly, so a position put back only approximately counts as a change.
struct Snapshot {
    BlockBase* block;
    BoardCell* boardcell;
    BoardCell* lastboardcell;
    float x, y, z;
    E_BlockState state;
    rt::Vec3 skin;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class SwapTest : public BoardFixture {
protected:
    // One entry per cell in the board's own order, so two snapshots compare cell by cell and two
    // blocks that changed places show up even if they look alike.
    std::vector<Snapshot> Take() const {
        std::vector<Snapshot> out;
        for (const auto& cell : board->GetListBoardCells()) {
            BlockBase* b = cell->block;
            // A block without a skin, like an empty cell, records a default vector, so the
            // comparison still works.
            const rt::Vec3 skin = b && b->Skin() ? b->Skin()->transform()->localPosition() : rt::Vec3{};
            out.push_back(b ? Snapshot{b, b->boardcell, b->lastboardcell, b->x(), b->y(), b->z(), b->GetState(), skin}
                            : Snapshot{nullptr, nullptr, nullptr, 0, 0, 0, E_BlockState::STABLE, skin});
        }
        return out;
    }
};

// Cells are given as column, then row. In these pictures '#' is an empty cell that a block can
// move into, unlike the wall it stands for in the mask's tests.
TEST_F(SwapTest, WhichSwapsAreReal) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int c1, r1, c2, r2;
        bool possible;
    } cases[] = {
        {"makes a match", {"1121"}, 2, 0, 3, 0, true},
        {"makes a match on the other cell", {"1121"}, 3, 0, 2, 0, true},
        {"no match", {"1234"}, 0, 0, 1, 0, false},
        {"into an empty cell with a match", {"11#1"}, 3, 0, 2, 0, true},
        {"into an empty cell without one", {"12#1"}, 3, 0, 2, 0, false},
        {"a line piece is forced", {"V2"}, 0, 0, 1, 0, true},
        {"a rainbow with a plain block", {"W2"}, 1, 0, 0, 0, true},
        {"a box does not swap", {"1X"}, 0, 0, 1, 0, false},
        {"a rainbow with a box", {"WX"}, 0, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        EXPECT_EQ(BoardUtil::CheckSwapPossible(*board, Cell(c.c1, c.r1), Cell(c.c2, c.r2)), c.possible);
        TearDownBoard();
    }
    Build({"111", "222"});
    // Position alone decides here: cells side by side or one above the other pass, a diagonal and
    // a distance of two do not.
    EXPECT_TRUE(BoardUtil::CheckSwapPossiblePosition(Cell(0, 0), Cell(1, 0)));
    EXPECT_TRUE(BoardUtil::CheckSwapPossiblePosition(Cell(0, 0), Cell(0, 1)));
    EXPECT_FALSE(BoardUtil::CheckSwapPossiblePosition(Cell(0, 0), Cell(1, 1)));
    EXPECT_FALSE(BoardUtil::CheckSwapPossiblePosition(Cell(0, 0), Cell(2, 0)));
    Cell(0, 0)->block->SetPop(false, false);
    EXPECT_FALSE(BoardUtil::CheckSwapPossible(*board, Cell(0, 1), Cell(0, 0)));
}

TEST_F(SwapTest, SwapCheckLeavesTheBoardAsItWas) {
    // The last string is row 0. Cell(2, 0) and Cell(3, 0) are therefore the "21" of "1121", and
    // Cell(1, 1) is the empty cell in the row above.
    Build({"3#53", "1121"});
    // A block drawn off its row's depth keeps that depth too.
    Cell(3, 0)->block->z(-7);
    int raised = 0;
    GameState* state = GameState::Instance();
    // Counts events, which the snapshots cannot show: a trial swap must not announce a move, a
    // combo or a coin reward.
    for (rt::Event<>* event : {&state->MOVE_CHANGED, &state->COMBO_CHANGED, &state->REWARDCOIN_CHANGED})
        event->Subscribe([&raised] { ++raised; });
    // Taken after the depth was changed, so -7 is part of what has to be kept.
    const std::vector<Snapshot> before = Take();
    // Both outcomes have to restore the board: this swap makes "1112" and is accepted, the next
    // moves the 3 into the empty cell, lines up nothing and is refused.
    EXPECT_TRUE(BoardUtil::CheckSwapPossible(*board, Cell(2, 0), Cell(3, 0)));
    EXPECT_FALSE(BoardUtil::CheckSwapPossible(*board, Cell(0, 1), Cell(1, 1)));
    // The hint search tries every swap of the board, into the empty cell too.
    HintModule hints;
    EXPECT_TRUE(hints.SetHint(*board));
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(raised, 0);
    // An entry left in a queue would be work still waiting for a swap that was only tried.
    EXPECT_TRUE(board->swapQueue().empty());
    EXPECT_TRUE(board->dropQueue().empty());
    EXPECT_TRUE(board->emptyQueue().empty());
    for (const std::string& p : problems()) ADD_FAILURE() << p;
}

TEST_F(SwapTest, UserSwapLandsAndItsMatchPops) {
    Build({"1121"});
    BlockBase* moved = Cell(3, 0)->block;
    BoardUtil::SwapBlockByUser(Cell(2, 0), Cell(3, 0));
    // The cells change hands at once, while the block is still sliding in state SWAP; the match is
    // gone only after the ticks below.
    EXPECT_EQ(Cell(2, 0)->block, moved);
    EXPECT_EQ(moved->GetState(), E_BlockState::SWAP);
    for (int i = 0; i < 80; ++i) Tick();
    for (int col = 0; col < 3; ++col) EXPECT_EQ(Cell(col, 0)->block, nullptr) << col;
    ASSERT_NE(Cell(3, 0)->block, nullptr);
    EXPECT_EQ(Cell(3, 0)->block->color, 2);
}

TEST_F(SwapTest, SwapIntoAnEmptyCellQueuesTheCellLeft) {
    Build({"11#1"});
    BoardUtil::SwapBlockByUser(Cell(3, 0), Cell(2, 0));
    // Checked before any tick: the cell the block came from is queued during the call itself.
    ASSERT_EQ(board->emptyQueue().size(), 1u);
    EXPECT_EQ(board->emptyQueue().front(), Cell(3, 0));
}

TEST_F(SwapTest, RainbowTakesItsPartnersColourAndThePartnerStaysQuiet) {
    Build({"W3"});
    BlockBase* rainbow = Cell(0, 0)->block;
    BlockBase* plain = Cell(1, 0)->block;
    BoardUtil::SwapBlockByUser(Cell(0, 0), Cell(1, 0));
    // The colour is taken when the swap starts, not on landing.
    EXPECT_EQ(rainbow->color, 3);
    EXPECT_TRUE(plain->IsFurtherActionPrevented);
    EXPECT_EQ(Cell(1, 0)->block, rainbow);
    // Up to the landing without the skills' step: the rainbow is held by the skill it fired.
    for (int i = 0; i < 40 && rainbow->GetState() != E_BlockState::HOLDINGBYSKILL; ++i) {
        // Board first, then blocks, in place of Tick(), so the skill is still there to be counted
        // when the loop ends.
        board->UpdateMe(kStep);
        GameBoardManager::Instance().UpdateMe(kStep);
    }
    EXPECT_EQ(rainbow->GetState(), E_BlockState::HOLDINGBYSKILL);
    EXPECT_EQ(GameSkillManager::Instance().skills().size(), 1u);
    for (int i = 0; i < 200 && !GameSkillManager::Instance().IsStable(); ++i) Tick();
    // The skill ran its course and let the rainbow go.
    EXPECT_TRUE(GameSkillManager::Instance().IsStable());
    EXPECT_EQ(Cell(1, 0)->block, nullptr);
}

// The cells hold their own blocks at the end, and the x check shows that the drawn block came back
// too, not just the bookkeeping.
TEST_F(SwapTest, FakeSwapGoesThereAndBackInPlace) {
    Build({"1234"});
    BlockBase* a = Cell(0, 0)->block;
    BlockBase* b = Cell(1, 0)->block;
    BoardUtil::FakeSwap(Cell(0, 0), Cell(1, 0));
    EXPECT_EQ(a->GetState(), E_BlockState::FAKESWAP);
    for (int i = 0; i < 80; ++i) Tick();
    EXPECT_EQ(Cell(0, 0)->block, a);
    EXPECT_EQ(Cell(1, 0)->block, b);
    EXPECT_TRUE(a->IsStableState() && b->IsStableState());
    EXPECT_FLOAT_EQ(a->x(), Cell(0, 0)->displayX);
    EXPECT_TRUE(board->swapQueue().empty());
}

TEST_F(SwapTest, SwappedLinePieceFiresWhenItLands) {
    Build({"V23"});
    BlockBase* piece = Cell(0, 0)->block;
    // "2V3" has no line, so the swap is allowed for the piece's sake alone, even with the plain
    // block's cell given first.
    ASSERT_TRUE(BoardUtil::CheckSwapPossible(*board, Cell(1, 0), Cell(0, 0)));
    BoardUtil::SwapBlockByUser(Cell(1, 0), Cell(0, 0));
    EXPECT_EQ(Cell(1, 0)->block, piece);
    bool fired = false;
    for (int i = 0; i < 40 && !fired; ++i) {
        Tick();
        // Looked at after every tick because POPPING is a passing state; a single look at the end
        // could miss it.
        fired = piece->GetState() == E_BlockState::POPPING;
    }
    EXPECT_TRUE(fired);
    // The plain block it changed places with makes no match and stays.
    EXPECT_TRUE(Cell(0, 0)->block->IsStableState());
}
