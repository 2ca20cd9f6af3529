// The bring-down piece and its colour bomb: hits reach only its layer, a move that ends on a
// destination fires the bomb, which repaints at most five plain pieces of other colours and then
// collects the piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ObstacleTestSupport.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/ObstacleBlocks.h"
#include "puzzle/skills/BringDownColorBombSkill.h"
#include "puzzle/skills/ColorBombProjectile.h"
#include "runtime/Random.h"

using obstacletest::Entries;
using obstacletest::Targets;

// Plays a bring-down piece on small boards built from cell strings and checks the colour bomb it
// fires on reaching a destination. Build sets up the usual start, one cell above the destination,
// so the first steps make the piece fall and fire; other tests write their own board string. A
// test then steps until Bomb finds the skill, and reads its targets and projectiles while it is
// live. Settle or Run carries the throws through to the repainting and the collection. The pieces,
// skills and counters belong to shared managers, so a second board in one test needs TearDownBoard
// first.
class BringDownColorBombTest : public obstacletest::ObstacleFixture {
protected:
    // Searches the running skills afresh on each call and gives null while none is a colour bomb,
    // so it serves as the loop condition for waiting. Don't keep the pointer past the skill's end.
    BringDownColorBombSkill* Bomb() const {
        for (const auto& skill : GameSkillManager::Instance().skills())
            if (auto* bomb = dynamic_cast<BringDownColorBombSkill*>(skill.get())) return bomb;
        return nullptr;
    }
    // The bring-down piece of colour 2 above the destination at (0, 0), and the given pieces.
    void Build(std::vector<std::tuple<int, int, std::string>> pieces) {
        // Added to the caller's list, which is a by-value copy, so callers must leave (0, 0) and
        // (0, 1) free. The bomb's colour is 2 in every test that builds this way.
        pieces.push_back({0, 1, "TA:BF.C2"});
        pieces.push_back({0, 0, "TA.C1.D0"});
        BuildString(Entries(pieces));
    }
};

TEST_F(BringDownColorBombTest, HitsReachOnlyTheLayerOfTheBringDownPiece) {
    BuildString(Entries({{0, 0, "TA:BF.C4:LC.L1"}, {1, 0, "TA:BF"}}));
    auto* piece = dynamic_cast<BringdownBlock*>(Block(0, 0));
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->_strAnimationBase, "BRINGDOWN_MAGENTA");
    EXPECT_EQ(piece->GetIdleAnimationForSkeleton(), "BRINGDOWN_MAGENTAIDLE");
    EXPECT_EQ(piece->GetIdleAnimationName(), "IDLE_4");
    EXPECT_GE(Block(1, 0)->color, 1) << "colour 0 draws one";
    piece->SetPopByBomb(false);
    // The layer takes this hit: its health goes from 1 to 0 while the piece itself stays.
    EXPECT_EQ(piece->layered()->health, 0);
    // The unary plus turns each captureless lambda into a plain function pointer; without it the
    // four would have different types and the list could not be looped over.
    for (auto hit : {+[](BlockBase* b) { b->SetPop(true, false); }, +[](BlockBase* b) { b->SetPopByLineRemove(false); },
                     +[](BlockBase* b) { b->SetPopByHammer(); }, +[](BlockBase* b) { b->SetPopByMarble(); }}) {
        hit(Block(1, 0));
        EXPECT_EQ(Block(1, 0)->GetState(), E_BlockState::STABLE);
        EXPECT_EQ(Block(1, 0)->health, 1);
    }
    // The emptied layer is gone only after the board has settled, so IsLayered is checked after
    // this.
    Settle();
    EXPECT_EQ(Block(0, 0), piece);
    EXPECT_FALSE(piece->IsLayered());
    EXPECT_EQ(GameState::Instance()->bringdownCountOnBoard, 2);
}

