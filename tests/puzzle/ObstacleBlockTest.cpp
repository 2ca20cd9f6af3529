// The levelled obstacles (box, wood box, shield), the bubble, the big plate and the gamcho: who
// hits them, the names their levels give, what counts for their targets, the gamcho's group
// release and the bubble's spreading by priority.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ObstacleTestSupport.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/ObstacleBlocks.h"
#include "runtime/Random.h"
#include "runtime/animation/AnimationJson.h"
#include "runtime/animation/SkeletonAnimation.h"

using obstacletest::Entries;
using obstacletest::Targets;

class ObstacleBlockTest : public obstacletest::ObstacleFixture {};

TEST_F(ObstacleBlockTest, LevelledObstaclesTakeOneLevelPerPopCycleFromTheirOwnNeighbours) {
    struct Kind {
        const char* letter;
        const char* prefix;
        bool hitBySkillNeighbour;
    };
    for (const Kind& kind : {Kind{"G", "JELLYRING", true}, Kind{"I", "WOODBOX", false}, Kind{"J", "CUSION", false}}) {
        SCOPED_TRACE(kind.prefix);
        auto target = Targets({std::string("B") + kind.letter + ":1"});
        BuildString(Entries({{0, 0, std::string("TA:B") + kind.letter + ".L3"}}));
        BlockBase* block = Block(0, 0);
        EXPECT_EQ(block->GetIdleAnimationForSkeleton(), std::string(kind.prefix) + "IDLE_3");
        EXPECT_EQ(block->GetPopAnimationNameFroSkeleton(), std::string(kind.prefix) + "POP_3");

        // A neighbour popped by a skill hits only the box.
        block->SetAffectedByPoppedBySkill();
        EXPECT_EQ(block->health, kind.hitBySkillNeighbour ? 2 : 3);
        Run(0.5f);
        // Several plain neighbours in one step take one level: the popping block ignores the rest.
        const int before = block->health;
        block->SetAffectedByNear();
        block->SetAffectedByNear();
        EXPECT_EQ(block->health, before - 1);
        EXPECT_EQ(block->GetIdleAnimationName(), "IDLE_" + std::to_string(before - 1));
        EXPECT_EQ(target->currentRealCount, 1) << "counted only with its last level";
        Run(0.5f);
        while (Block(0, 0) && Block(0, 0)->health > 0) {
            Block(0, 0)->SetAffectedByNear();
            Run(0.5f);
        }
        EXPECT_EQ(target->currentRealCount, 0);
        EXPECT_EQ(Block(0, 0), nullptr) << "gone with its last level";
        EXPECT_TRUE(GameBoardManager::Instance().blocks().empty());
        TearDownBoard();
    }
}

TEST_F(ObstacleBlockTest, TheShieldFallsAndTheBoxStays) {
    BuildString(Entries({{0, 0, "TA"}, {0, 1, "TA:BJ"}, {1, 0, "TA"}, {1, 1, "TA:BG"}}));
    Settle();
    EXPECT_EQ(Kind(0, 0), E_Blocktype::SHIELD);
    EXPECT_EQ(Kind(1, 1), E_Blocktype::BOX);
    EXPECT_EQ(Kind(1, 0), E_Blocktype::NONE);
}

TEST_F(ObstacleBlockTest, TheBigPlateCoversFourCellsCountsEveryHitAndLeavesAllOfThemAtOnce) {
    auto target = Targets({"BM:1", "BA:9"});
    // The anchor at (0, 1): it takes (0, 0), (1, 1) and (1, 0) and removes their pieces uncounted.
    BuildString(Entries({{0, 0, "TA:BA.C2"}, {0, 1, "TA:BM.L3"}, {1, 0, "TA:BA.C3"}, {1, 1, "TA:BA.C4"}, {2, 0, "TA"}}));
    auto* plate = dynamic_cast<BigPlateBlock*>(Block(0, 1));
    ASSERT_TRUE(plate);
    for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {1, 1}}) EXPECT_EQ(Block(c, r), plate);
    EXPECT_EQ(plate->boardcell, Cell(0, 1));
    EXPECT_FLOAT_EQ(plate->x(), Cell(0, 1)->displayX + 50);
    EXPECT_FLOAT_EQ(plate->y(), Cell(0, 1)->displayY - 50);
    EXPECT_EQ(GameState::Instance()->collectTargets[1]->currentRealCount, 9) << "the covered pieces are not counted";
    EXPECT_FALSE(plate->IsKnockBackable());

    // No guard within one step: two hits take two levels, each counted.
    plate->SetAffectedByNear();
    plate->SetPopByBomb(false);
    EXPECT_EQ(plate->health, 1);
    EXPECT_EQ(target->currentRealCount, -1);
    EXPECT_EQ(plate->GetState(), E_BlockState::STABLE);
    plate->SetPopByHammer();
    EXPECT_EQ(plate->GetState(), E_BlockState::POPPING);
    EXPECT_EQ(target->currentRealCount, -2) << "three hits, three counts";
    plate->SetPopByHammer();
    EXPECT_EQ(target->currentRealCount, -2) << "no level left, no hit";
    ASSERT_TRUE(Settle());
    for (auto [c, r] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) EXPECT_NE(Kind(c, r), E_Blocktype::BIGPLATE);
}

