// Golden per-tick traces of block motion on small boards: chained falls at the carried speed
// with one bounce, the diagonal slide, swap and fake swap, the merge slide, knock-back and the
// fade-in of a block that passes a pipe.
#include <gtest/gtest.h>

#include <cstdio>

#include "BoardTestSupport.h"
#include "foundation/Format.h"

using boardtest::BoardFixture;

namespace {

// Runs small boards tick by tick and compares the moving block's positions, printed to two
// decimals, with recorded text, so a change in speed, timing or bounce appears as a text
// difference. Trace does the ticking and also gathers the cells that report a landing, which
// Landings then counts. Tests of a real swap first call Exchange, because SetSwap animates blocks
// that already belong to their new cells. A recorded text starts with the position after the first
// tick, not with the one before it.
std::string Num(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}

}  // namespace

class BlockMotionTest : public BoardFixture {
protected:
    /// Ticks until the block rests (or `limit` ticks), writing "x,y" per tick.
    std::string Trace(BlockBase* block, int limit = 80, bool withAlpha = false) {
        // The first tick never ends the trace, because the drop check that starts a fall runs
        // inside it and the block may still count as stable. The landings add up over several
        // calls in one test.
        std::string out;
        for (int i = 0; i < limit; ++i) {
            Tick();
            landings.insert(landings.end(), board->dropQueue().begin(), board->dropQueue().end());
            out += Num(block->x()) + "," + Num(block->y());
            if (withAlpha) out += "," + Num(block->Alpha());
            out += " ";
            if (block->IsStableState() && i > 0) break;
        }
        return out;
    }
    int Landings(const BoardCell* cell) const {
        int n = 0;
        for (BoardCell* c : landings)
            if (c == cell) ++n;
        return n;
    }
    /// Ticks while recording the cells that reported a finished fall before the board drains them.
    std::vector<BoardCell*> landings;
};

// Returns shared ownership, so a test can still read a block after the manager has dropped it.
// Only the address is compared, and a block the manager no longer holds gives null.
std::shared_ptr<BlockBase> Keep(BlockBase* block) {
    for (const auto& owned : GameBoardManager::Instance().blocks())
        if (owned.get() == block) return owned;
    return nullptr;
}

// Trades the blocks of two cells, both of which must hold one. The pointers are read first, and
// both sides of both links are undone before new ones are made. The blocks keep their drawn
// positions, so the swap still has its way to go.
void Exchange(BoardCell* a, BoardCell* b) {
    BlockBase* first = a->block;
    BlockBase* second = b->block;
    a->DetachBlock();
    b->DetachBlock();
    first->DetachFromBoardCell();
    second->DetachFromBoardCell();
    a->AttachBlock(second);
    second->AssignBoardCell(a);
    b->AttachBlock(first);
    first->AssignBoardCell(b);
}

TEST_F(BlockMotionTest, ChainedFallKeepsItsSpeedAndBouncesOnceAtTheEnd) {
    Build({"1", "#", "#"});
    // The distance after n steps is 0.3 times n squared. Step 19 would reach 108.30 and is cut to
    // 100, at -300.00, yet the next step is 11.70, the speed of step 20, so the stop at the middle
    // cell costs no speed.
    EXPECT_EQ(Trace(Cell(0, 2)->block),
        "-550.00,-200.00 -550.00,-200.30 -550.00,-201.20 -550.00,-202.70 -550.00,-204.80 -550.00,-207.50 "
        "-550.00,-210.80 -550.00,-214.70 -550.00,-219.20 -550.00,-224.30 -550.00,-230.00 -550.00,-236.30 "
        "-550.00,-243.20 -550.00,-250.70 -550.00,-258.80 -550.00,-267.50 -550.00,-276.80 -550.00,-286.70 "
        "-550.00,-297.20 -550.00,-300.00 -550.00,-311.70 -550.00,-324.00 -550.00,-336.90 -550.00,-350.40 "
        "-550.00,-364.50 -550.00,-379.20 -550.00,-394.50 -550.00,-400.00 -550.00,-398.68 -550.00,-397.96 "
        "-550.00,-397.84 -550.00,-398.32 -550.00,-399.40 -550.00,-400.00 ");
    // The middle cell is passed at exactly -300.00 but reports no landing; only the last cell
    // does, and once.
    EXPECT_EQ(Landings(Cell(0, 1)), 0);
    EXPECT_EQ(Landings(Cell(0, 0)), 1);
    EXPECT_EQ(Cell(0, 0)->block->Alpha(), 1);
}

