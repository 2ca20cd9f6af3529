// Gold bars: the mission string, bars under grass uncovered and collected as mission targets,
// cover by a jack-in-the-box, bars uncovered from the start, the idle shake and the order of the
// groups.
#include <gtest/gtest.h>

#include "BoardSystemsTestSupport.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "puzzle/pieces/GoldBarMission.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"

namespace {

// '1'..'6' plain block over a bare tile, 'a'..'f' plain block of colour 1..6 over grass of one
// level, 'A'..'F' over grass of two levels, '#' bare tile, 'O' off the board.
std::string GoldEntry(char c) {
    if (c >= 'a' && c <= 'f') return std::string("TA:YA.L1:BA.C") + static_cast<char>('1' + (c - 'a'));
    if (c >= 'A' && c <= 'F') return std::string("TA:YA.L2:BA.C") + static_cast<char>('1' + (c - 'A'));
    return boardtest::Entry(c);
}

std::string GoldBoard(const std::vector<std::string>& rows) { return systemtest::BoardStringOf(rows, GoldEntry); }

}  // namespace

class GoldBarTest : public systemtest::BoardSystemsFixture {
protected:
    /// The board with the mission and a clear target of `bars` gold bars.
    Board& Lay(const std::vector<std::string>& rows, const std::string& mission, int bars = 1) {
        GameState* state = GameState::Instance();
        state->leveldata.clear_rawcondition = "MA:" + std::to_string(bars);
        state->collectTargets = state->leveldata.GetCollectData();
        return BuildStringWith(GoldBoard(rows), "", mission);
    }
    int Left() const { return GameState::Instance()->collectTargets.front()->currentRealCount; }
    GoldBar& Bar(std::size_t group, std::size_t k) const { return *board->_missionGoldBar->groups()[group]->bars()[k]; }
    void PopGrass(int col, int row) { Cell(col, row)->tile->SetPop(); }
    void Settle(int steps = 40) {
        for (int i = 0; i < steps; ++i) Tick(), AdvanceFrames(1);
    }
    /// Steps until the bar is released, at most `steps`; whether it was.
    bool UntilReleased(const GoldBar& bar, int steps = 40) {
        for (int i = 0; i < steps && !bar.IsCleared(); ++i) Tick(), AdvanceFrames(1);
        return bar.IsCleared();
    }
};

TEST_F(GoldBarTest, ABarUnderGrassIsReleasedWhenItsLastCoverGoes) {
    // A 2 × 1 bar from the top-left cell, under one level of grass on both cells.
    Lay({"ab3", "234", "345"}, "C=0.6:2:1");
    GoldBar& bar = Bar(0, 0);
    EXPECT_EQ(bar.cells().size(), 2u);
    EXPECT_EQ(Cell(0, 2)->goldBar, &bar);
    EXPECT_EQ(Cell(1, 2)->goldBar, &bar);
    EXPECT_FALSE(bar.isPartiallyAppered);
    EXPECT_FALSE(bar.IsCovered());  // one level everywhere is not cover for the shake
    PopGrass(0, 2);
    EXPECT_FALSE(UntilReleased(bar));
    EXPECT_TRUE(bar.isPartiallyAppered);
    EXPECT_EQ(Left(), 1);
    BlockBase* first = Cell(0, 2)->block;
    BlockBase* second = Cell(1, 2)->block;
    PopGrass(1, 2);
    ASSERT_TRUE(UntilReleased(bar));
    EXPECT_EQ(Left(), 0);
    // The blocks on the bar pop, and the cells no longer point at it.
    EXPECT_EQ(first->GetState(), E_BlockState::POPPING);
    EXPECT_EQ(second->GetState(), E_BlockState::POPPING);
    EXPECT_EQ(Cell(0, 2)->goldBar, nullptr);
    EXPECT_EQ(bar.Skin(), nullptr);
    // The throw to the goal icon started before the visual went back.
    EXPECT_EQ(GameSceneEffectManager::Instance()->effects().size(), 1u);
}

TEST_F(GoldBarTest, ABarPartlyOffTheBoardGoesWithTheGrassOnItsUsedCells) {
    Lay({"aO3", "a34", "345"}, "C=0.6:2:2");
    GoldBar& bar = Bar(0, 0);
    EXPECT_EQ(bar.cells().size(), 3u);
    EXPECT_TRUE(bar.isPartiallyAppered);
    EXPECT_EQ(Cell(1, 2)->goldBar, &bar);
    PopGrass(0, 2);
    EXPECT_FALSE(UntilReleased(bar));
    PopGrass(0, 1);
    EXPECT_TRUE(UntilReleased(bar));
    EXPECT_EQ(Left(), 0);
}

