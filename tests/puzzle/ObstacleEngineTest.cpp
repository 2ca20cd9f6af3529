// The obstacles in the engine's turn cycle: a truck loaded by the player's match drives in the
// obstacle turn, a bubble spreads after a move that popped none, and a bring-down piece that
// falls onto its destination is collected.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ObstacleTestSupport.h"
#include "puzzle/pieces/ObstacleBlocks.h"
#include "runtime/Random.h"

namespace {

/// The rows of plain colours (top row first) with the extra entries put over them.
std::string Layout(const std::vector<std::string>& rows, const std::vector<std::tuple<int, int, std::string>>& extra) {
    std::vector<std::tuple<int, int, std::string>> cells;
    const int height = static_cast<int>(rows.size());
    for (int i = 0; i < height; ++i)
        for (int col = 0; col < static_cast<int>(rows[i].size()); ++col)
            cells.emplace_back(col, height - 1 - i, boardtest::Entry(rows[i][static_cast<std::size_t>(col)]));
    for (const auto& [col, row, entry] : extra)
        for (auto& cell : cells)
            if (std::get<0>(cell) == col && std::get<1>(cell) == row) std::get<2>(cell) = entry;
    return obstacletest::Entries(cells);
}

}  // namespace

class ObstacleEngineTest : public boardtest::EngineFixture {
protected:
    void PlayMove(BoardCell* from, BoardCell* to) {
        engine->HandleSwap(from, to);
        ASSERT_EQ(engine->state(), State::POSTSWAP);
        for (int i = 0; i < 600 && engine->state() != State::USERTURN; ++i) AdvanceFrames(1);
        ASSERT_EQ(engine->state(), State::USERTURN);
        AdvanceFrames(100);
    }
};

TEST_F(ObstacleEngineTest, ATruckLoadedByAMatchDrivesInTheObstacleTurn) {
    rt::Random::InitState(11);
    // The truck at (0, 2) faces down; the swap of (3, 2) and (4, 2) matches (1..3, 2) beside it.
    Start(Layout({"01121", "34563", "45634"}, {{0, 2, "TA:BL.C6"}}), 5, "BL:1");
    auto* truck = dynamic_cast<JackInTheBoxBlock*>(At(0, 2)->block);
    ASSERT_TRUE(truck);
    PlayMove(At(3, 2), At(4, 2));
    EXPECT_EQ(At(0, 1)->block, truck) << "one cell down";
    EXPECT_EQ(At(0, 2)->block->type, E_Blocktype::NORMAL);
    EXPECT_EQ(At(0, 2)->block->color, 6);
    EXPECT_EQ(truck->count(), 0);
    EXPECT_EQ(truck->GetState(), E_BlockState::STABLE);
}

TEST_F(ObstacleEngineTest, ABubbleSpreadsAfterAMoveThatPoppedNone) {
    rt::Random::InitState(5);
    Start(Layout({"31121", "34563", "45634"}, {{0, 0, "TA:BK"}}), 5, "BK:9");
    auto target = GameState::Instance()->collectTargets.front();
    const int before = target->currentRealCount;
    PlayMove(At(3, 2), At(4, 2));
    EXPECT_EQ(engine->board()->GetBlocksByType(E_Blocktype::BUBBLE).size(), 2u);
    EXPECT_EQ(target->currentRealCount, before + 1);
}

TEST_F(ObstacleEngineTest, ABringDownPieceThatFallsOntoItsDestinationIsCollected) {
    rt::Random::InitState(9);
    // The swap of (2, 0) and (3, 0) matches row 0 under the piece at (0, 1); (0, 0) is the destination.
    Start(Layout({"3456", "0634", "1121"}, {{0, 1, "TA:BF.C5"}, {0, 0, "TA.C1.D0:BA.C1"}}), 5, "BF:1");
    auto target = GameState::Instance()->collectTargets.front();
    engine->HandleSwap(At(2, 0), At(3, 0));
    for (int i = 0; i < 600 && target->currentRealCount > 0; ++i) AdvanceFrames(1);
    EXPECT_EQ(target->currentRealCount, 0);
    EXPECT_EQ(GameState::Instance()->bringdownCountOnBoard, 0);
    EXPECT_TRUE(engine->board()->GetBlocksByType(E_Blocktype::BRINGDOWN).empty());
}