TEST_F(BlockMotionTest, BlockedStraightSlidesDiagonallyFaster) {
    Build({" 1", "#X"});
    // Each axis advances by the same steps as a straight fall, so the longer diagonal takes no
    // more ticks. The bounce keeps its length along the path: 0.84 in a straight fall becomes 0.59
    // on each axis here.
    EXPECT_EQ(Trace(Cell(1, 1)->block),
        "-450.00,-300.00 -450.30,-300.30 -451.20,-301.20 -452.70,-302.70 -454.80,-304.80 -457.50,-307.50 "
        "-460.80,-310.80 -464.70,-314.70 -469.20,-319.20 -474.30,-324.30 -480.00,-330.00 -486.30,-336.30 "
        "-493.20,-343.20 -500.70,-350.70 -508.80,-358.80 -517.50,-367.50 -526.80,-376.80 -536.70,-386.70 "
        "-547.20,-397.20 -550.00,-400.00 -549.41,-399.41 -549.24,-399.24 -549.49,-399.49 -550.00,-400.00 ");
    EXPECT_NE(Cell(0, 0)->block, nullptr);
}

TEST_F(BlockMotionTest, PassingAPipeFadesInFromACellAboveTheTarget) {
    Build({"1", "P", "#"});
    // The block jumps from -200 to -300, one cell above its target. Its alpha follows the share of
    // the cell covered one tick earlier: at -330.00 it is 0.24, for the 24.30 reached the tick
    // before.
    EXPECT_EQ(Trace(Cell(0, 2)->block, 80, true),
        "-550.00,-300.00,0.00 -550.00,-300.30,0.00 -550.00,-301.20,0.00 -550.00,-302.70,0.01 -550.00,-304.80,0.03 -550.00,-307.50,0.05 "
        "-550.00,-310.80,0.08 -550.00,-314.70,0.11 -550.00,-319.20,0.15 -550.00,-324.30,0.19 -550.00,-330.00,0.24 -550.00,-336.30,0.30 "
        "-550.00,-343.20,0.36 -550.00,-350.70,0.43 -550.00,-358.80,0.51 -550.00,-367.50,0.59 -550.00,-376.80,0.68 -550.00,-386.70,0.77 "
        "-550.00,-397.20,0.87 -550.00,-400.00,1.00 -550.00,-399.16,1.00 -550.00,-398.92,1.00 -550.00,-399.28,1.00 -550.00,-400.00,1.00 ");
    EXPECT_EQ(Cell(0, 0)->block->Scale(), 1);
}

TEST_F(BlockMotionTest, SwapMovesToTheNewCellAndReportsBothCells) {
    Build({"12"});
    Tick();
    Exchange(Cell(0, 0), Cell(1, 0));
    Cell(0, 0)->block->SetSwap(nullptr, false);
    Cell(1, 0)->block->SetSwap(nullptr, true);
    // Row 0 and the block's kind give the resting -20. The block swapped with true lies 15 lower
    // while it moves and returns to -20 at the end.
    EXPECT_EQ(Cell(1, 0)->block->z(), 0 - 15 - 20);
    EXPECT_EQ(Trace(Cell(1, 0)->block),
        "-544.70,-400.00 -538.80,-400.00 -532.30,-400.00 -525.20,-400.00 -517.50,-400.00 -509.20,-400.00 "
        "-500.30,-400.00 -490.80,-400.00 -480.70,-400.00 -470.00,-400.00 -458.70,-400.00 -450.00,-400.00 ");
    EXPECT_EQ(board->swapQueue(), (std::vector<BoardCell*>{Cell(1, 0), Cell(0, 0)}));  // in the factory's order
    EXPECT_EQ(Cell(1, 0)->block->z(), -20);
    EXPECT_EQ(Cell(1, 0)->block->color, 1);
}

TEST_F(BlockMotionTest, SwapOfABlockWhoseFurtherActionIsPreventedReportsNothing) {
    Build({"12"});
    Tick();
    Exchange(Cell(0, 0), Cell(1, 0));
    Cell(0, 0)->block->IsFurtherActionPrevented = true;
    Cell(0, 0)->block->SetSwap(nullptr, false);
    // The text is not needed; the call only runs the block to rest, so that a report would have
    // had time to arrive.
    Trace(Cell(0, 0)->block);
    EXPECT_TRUE(board->swapQueue().empty());
}