TEST_F(GoldBarTest, ABarWithNothingOverItFromTheStartIsCollectedWhenTheBoardIsBuilt) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool released;
    } cases[] = {
        {"bare cells", {"123", "234", "345"}, true},
        {"only cells off the board", {"O23", "234", "345"}, true},
        {"grass on one cell", {"a23", "234", "345"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.rows, "C=0.6:1:1");
        EXPECT_EQ(Bar(0, 0).IsCleared(), c.released);
        EXPECT_EQ(Left(), c.released ? 0 : 1);
        TearDownBoard();
    }
}

TEST_F(GoldBarTest, AJackInTheBoxOnABarKeepsItUntilTheBoxLeaves) {
    std::string board = GoldBoard({"123", "234", "345"});
    // The top-left cell holds a jack-in-the-box instead of its plain block.
    const std::size_t at = board.find("TA:BA.C1");
    board.replace(at, 8, "TA:BL");
    GameState* state = GameState::Instance();
    state->leveldata.clear_rawcondition = "MA:1";
    state->collectTargets = state->leveldata.GetCollectData();
    BuildStringWith(board, "", "C=0.6:1:1");
    GoldBar& bar = Bar(0, 0);
    EXPECT_FALSE(bar.IsCleared());
    EXPECT_TRUE(bar.isPartiallyAppered);
    // The box leaves as the truck does: its cell lets it go and raises the removal event.
    BoardCell* cell = Cell(0, 2);
    BlockBase* box = cell->block;
    cell->DetachBlock();
    box->DetachFromBoardCell();
    box->SetReadyToDispose();
    cell->DispatchEvent(E_BoardCellEvent::JACKINTHEBOX_REMOVED, box);
    EXPECT_TRUE(bar.IsCleared());
    EXPECT_EQ(Left(), 0);
}

TEST_F(GoldBarTest, GroupsAreOrderedBySizeAndTheIdleShakePicksTheSmallestUncoveredBar) {
    // A 2 × 2 group listed first, then three 1 × 1 bars: the second under two levels of grass.
    Lay({"aaAa", "aab4", "3456"}, "C=0.6:2:2-2.7,2.6,3.6:1:1", 4);
    const auto& groups = board->_missionGoldBar->groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GetSize(), 1);
    EXPECT_EQ(groups[1]->GetSize(), 4);
    EXPECT_TRUE(Bar(0, 1).IsCovered());
    auto scaled = [](GoldBar& bar) { return bar.Skin()->transform()->localScale().x; };
    board->UpdateGoldbar(0.02f);
    AdvanceFrames(10);
    // The first 1 × 1 bar is uncovered: it shakes, and no other.
    EXPECT_GT(scaled(Bar(0, 0)), 1.0f);
    EXPECT_FLOAT_EQ(scaled(Bar(0, 1)), 1.0f);
    EXPECT_FLOAT_EQ(scaled(Bar(0, 2)), 1.0f);
    EXPECT_FLOAT_EQ(scaled(Bar(1, 0)), 1.0f);
    AdvanceFrames(60);
    EXPECT_NEAR(scaled(Bar(0, 0)), 1.0f, 1e-4);
}

TEST_F(GoldBarTest, TheIdleShakeWaitsForFiveBarsOrFewerAndFallsBackToACoveredOne) {
    struct Case {
        const char* name;
        const char* mission;
        int bars;
        int shaken;  // index in the first group, or −1
    } cases[] = {
        {"six bars left: no shake", "C=0.6,1.6,2.6,3.6,0.7,1.7:1:1", 6, -1},
        {"five bars, all covered: the first shakes anyway", "C=0.6,1.6,2.6,3.6,0.7:1:1", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay({"AAAA", "AAAA", "3456"}, c.mission, c.bars);
        board->UpdateGoldbar(0.02f);
        AdvanceFrames(10);
        const auto& bars = board->_missionGoldBar->groups()[0]->bars();
        for (std::size_t k = 0; k < bars.size(); ++k)
            EXPECT_EQ(bars[k]->Skin()->transform()->localScale().x > 1.0f, static_cast<int>(k) == c.shaken) << k;
        TearDownBoard();
    }
}
