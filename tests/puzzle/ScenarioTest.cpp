// Scripted play on a seeded 6 × 6 board under generators: a list of swaps, and the board once it
// has settled after each. First on the board alone (a real swap lands, any other goes there and
// back), then through the engine as the player swipes, turn after turn.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "puzzle/engine/BoardDump.h"
#include "puzzle/engine/BoardUtil.h"
#include "runtime/Random.h"

using boardtest::BoardFixture;
using boardtest::EngineFixture;

namespace {

/// A size × size board of drawn plain blocks at the bottom left, its top row on generators.
std::string SeededBoard(int size) {
    std::vector<std::string> cells(108, "O");
    for (int col = 0; col < size; ++col)
        for (int row = 0; row < size; ++row)
            cells[static_cast<std::size_t>(col * 9 + (8 - row))] = row == size - 1 ? "TA.S1:BA" : "TA:BA";
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) out += (k ? "-" : "") + cells[k];
    return out;
}

/// The block layer's bottom six rows of the dump, top row first.
std::string Bottom(const Board& board) {
    std::string out;
    const std::string dump = BoardDump::Layer(board, "block");
    for (int line = 3; line < 9; ++line) out += dump.substr(static_cast<std::size_t>(13 * line), 6) + (line < 8 ? "/" : "");
    return out;
}

}  // namespace

class ScenarioTest : public BoardFixture {
protected:
    bool Settled() const {
        return GameBoardManager::Instance().IsStable() && board->swapQueue().empty() && board->dropQueue().empty() &&
               board->emptyQueue().empty();
    }

    /// The player's swap, then steps until the board rests; the block layer's bottom six rows.
    std::string Play(int c1, int r1, int c2, int r2) {
        BoardCell* first = Cell(c1, r1);
        BoardCell* second = Cell(c2, r2);
        if (BoardUtil::CheckSwapPossible(*board, first, second))
            BoardUtil::SwapBlockByUser(first, second);
        else
            BoardUtil::FakeSwap(first, second);
        Tick();
        for (int i = 0; i < 1000 && !Settled(); ++i) Tick();
        EXPECT_TRUE(Settled());
        return Bottom(*board);
    }
};

TEST_F(ScenarioTest, SeededBoardAndAListOfSwaps) {
    rt::Random::InitState(14);
    BuildString(SeededBoard(6));
    const std::string start = "452256/644116/124243/562326/413623/652615";
    ASSERT_EQ(Bottom(*board), start);
    // No match: there and back, nothing changes.
    EXPECT_EQ(Play(0, 0, 1, 0), start);
    // Three 4s in the second row pop; the columns above fall one and the generators refill.
    EXPECT_EQ(Play(0, 5, 0, 4), "236256/652116/124243/562326/413623/652615");
    // Three 2s in the fourth row pop; three columns fall one.
    EXPECT_EQ(Play(3, 3, 3, 2), "231336/656256/122113/564346/413623/652615");
}

class EngineScenarioTest : public EngineFixture {
protected:
    /// A swipe from the first cell towards the second, then the turn played out until the
    /// player may move again on a resting board; the bottom rows and the moves left.
    std::string Play(int c1, int r1, int c2, int r2) {
        engine->HandleMobileTouchBegan(At(c1, r1));
        engine->HandleMobileTouchMoved(At(c2, r2));
        for (int i = 0; i < 1000 && !Resting(); ++i) AdvanceFrames(1);
        EXPECT_TRUE(Resting());
        return Bottom(*engine->board()) + " " + std::to_string(GameState::Instance()->CurrentMove());
    }

    bool Resting() const {
        return engine->state() == State::USERTURN && engine->IsBoardStable(0.02f) && engine->isCalledAfterStabilized;
    }
};

TEST_F(EngineScenarioTest, SeededBoardAndAListOfSwipes) {
    rt::Random::InitState(14);
    Start(SeededBoard(6), 10);
    ASSERT_EQ(Bottom(*engine->board()), "452256/644116/124243/562326/413623/652615");
    const struct {
        int c1, r1, c2, r2;
        const char* after;
    } swipes[] = {
        {0, 0, 1, 0, "452256/644116/124243/562326/413623/652615 10"},
        {0, 5, 0, 4, "236256/652116/124243/562326/413623/652615 9"},
        {3, 3, 3, 2, "231336/656256/122113/564346/413623/652615 8"},
        {1, 5, 2, 5, "213236/656256/122113/564346/413623/652615 7"},
        {2, 3, 3, 3, "213136/656556/121313/564346/413623/652615 6"},
        {1, 4, 2, 4, "213536/663136/121313/564346/413623/652615 5"},
    };
    for (const auto& s : swipes) {
        SCOPED_TRACE(testing::Message() << s.c1 << s.r1 << " to " << s.c2 << s.r2);
        EXPECT_EQ(Play(s.c1, s.r1, s.c2, s.r2), s.after);
    }
}
