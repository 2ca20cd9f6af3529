// The jack-in-the-box: hits load its drive, the obstacle turn drives it cell by cell leaving
// plain pieces of its colour, blocked it is collected and drives off; trucks in chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObstacleTestSupport.h"
#include "puzzle/pieces/ObstacleBlocks.h"

using obstacletest::Entries;
using obstacletest::Targets;

// Tests here build a small board from entry strings, load trucks by calling the hit methods
// directly, start the drives with RunObstacle and then either Step once or Settle until the board
// rests. The removed list belongs to the fixture object, which gtest creates anew for each test,
// so it starts empty.
class JackInTheBoxTest : public obstacletest::ObstacleFixture {
protected:
    // Gives null for a block of another kind, which the chain test uses to pick the trucks out of
    // a mixed list of entries.
    JackInTheBoxBlock* Truck(int col, int row) const { return dynamic_cast<JackInTheBoxBlock*>(Block(col, row)); }
    /// Counts the JACKINTHEBOX_REMOVED events of the cell.
    void Listen(int col, int row) {
        // Listening is tied to one cell of the current board, so it has to follow BuildString.
        // Cells are stored in the order their events arrive, and a test can therefore check the
        // path as well as the number.
        Cell(col, row)->AddEventListner(E_BoardCellEvent::JACKINTHEBOX_REMOVED,
                                        [this](BoardCell* cell, AbstractGameBoardObject*) { removed.push_back(cell); });
    }
    std::vector<BoardCell*> removed;
};

TEST_F(JackInTheBoxTest, TheDirectionComesFromS) {
    struct Case {
        const char* entry;
        JackInTheBoxStep step;
        const char* base;
    };
    // An entry without S drives down, S1 right, S2 up and S3 left. The horizontal names run
    // opposite to the step: {1, 0} goes with TRUCKLEFT. S5 is outside the range and leaves a zero
    // step and an empty base.
    for (const Case& c : {Case{"TA:BL", {0, -1}, "TRUCKDOWN"}, Case{"TA:BL.S1.D3", {1, 0}, "TRUCKLEFT"}, Case{"TA:BL.S2", {0, 1}, "TRUCKUP"},
                          Case{"TA:BL.S3", {-1, 0}, "TRUCKRIGHT"}, Case{"TA:BL.S5", {0, 0}, ""}}) {
        SCOPED_TRACE(c.entry);
        BuildString(Entries({{0, 0, c.entry}}));
        EXPECT_EQ(Truck(0, 0)->direction(), c.step);
        EXPECT_EQ(Truck(0, 0)->_strAnimationBase, c.base);
        TearDownBoard();
    }
}

TEST_F(JackInTheBoxTest, ATruckHitTwiceDrivesTwoCellsLeavingPlainPiecesOfItsColour) {
    // The returned target is the first one, the truck's. The bomb's is the second, read further
    // down as collectTargets[1].
    auto target = Targets({"BL:1", "BE:1"});
    // Facing right (S1) from (0, 0): a plain piece, then a bomb that fires when run over.
    BuildString(Entries({{0, 0, "TA:BL.S1.C3"}, {1, 0, "TA:BA.C1"}, {2, 0, "TA:BE"}, {3, 0, "TA"}, {4, 0, "TA"}}));
    for (int col : {0, 1}) Listen(col, 0);
    JackInTheBoxBlock* truck = Truck(0, 0);
    truck->SetAffectedByNear();
    truck->SetPopByLineRemove(false);
    // Each hit adds one to the load, whatever its kind: one near hit and one line hit make 2. The
    // load is the number of cells to drive, so the truck should end at column 0 + 2 = 2 with a
    // count of 0.
    EXPECT_EQ(truck->count(), 2);
    EXPECT_FALSE(truck->alreadyCollected());
    ASSERT_TRUE(board->RunObstacle());
    EXPECT_EQ(truck->GetState(), E_BlockState::OBSTACLEACTION);
    EXPECT_FALSE(GameBoardManager::Instance().IsStable());
    Step();
    EXPECT_EQ(Block(1, 0), truck) << "one cell per step at rest";
    EXPECT_EQ(Kind(0, 0), E_Blocktype::NORMAL);
    EXPECT_EQ(Block(0, 0)->color, 3);
    // The piece left behind has its colour from C3 at once, but is not yet an ordinary stable
    // block one step after the truck moved on.
    EXPECT_EQ(Block(0, 0)->GetState(), E_BlockState::INVINCIBLE);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Block(2, 0), truck);
    EXPECT_EQ(truck->GetState(), E_BlockState::STABLE);
    EXPECT_EQ(truck->count(), 0);
    EXPECT_EQ(Block(1, 0)->color, 3);
    // The event comes from each cell the truck leaves, in driving order. Column 2, where it stops,
    // has no listener, so this says nothing about that cell.
    EXPECT_EQ(removed, (std::vector<BoardCell*>{Cell(0, 0), Cell(1, 0)}));
    EXPECT_EQ(GameState::Instance()->collectTargets[1]->currentRealCount, 0) << "the bomb run over counts";
    EXPECT_EQ(target->currentRealCount, 1) << "a truck that drove its load is not collected";
}

