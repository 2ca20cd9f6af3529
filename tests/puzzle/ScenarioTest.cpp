// Scripted play without the engine: a seeded 6 × 6 board under generators, a list of swaps made
// as the player makes them (a real swap lands, any other goes there and back), and the board
// once it has settled after each.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "puzzle/engine/BoardDump.h"
#include "puzzle/engine/BoardUtil.h"
#include "runtime/Random.h"

using boardtest::BoardFixture;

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
        return Bottom();
    }

    std::string Bottom() const {
        std::string out;
        const std::string dump = BoardDump::Layer(*board, "block");
        for (int line = 3; line < 9; ++line) out += dump.substr(static_cast<std::size_t>(13 * line), 6) + (line < 8 ? "/" : "");
        return out;
    }
};

TEST_F(ScenarioTest, SeededBoardAndAListOfSwaps) {
    rt::Random::InitState(14);
    BuildString(SeededBoard(6));
    const std::string start = "452256/644116/124243/562326/413623/652615";
    ASSERT_EQ(Bottom(), start);
    // No match: there and back, nothing changes.
    EXPECT_EQ(Play(0, 0, 1, 0), start);
    // Three 4s in the second row pop; the columns above fall one and the generators refill.
    EXPECT_EQ(Play(0, 5, 0, 4), "236256/652116/124243/562326/413623/652615");
    // Three 2s in the fourth row pop; three columns fall one.
    EXPECT_EQ(Play(3, 3, 3, 2), "231336/656256/122113/564346/413623/652615");
}