TEST_F(ObstacleBlockTest, ABigPlateOverAnIcedBlockOrATruckLeavesNothingBehindAndTheBoardSettles) {
    Targets({"LC:1"});
    BuildString(Entries({{0, 1, "TA:BM.L1"}, {0, 0, "TA:BA.C2:LC.L2"}, {1, 1, "TA:BL.S0"}, {1, 0, "TA"}}));
    auto* plate = dynamic_cast<BigPlateBlock*>(Block(0, 1));
    ASSERT_TRUE(plate);
    EXPECT_EQ(Block(0, 0), plate);
    EXPECT_EQ(Block(1, 1), plate) << "the truck left its cell for the plate";
    ASSERT_TRUE(Settle()) << "a removed block's layer or a dead truck would hold the board";
    for (const auto& block : GameBoardManager::Instance().blocks()) EXPECT_EQ(block.get(), plate);
    EXPECT_TRUE(GameBoardManager::Instance().blockLayers().empty());
    plate->SetPop(false, false);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(GameBoardManager::Instance().blocks().empty());
}

TEST_F(ObstacleBlockTest, APlateTakenOverByAnOverlappingPlateLeavesAllItsCells) {
    // Either plate may take its cells first: the second's anchor lies in the first's area, or
    // the first's cells run into the second's.
    for (auto [second, col, row] : {std::tuple{"anchor inside", 1, 0}, {"area inside", 1, 2}, {"over the anchor", 0, 2}}) {
        SCOPED_TRACE(second);
        std::vector<std::tuple<int, int, std::string>> entries;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) entries.emplace_back(c, r, "TA:BA.C2");
        for (auto& [c, r, entry] : entries)
            if ((c == 0 && r == 1) || (c == col && r == row)) entry = "TA:BM.L2";
        BuildString(Entries(entries));
        ASSERT_TRUE(Settle());
        // Every cell holds a live piece of the factory, and a plate holds all the cells it lists.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) {
                const BlockBase* block = Block(c, r);
                if (!block) continue;
                const auto& blocks = GameBoardManager::Instance().blocks();
                EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](const auto& b) { return b.get() == block; }))
                    << c << "," << r;
                EXPECT_FALSE(block->IsReadyToDisposeState()) << c << "," << r;
            }
        for (const auto& block : GameBoardManager::Instance().blocks()) {
            auto* plate = dynamic_cast<BigPlateBlock*>(block.get());
            for (BoardCell* cell : plate ? plate->coveredCells() : std::vector<BoardCell*>{}) EXPECT_EQ(cell->block, plate);
        }
        TearDownBoard();
    }
}

TEST_F(ObstacleBlockTest, APoppedGamchoReleasesItsWholeGroupNeighboursFirstAndCountsOnce) {
    auto target = Targets({"BN:9"});
    // Group 2 at (0, 0), (1, 0), (2, 0) and, apart, (5, 0); group 1 at (3, 0).
    BuildString(Entries({{0, 0, "TA:BN.C2"}, {1, 0, "TA:BN.C2"}, {2, 0, "TA:BN.C2"}, {3, 0, "TA:BN.C1"}, {5, 0, "TA:BN.C2.L2"}}));
    EXPECT_EQ(Block(0, 0)->GetIdleAnimationName(), "IDLE_1");
    EXPECT_EQ(Block(5, 0)->GetPopAnimationName(), "POP_2");
    Block(0, 0)->SetAffectedByNear();
    // Its own pop ends, then each link follows 0.1 s later.
    const float popEnds = IngameSettings::POP_DELAY_TIME() + kStep;
    Run(popEnds);
    EXPECT_EQ(Block(0, 0), nullptr);
    auto* second = dynamic_cast<GamchoBlock*>(Block(1, 0));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->released());
    EXPECT_EQ(second->health, 0);
    EXPECT_FALSE(dynamic_cast<GamchoBlock*>(Block(2, 0))->released()) << "only the neighbours of the one that left";
    Run(0.2f);
    EXPECT_EQ(Block(1, 0), nullptr);
    EXPECT_TRUE(dynamic_cast<GamchoBlock*>(Block(2, 0)) == nullptr || dynamic_cast<GamchoBlock*>(Block(2, 0))->released());
    Run(0.4f);
    // With no neighbour of the group left, the chain jumps to the one elsewhere, whatever its level.
    for (int col : {0, 1, 2, 5}) EXPECT_EQ(Block(col, 0), nullptr) << col;
    EXPECT_EQ(Kind(3, 0), E_Blocktype::GAMCHO) << "another group stays";
    EXPECT_EQ(target->currentRealCount, 8) << "released gamchos are not reported";
}