TEST_F(JackInTheBoxTest, ABlockedTruckIsCollectedAndDrivesOff) {
    // The goal of two leaves room to see a double count: one truck driving off must bring it to
    // exactly 1.
    auto target = Targets({"BL:2"});
    // One free cell ahead, then a cell without a tile, for a load of two.
    BuildString(Entries({{0, 0, "TA:BL.S1"}, {1, 0, "TA"}, {2, 0, "TB"}}));
    Listen(1, 0);
    JackInTheBoxBlock* truck = Truck(0, 0);
    truck->SetPopByBomb(false);
    truck->SetPopByHammer();
    ASSERT_TRUE(board->RunObstacle());
    Step();
    Step();
    // The first collect step counts it.
    for (int i = 0; i < 20 && !truck->reachedDeadEnd(); ++i) Step();
    // The loop above is bounded at 20 steps, so a truck that never gives up fails here instead of
    // hanging the test.
    EXPECT_TRUE(truck->reachedDeadEnd());
    EXPECT_EQ(target->currentRealCount, 1);
    EXPECT_EQ(GameState::Instance()->jackintheboxRemain, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Kind(0, 0), E_Blocktype::NORMAL);
    EXPECT_EQ(Kind(1, 0), E_Blocktype::NONE) << "nothing falls into the cell it drove off from";
    EXPECT_EQ(removed.size(), 1u) << "leaving the board raises the event too";
    // What remains is the plain piece the truck left at (0, 0) when it moved to (1, 0).
    EXPECT_TRUE(GameBoardManager::Instance().blocks().size() == 1) << "the truck is disposed";
}