TEST_F(BringDownColorBombTest, AtItsDestinationItRepaintsAtMostFivePiecesOfOtherColoursThenLeaves) {
    rt::Random::InitState(3);
    auto target = Targets({"BF:1"});
    // Apart from each other, so that no repainted piece matches: six of other colours, one of the
    // bomb's own colour, one already reserved by another skill.
    Build({{2, 0, "TA:BA.C1"}, {4, 0, "TA:BA.C3"}, {6, 0, "TA:BA.C4"}, {8, 0, "TA:BA.C5"}, {10, 0, "TA:BA.C6"}, {2, 2, "TA:BA.C1"},
           {4, 2, "TA:BA.C2"}, {6, 2, "TA:BA.C3"}});
    // Reserved by hand, with no skill behind it to release it, so the count must still be 1 at the
    // end.
    Block(6, 2)->countTargeted = 1;
    auto* piece = dynamic_cast<BringdownBlock*>(Block(0, 1));
    // The step limit turns a bomb that never fires into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 30 && !Bomb(); ++i) Step();
    BringDownColorBombSkill* bomb = Bomb();
    ASSERT_TRUE(bomb) << "the fall onto the destination fires it";
    EXPECT_EQ(Block(0, 0), piece);
    EXPECT_EQ(piece->GetState(), E_BlockState::HOLDINGBYSKILL);
    EXPECT_EQ(bomb->color(), 2);
    // A copy, because the skill is gone by the time the list is used again below.
    const std::vector<BlockBase*> chosen = bomb->targets();
    // Of the eight pieces, (4, 2) has the bomb's colour and (6, 2) is reserved. That leaves six
    // candidates, one more than the limit of five.
    ASSERT_EQ(chosen.size(), 5u);
    for (BlockBase* block : chosen) {
        EXPECT_NE(block->color, 2);
        EXPECT_NE(block, Block(6, 2));
        EXPECT_EQ(block->countTargeted, 1);
        EXPECT_FALSE(block->IsPoppableState()) << "reserved pieces are not popped by anything else";
    }
    // One throw every 0.05 s, each flight one second.
    Run(0.06f);
    EXPECT_EQ(bomb->projectiles().size(), 1u);
    // 0.31 s in all: past the fifth throw at 0.25 s, but short of the first landing, so all five
    // are in flight together.
    Run(0.25f);
    EXPECT_EQ(bomb->projectiles().size(), 5u);
    EXPECT_EQ(Block(0, 0), piece) << "held until every projectile has landed";
    ASSERT_TRUE(Settle());
    int repainted = 0;
    for (int col : {2, 4, 6, 8, 10})
        for (int row : {0, 2}) {
            BlockBase* block = Block(col, row);
            // Ten cells are visited but only eight were given a piece.
            if (!block) continue;
            if (block->color == 2) ++repainted;
            EXPECT_EQ(block->countTargeted, col == 6 && row == 2 ? 1 : 0);
        }
    EXPECT_EQ(repainted, 6) << "five repainted and the one of the colour already";
    // Repainting puts a new piece in place of the old one, so the chosen pointers may dangle here;
    // they are only compared as addresses, never followed.
    for (BlockBase* gone : chosen) EXPECT_EQ(std::count_if(GameBoardManager::Instance().blocks().begin(), GameBoardManager::Instance().blocks().end(), [gone](const auto& b) { return b.get() == gone; }), 0);
    EXPECT_EQ(Block(0, 0), nullptr) << "collected at the end";
    EXPECT_EQ(target->currentRealCount, 0);
    EXPECT_EQ(GameState::Instance()->bringdownCountOnBoard, 0);
    EXPECT_TRUE(GameState::Instance()->bringdownCollectedAtThisTurn);
}

TEST_F(BringDownColorBombTest, ARepaintedPieceKeepsItsLayerAndNoCandidateMeansACollectionAtOnce) {
    Build({{2, 0, "TA:BA.C5:LC.L2"}});
    for (int i = 0; i < 30 && !Bomb(); ++i) Step();
    ASSERT_TRUE(Bomb());
    ASSERT_TRUE(Settle());
    // Fetched again after settling, since the piece built here has been replaced by another
    // object.
    BlockBase* made = Block(2, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->color, 2);
    ASSERT_TRUE(made->IsLayered());
    EXPECT_EQ(made->layered()->health, 2);
    // The layer moves to the new piece, and its back pointer must follow.
    EXPECT_EQ(made->layered()->block, made);
    TearDownBoard();

    // Only pieces of its own colour: nothing to throw, the piece leaves at the first throwing update.
    Build({{2, 0, "TA:BA.C2"}});
    for (int i = 0; i < 30 && !Bomb(); ++i) Step();
    ASSERT_TRUE(Bomb());
    EXPECT_TRUE(Bomb()->targets().empty());
    // Just past the first throw time of 0.05 s.
    Run(0.06f);
    EXPECT_EQ(Block(0, 0), nullptr);
    EXPECT_TRUE(GameSkillManager::Instance().IsStable());
}

TEST_F(BringDownColorBombTest, ASwapOntoTheDestinationFiresAtTheSwapsEnd) {
    BuildString(Entries({{0, 0, "TA.C1.D0:BA.C1"}, {1, 0, "TA:BF.C3"}}));
    BlockBase* plain = Block(0, 0);
    BlockBase* piece = Block(1, 0);
    // The exchange as the engine's swap makes it.
    Cell(0, 0)->DetachBlock();
    // Both cells and both pieces let go before either is attached again, and each link is then set
    // from both sides, cell to piece and piece to cell.
    Cell(1, 0)->DetachBlock();
    plain->DetachFromBoardCell();
    piece->DetachFromBoardCell();
    Cell(0, 0)->AttachBlock(piece);
    piece->AssignBoardCell(Cell(0, 0));
    Cell(1, 0)->AttachBlock(plain);
    plain->AssignBoardCell(Cell(1, 0));
    piece->SetSwap(nullptr, true);
    plain->SetSwap(nullptr, false);
    for (int i = 0; i < 50 && !Bomb(); ++i) Step();
    ASSERT_TRUE(Bomb());
    EXPECT_EQ(piece->GetState(), E_BlockState::HOLDINGBYSKILL);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Block(0, 0), nullptr);
    // It began as colour 1, the only candidate for a bomb of colour 3.
    EXPECT_EQ(Block(1, 0)->color, 3) << "the swapped plain piece was repainted";
}

TEST_F(BringDownColorBombTest, AProjectileDestroyedInFlightReplacesNothing) {
    Build({{2, 0, "TA:BA.C5"}});
    for (int i = 0; i < 30 && !Bomb(); ++i) Step();
    // Long enough for the single throw, far too short for its one-second flight to land.
    Run(0.1f);
    ASSERT_EQ(Bomb()->projectiles().size(), 1u);
    BlockBase* old = Block(2, 0);
    GameSkillManager::Instance().Clear();
    // Outlasts the flight, so a projectile that had survived the clearing would have landed by
    // now.
    Run(1.5f);
    EXPECT_EQ(Block(2, 0), old);
    EXPECT_EQ(old->color, 5);
}