TEST_F(BlockMotionTest, FakeSwapGoesThereAndBackWithItsEffects) {
    Build({"12"});
    Tick();
    rt::GameObject* forward = rt::GameObject::Create("SWAP_EFFECT_0");
    rt::GameObject* back = rt::GameObject::Create("SWAP_EFFECT_BACK_0");
    // No Exchange here: the block keeps its cell and only visits the other's position. It takes 12
    // ticks each way, and the way back starts again at the first step of 5.30.
    Cell(0, 0)->block->SetFakeSwap({Cell(1, 0)->displayX, Cell(1, 0)->displayY}, forward, back, true);
    EXPECT_TRUE(forward->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(Trace(Cell(0, 0)->block),
        "-544.70,-400.00 -538.80,-400.00 -532.30,-400.00 -525.20,-400.00 -517.50,-400.00 -509.20,-400.00 "
        "-500.30,-400.00 -490.80,-400.00 -480.70,-400.00 -470.00,-400.00 -458.70,-400.00 -450.00,-400.00 "
        "-455.30,-400.00 -461.20,-400.00 -467.70,-400.00 -474.80,-400.00 -482.50,-400.00 -490.80,-400.00 "
        "-499.70,-400.00 -509.20,-400.00 -519.30,-400.00 -530.00,-400.00 -541.30,-400.00 -550.00,-400.00 ");
    EXPECT_EQ(Cell(0, 0)->block->GetState(), E_BlockState::STABLE);
    EXPECT_FALSE(forward->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(board->swapQueue().empty());
}

TEST_F(BlockMotionTest, MergeMemberWaitsThenSlidesIntoTheOriginAndIsDisposed) {
    Build({"12"});
    Tick();
    // The manager lets go of the block during the merge, so this share keeps it readable for the
    // checks below.
    auto member = Keep(Cell(0, 0)->block);
    member->SetMerging(Cell(1, 0));
    EXPECT_EQ(member->GetState(), E_BlockState::MERGING);
    // Five ticks of waiting, five of 20 units each and one more at the origin make up the limit of
    // 11.
    EXPECT_EQ(Trace(member.get(), 11),
        "-550.00,-400.00 -550.00,-400.00 -550.00,-400.00 -550.00,-400.00 -550.00,-400.00 -530.00,-400.00 "
        "-510.00,-400.00 -490.00,-400.00 -470.00,-400.00 -450.00,-400.00 -450.00,-400.00 ");
    EXPECT_EQ(member->GetState(), E_BlockState::READYTODISPOSE);
    EXPECT_EQ(member->boardcell, nullptr);
    EXPECT_EQ(Cell(0, 0)->block, nullptr);
    EXPECT_EQ(Keep(member.get()), nullptr);
}

TEST_F(BlockMotionTest, KnockBackGoesOutAndComesBackLikeABounce) {
    Build({"1"});
    Tick();
    Cell(0, 0)->block->SetKnockBack({0, 1}, 300);
    // The first step is 5.70 and each later one is 0.60 less, so the block turns 30 units out
    // after ten ticks and is home after twenty. The return counts as a landing.
    EXPECT_EQ(Trace(Cell(0, 0)->block),
        "-550.00,-394.30 -550.00,-389.20 -550.00,-384.70 -550.00,-380.80 -550.00,-377.50 -550.00,-374.80 "
        "-550.00,-372.70 -550.00,-371.20 -550.00,-370.30 -550.00,-370.00 -550.00,-370.30 -550.00,-371.20 "
        "-550.00,-372.70 -550.00,-374.80 -550.00,-377.50 -550.00,-380.80 -550.00,-384.70 -550.00,-389.20 "
        "-550.00,-394.30 -550.00,-400.00 ");
    EXPECT_EQ(Landings(Cell(0, 0)), 1);
}

TEST_F(BlockMotionTest, NothingMovesWhileTheBoardIsFrozen) {
    Build({"1", "#"});
    GameState::Instance()->IsBoardFreeze = 0.07f;
    Tick();  // the drop check starts the fall
    // The lower cell already owns the block although it is still drawn at its old height: a fall
    // hands over the cell first and moves the picture afterwards.
    const float y = Cell(0, 0)->block->y();
    Tick();
    Tick();
    EXPECT_EQ(Cell(0, 0)->block->y(), y);
    Tick();
    Tick();
    EXPECT_LT(Cell(0, 0)->block->y(), y);
}