TEST_F(JackInTheBoxTest, ATruckHitWhileBlockedIsCountedAtOnceAndLeavesAtTheNextTurn) {
    auto target = Targets({"BL:1"});
    BuildString(Entries({{0, 0, "TA:BL"}}));
    JackInTheBoxBlock* truck = Truck(0, 0);
    // The board has a single cell, so there is nowhere to drive. The hit collects the truck
    // immediately and adds no load, which is why count stays 0 while the target already drops from
    // 1 to 0.
    truck->SetPop(false, false);
    EXPECT_TRUE(truck->alreadyCollected());
    EXPECT_EQ(target->currentRealCount, 0);
    EXPECT_EQ(truck->count(), 0);
    truck->SetPopByRainbow();
    truck->SetAffectedByNear();
    EXPECT_EQ(truck->count(), 0) << "later hits change nothing";
    EXPECT_EQ(target->currentRealCount, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Block(0, 0), truck) << "it waits in its cell";
    // The obstacle turn takes the waiting truck out of its cell within the call, before any Step.
    // Settling is still needed for the block to leave the manager's list.
    ASSERT_TRUE(board->RunObstacle());
    EXPECT_EQ(Block(0, 0), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(GameBoardManager::Instance().blocks().empty());
    EXPECT_EQ(target->currentRealCount, 0) << "counted once";
}

TEST_F(JackInTheBoxTest, HitsDuringTheDriveLengthenIt) {
    BuildString(Entries({{0, 0, "TA:BL.S1"}, {1, 0, "TA"}, {2, 0, "TA"}, {3, 0, "TA"}, {4, 0, "TA"}}));
    JackInTheBoxBlock* truck = Truck(0, 0);
    truck->SetPopByMarble();
    ASSERT_TRUE(board->RunObstacle());
    // One hit before the turn and one during it give a load of 2, so the truck ends at column 2.
    // Columns 3 and 4 are free, which shows that it stops because its load is used up and not
    // because it is blocked.
    truck->SetPopByFinale();
    EXPECT_EQ(truck->count(), 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Block(2, 0), truck);
}

TEST_F(JackInTheBoxTest, TrucksInChainsEndTheirDrives) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, std::string>> cells;
        std::vector<std::pair<int, int>> loads;  // column of a truck of row 0 and its hits
        bool driving;                            // loaded while already driving, next to each other
        std::vector<int> at;                     // where each truck of row 0 ends, -1 gone
    };
    const std::vector<Case> cases = {
        // They meet head-on: the first to look finds the chain closed and stops; the other then
        // finds a truck at rest ahead and is collected.
        {"head-on", {{0, 0, "TA:BL.S1"}, {1, 0, "TA"}, {2, 0, "TA"}, {3, 0, "TA:BL.S3"}}, {{0, 2}, {3, 2}}, false, {1, -1}},
        {"follow", {{0, 0, "TA:BL.S1"}, {1, 0, "TA"}, {2, 0, "TA:BL.S1"}, {3, 0, "TA"}, {4, 0, "TA"}}, {{0, 2}, {2, 2}}, false, {2, 4}},
        // A → B ⇄ C: the walk from A never comes back to A and must end all the same.
        {"three in a chain", {{0, 0, "TA:BL.S1"}, {1, 0, "TA:BL.S1"}, {2, 0, "TA:BL.S3"}}, {{0, 1}, {1, 1}, {2, 1}}, true, {-1, 1, -1}},
        {"at rest ahead", {{0, 0, "TA:BL.S1"}, {1, 0, "TA"}, {2, 0, "TA:BL.S1"}}, {{0, 2}}, false, {-1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildString(Entries(c.cells));
        std::vector<JackInTheBoxBlock*> trucks;
        for (const auto& [col, row, entry] : c.cells)
            if (JackInTheBoxBlock* truck = Truck(col, row)) trucks.push_back(truck);
        for (auto [col, hits] : c.loads) {
            // A blocked truck at rest is collected by its first hit. These neighbours stand
            // directly against each other, so they are put into the driving state before they are
            // loaded.
            if (c.driving) Truck(col, 0)->SetObstacelActionState();
            for (int i = 0; i < hits; ++i) Truck(col, 0)->SetPopByHammer();
        }
        if (c.driving) {
            // The walk of the truck behind the pair stops by itself.
            EXPECT_FALSE(trucks[0]->CheckDeadLockSituation(Cell(1, 0)));
            // From the second truck the walk goes to the third, which faces left and leads back to
            // the second, so the chain is closed. The first truck only leads into that pair and is
            // not part of it.
            EXPECT_TRUE(trucks[1]->CheckDeadLockSituation(Cell(2, 0)));
        }
        EXPECT_TRUE(board->RunObstacle());
        ASSERT_TRUE(Settle()) << "the drive must end";
        std::vector<int> at;
        for (JackInTheBoxBlock* truck : trucks) {
            int where = -1;
            // A truck that drove off may already be disposed, so its pointer is only compared with
            // the blocks on the board. Its count is read only once it has been found there.
            for (int col = 0; col < 5; ++col)
                if (Cell(col, 0) && Block(col, 0) == truck) where = col;
            at.push_back(where);
            if (where >= 0) {
                EXPECT_EQ(truck->count(), 0);
            }
        }
        EXPECT_EQ(at, c.at);
        TearDownBoard();
    }
}

TEST_F(JackInTheBoxTest, FourDrivingTrucksInARingEndTheirDrives) {
    // (0,0) up, (0,1) right, (1,1) down, (1,0) left.
    BuildString(Entries({{0, 0, "TA:BL.S2"}, {0, 1, "TA:BL.S1"}, {1, 1, "TA:BL.S0"}, {1, 0, "TA:BL.S3"}}));
    // The trucks are listed in ring order. The walk from (0, 0) passes (0, 1), (1, 1) and (1, 0)
    // and returns to its start, so the first truck must report a deadlock.
    std::vector<JackInTheBoxBlock*> trucks = {Truck(0, 0), Truck(0, 1), Truck(1, 1), Truck(1, 0)};
    for (JackInTheBoxBlock* truck : trucks) {
        truck->SetObstacelActionState();
        truck->SetPopByHammer();
    }
    EXPECT_TRUE(trucks[0]->CheckDeadLockSituation(Cell(0, 1)));
    EXPECT_TRUE(board->RunObstacle());
    ASSERT_TRUE(Settle());
    // Which trucks survive is left open. Any that are still listed must be at rest with no load,
    // and going through the manager's list avoids touching pointers to disposed ones.
    for (const auto& block : GameBoardManager::Instance().blocks()) {
        auto* truck = dynamic_cast<JackInTheBoxBlock*>(block.get());
        if (!truck) continue;
        EXPECT_EQ(truck->GetState(), E_BlockState::STABLE);
        EXPECT_EQ(truck->count(), 0);
    }
}

TEST_F(JackInTheBoxTest, ALayeredTruckTakesItsLayerAlongWhenItDrivesOff) {
    for (const char* layer : {"LC.L2", "LA", "LB"}) {
        SCOPED_TRACE(layer);
        BuildString(Entries({{0, 0, std::string("TA:BL:") + layer}}));
        JackInTheBoxBlock* truck = Truck(0, 0);
        ASSERT_TRUE(truck->IsLayered());
        // With a single cell the truck cannot drive, so it leaves at the obstacle turn. Both the
        // block list and the layer list must then be empty: a layer that stayed behind would show
        // up in blockLayers.
        truck->SetPop(false, false);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(board->RunObstacle());
        EXPECT_TRUE(Settle()) << "the board settles once the truck is gone";
        EXPECT_TRUE(GameBoardManager::Instance().blocks().empty());
        EXPECT_TRUE(GameBoardManager::Instance().blockLayers().empty());
        TearDownBoard();
    }
}