TEST_F(ObstacleBlockTest, ABubbleSpreadsIntoTheLowestPriorityCellItHasAndOnlyOnePerTurn) {
    rt::Random::InitState(7);
    auto target = Targets({"BK:1"});
    // (1, 1) has a plain neighbour, a special one and an empty cell; (4, 1) only a special one.
    BuildString(Entries({{1, 1, "TA:BK"}, {0, 1, "TA:BA.C1"}, {2, 1, "TA:BD"}, {1, 0, "TA"}, {3, 1, "TA:BE:LC"},
                         {4, 1, "TA:BK"}, {5, 1, "TB"}, {4, 0, "TA:BC"}}));
    EXPECT_EQ(target->currentRealCount, 3) << "each bubble made raises its target";
    ASSERT_TRUE(board->RunBubble());
    EXPECT_EQ(Kind(1, 0), E_Blocktype::BUBBLE) << "an empty cell first";
    EXPECT_EQ(Kind(0, 1), E_Blocktype::NORMAL);
    EXPECT_EQ(Kind(4, 0), E_Blocktype::HORIZONTAL);
    EXPECT_EQ(target->currentRealCount, 4);
    BlockBase* made = Block(1, 0);
    EXPECT_EQ(made->GetState(), E_BlockState::INVINCIBLE);
    Run(0.25f);
    EXPECT_EQ(made->GetState(), E_BlockState::STABLE);

    ASSERT_TRUE(board->RunBubble());
    EXPECT_EQ(Kind(0, 1), E_Blocktype::BUBBLE) << "then a plain piece";
    ASSERT_TRUE(board->RunBubble());
    // Then a special piece without a layer, swallowed without firing; never the iced bomb or the pipe.
    const int specials = (Kind(2, 1) == E_Blocktype::BUBBLE) + (Kind(4, 0) == E_Blocktype::BUBBLE);
    EXPECT_EQ(specials, 1);
    EXPECT_EQ(Kind(3, 1), E_Blocktype::BOMB);
    EXPECT_TRUE(GameSkillManager::Instance().IsStable()) << "a swallowed special does not fire";
    Run(0.3f);

    // A popped bubble stops the spreading for the turn; the reset lets it spread again.
    BlockBase* bubble = Block(1, 1);
    bubble->SetPop(false, false);
    EXPECT_TRUE(board->isBubblePopped);
    EXPECT_FALSE(board->RunPreUserTurnObstacles());
    board->ResetObstacles();
    Run(0.5f);
    EXPECT_TRUE(board->RunPreUserTurnObstacles());
}

TEST_F(ObstacleBlockTest, WhileANewBubblePlaysItsSpreadingNothingOnTheBoardMoves) {
    // A plain piece at (3, 1) over an empty cell, and a bubble that spreads from (0, 0) to (1, 0).
    BuildString(Entries({{0, 0, "TA:BK"}, {1, 0, "TA"}, {3, 0, "TA"}, {3, 1, "TA:BA.C2"}}));
    dynamic_cast<BubbleBlock*>(Block(0, 0))->CreateBubble(Cell(1, 0));
    auto* made = dynamic_cast<BubbleBlock*>(Block(1, 0));
    ASSERT_TRUE(made);
    EXPECT_EQ(GameState::Instance()->IsBoardFreeze, 0) << "a visual without the animation does not freeze";
    made->Skin()->GetComponent<rt::SkeletonAnimation>()->SetSkeletonData(rt::ParseSkeletonJson(
        R"({"format": 1, "name": "SAND", "bones": [{"name": "root"}],
            "animations": [{"name": "SANDMAKE_LEFT", "duration": 0.4, "timelines": []}]})",
        "test"));
    made->PlayGenAnimation(Cell(0, 0));
    EXPECT_EQ(GameState::Instance()->IsBoardFreeze, 1);
    BlockBase* falling = Block(3, 1);
    const float y = falling->y();
    Run(0.3f);
    EXPECT_EQ(falling->y(), y);
    Run(0.5f);
    EXPECT_EQ(GameState::Instance()->IsBoardFreeze, 0);
    EXPECT_EQ(Block(3, 0), falling) << "falling resumes when the animation ends";
}

TEST_F(ObstacleBlockTest, NoBubbleNoTruckNoObstacleTurn) {
    Build({"12", "34"});
    EXPECT_FALSE(board->RunObstacle());
    EXPECT_FALSE(board->RunPreUserTurnObstacles());
}
