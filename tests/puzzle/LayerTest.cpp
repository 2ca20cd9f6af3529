// Tile and block layers: what each kind of hit does to each kind of layer, one level per pop
// cycle, the flags a layer sets on its block, the animation names by level, the clear targets,
// a jailed block's fall when released, and where carpet may be laid.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BoardTestSupport.h"
#include "ObstacleTestSupport.h"
#include "foundation/PoolGroup.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"
#include "runtime/animation/SkeletonAnimation.h"

namespace {

using obstacletest::Entries;

// Replaces the whole target list with one parsed entry and returns the same shared object, so a
// test sees its counts change. Call it before BuildString, because building can already count:
// YB:5 reads 4 once a board with one carpeted tile is built.
std::shared_ptr<CollectData> Target(const char* entry) {
    auto target = std::make_shared<CollectData>();
    target->ParseData(entry);
    GameState::Instance()->collectTargets = {target};
    return target;
}

}  // namespace

class LayerTest : public boardtest::BoardFixture {
protected:
    // Ticks until the summed steps reach the given time, so the last tick may go slightly past it.
    // Tests use 0.32 to land just beyond the 0.3 s pop cycle of a block layer.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kStep) Tick();
    }
    // The cell must hold a block, as the pointer is followed without a check.
    BlockLayeredBase* Layer(int col, int row) const { return Cell(col, row)->block->layered(); }
    /// The pieces' own errors (a layer detached twice, a missing layer); the test pools lack the
    /// effect visuals and sounds, which are only warned about.
    void ExpectNoPieceErrors() {
        // The bracket in the text is what tells a piece's own error from the warnings about
        // missing visuals and sounds.
        for (const std::string& p : problems())
            if (p.find('[') != std::string::npos) ADD_FAILURE() << p;
    }
};

TEST_F(LayerTest, EachHitKindOnEachBlockLayer) {
    // Every hit runs against every layer on a freshly built board, 6 × 3 = 18 in all, so no pop
    // cycle carries over from one combination to the next.
    const std::vector<std::pair<std::string, std::function<void(BlockBase*)>>> hits = {
        {"own pop", [](BlockBase* b) { b->SetPop(true, false); }},
        {"line", [](BlockBase* b) { b->SetPopByLineRemove(false); }},
        {"bomb", [](BlockBase* b) { b->SetPopByBomb(false); }},
        {"hammer", [](BlockBase* b) { b->SetPopByHammer(); }},
        {"near", [](BlockBase* b) { b->SetAffectedByNear(); }},
        {"near by skill", [](BlockBase* b) { b->SetAffectedByPoppedBySkill(); }},
    };
    struct Kind {
        const char* entry;
        const char* prefix;
        bool takesNear;
    };
    const std::vector<Kind> kinds = {{"LC.L2", "ICE", false}, {"LB.L2", "JELLY", true}, {"LA.L2", "ROPE", false}};
    for (const Kind& kind : kinds)
        for (const auto& [hitName, hit] : hits) {
            SCOPED_TRACE(std::string(kind.prefix) + " × " + hitName);
            BuildString(Entries({{0, 0, std::string("TA:BA.C1:") + kind.entry}}));
            BlockBase* b = Cell(0, 0)->block;
            BlockLayeredBase* layer = b->layered();
            ASSERT_TRUE(layer);
            EXPECT_EQ(layer->shownAnimation(), std::string(kind.prefix) + "IDLE_2");
            hit(b);
            // True for a hit whose name does not start with "near", or for a layer that takes near
            // hits. For ice, "line" gives true and the health goes from 2 to 1, while "near by
            // skill" gives false and it stays 2. New hit names must keep to this prefix rule.
            const bool hitIt = hitName.rfind("near", 0) != 0 || kind.takesNear;
            EXPECT_EQ(layer->health, hitIt ? 1 : 2);
            EXPECT_EQ(layer->GetState(), hitIt ? E_BlockLayeredState::POPPING : E_BlockLayeredState::STABLE);
            // The block under the layer is never the one hit.
            EXPECT_EQ(b->GetState(), E_BlockState::STABLE);
            EXPECT_EQ(b->health, 1);
            if (hitIt) {
                // The pop is named after the level being removed and the following idle after the
                // level that is left: a hit at level 2 shows POP_2 and then IDLE_1.
                EXPECT_EQ(layer->shownAnimation(), std::string(kind.prefix) + "POP_2");
                // Ice and rope normally let their block match, so it is the running pop that
                // forbids it here.
                EXPECT_FALSE(b->IsMatchable());
                Run(0.32f);
                EXPECT_EQ(layer->GetState(), E_BlockLayeredState::STABLE);
                EXPECT_EQ(layer->shownAnimation(), std::string(kind.prefix) + "IDLE_1");
            }
            EXPECT_EQ(Cell(0, 0)->block, b);
            TearDownBoard();
        }
    ExpectNoPieceErrors();
}

TEST_F(LayerTest, EachHitKindOnEachTileLayer) {
    const std::vector<std::pair<std::string, std::function<void(TileBase*)>>> hits = {
        {"pop", [](TileBase* t) { t->SetPop(); }},
        {"hammer", [](TileBase* t) { t->SetPopByHammer(); }},
        {"line", [](TileBase* t) { t->SetPopByLineRemove(); }},
        {"bomb", [](TileBase* t) { t->SetPopByBomb(); }},
    };
    for (const auto& [hitName, hit] : hits) {
        SCOPED_TRACE(hitName);
        // The grass target is there to show that it does not move: it must still read 9 after both
        // levels are gone.
        auto target = Target("YA:9");
        BuildString(Entries({{0, 0, "TA:YA.L2"}, {1, 0, "TA:YB"}}));
        TileBase* grassTile = Cell(0, 0)->tile;
        TileLayeredBase* grass = grassTile->layered();
        TileLayeredBase* carpet = Cell(1, 0)->tile->layered();
        ASSERT_TRUE(grass && carpet);
        EXPECT_EQ(grass->shownAnimation(), "HIDDENTILEIDLE_2");
        hit(grassTile);
        hit(Cell(1, 0)->tile);
        EXPECT_EQ(grass->health, 1);
        EXPECT_EQ(grass->GetState(), E_TileLayeredState::POPPING);
        // The grass pop carries no level in its name, unlike its idles and unlike the block
        // layers' pops.
        EXPECT_EQ(grass->shownAnimation(), "HIDDENTILEPOP");
        // The same hit leaves carpet at its one level and stable, so it never enters a pop cycle.
        EXPECT_EQ(carpet->health, 1);
        EXPECT_TRUE(carpet->IsStableState());
        // The small margin carries the run past the end of the cycle. Without it the second hit
        // could fall into the first pop and be ignored.
        Run(IngameSettings::POP_DELAY_TIME() + 0.02f);
        EXPECT_EQ(grass->shownAnimation(), "HIDDENTILEIDLE_1");
        hit(grassTile);
        Run(IngameSettings::POP_DELAY_TIME() + 0.02f);
        // The last level takes the grass off its tile and counts for nothing, as the level
        // validator refuses grass targets; carpet stays for good.
        EXPECT_FALSE(grassTile->IsLayered());
        EXPECT_EQ(target->currentRealCount, 9);
        EXPECT_TRUE(Cell(1, 0)->tile->IsCarpeted());
        TearDownBoard();
    }
    ExpectNoPieceErrors();
}

TEST_F(LayerTest, OneLevelPerPopCycle) {
    BuildString(Entries({{0, 0, "TA:BA.C1:LC.L3"}, {1, 0, "TA:YA.L3"}}));
    BlockBase* b = Cell(0, 0)->block;
    BlockLayeredBase* ice = b->layered();
    TileBase* tile = Cell(1, 0)->tile;
    TileLayeredBase* grass = tile->layered();
    // The first hit takes the ice from 3 to 2 and the bomb in the same cycle is ignored. The
    // hammer after 0.2 s is ignored too, since the cycle lasts 0.3 s. After another 0.12 s the ice
    // is stable again and the next hammer takes it to 1.
    b->SetPop(true, false);
    b->SetPopByBomb(false);
    tile->SetPop();
    tile->SetPopByHammer();
    Run(0.2f);
    b->SetPopByHammer();
    EXPECT_EQ(ice->health, 2);
    EXPECT_EQ(grass->health, 2);
    Run(0.12f);
    ASSERT_TRUE(ice->IsStableState());
    b->SetPopByHammer();
    EXPECT_EQ(ice->health, 1);
    Run(IngameSettings::POP_DELAY_TIME());
    tile->SetPop();
    EXPECT_EQ(grass->health, 1);
}

TEST_F(LayerTest, FlagsEachLayerSetsOnItsBlock) {
    struct Row {
        const char* entry;
        bool drops, swaps, matches;
    };
    // Ice holds the block in the swap only; a jail also holds it in place; slime freezes it.
    for (const Row& row : {Row{"LC", true, false, true}, Row{"LA", false, false, true}, Row{"LB", false, false, false}}) {
        SCOPED_TRACE(row.entry);
        BuildString(Entries({{0, 0, std::string("TA:BA.C1:") + row.entry}}));
        const BlockBase* b = Cell(0, 0)->block;
        EXPECT_EQ(b->IsDroppable(), row.drops);
        EXPECT_EQ(b->IsSwappable(), row.swaps);
        EXPECT_EQ(b->IsMatchable(), row.matches);
        // These three hold for all the layers alike: the block can be hit by a single hammer,
        // counts as an obstacle, and keeps carpet off its cell.
        EXPECT_TRUE(b->IsSingleHammerAble());
        EXPECT_TRUE(b->IsObstacle());
        EXPECT_FALSE(Cell(0, 0)->IsCarpetable());
        TearDownBoard();
    }
}

TEST_F(LayerTest, JailedBlockFallsWhenReleasedAndCounts) {
    auto target = Target("LA:1");
    BuildString(Entries({{0, 1, "TA:BA.C1:LA.L1"}, {0, 0, "TA"}}));
    BlockBase* b = Cell(0, 1)->block;
    // Asks the board to start its falls. The cell below is empty, so it is the jail alone that
    // keeps the block up for this half second.
    board->CheckPreDrop();
    Run(0.5f);
    EXPECT_EQ(Cell(0, 1)->block, b);
    EXPECT_FALSE(Cell(0, 0)->block);
    b->SetPopByHammer();
    Run(0.32f);
    EXPECT_FALSE(b->IsLayered());
    // Two counts are kept: the real one drops as soon as the jail is gone, the shown one only when
    // the flight ends. Here they read 0 and 1 at the same moment.
    EXPECT_EQ(target->currentRealCount, 0);
    // The jail flies to its goal icon: the shown count waits for the landing.
    EXPECT_EQ(target->currentcount(), 1);
    EXPECT_TRUE(b->IsSwappable());
    // CheckPreDrop is not called again, so the release itself has to bring about the fall.
    Run(1.0f);
    EXPECT_EQ(Cell(0, 0)->block, b);
    ExpectNoPieceErrors();
}

TEST_F(LayerTest, IcedBlockFallsAndItsIceBouncesOnLanding) {
    BuildString(Entries({{0, 1, "TA:BA.C1:LC.L2"}, {0, 0, "TA"}}));
    BlockBase* b = Cell(0, 1)->block;
    board->CheckPreDrop();
    Run(1.0f);
    EXPECT_EQ(Cell(0, 0)->block, b);
    // The bounce is named after the current level, and falling costs none: the ice is still at 2
    // after landing.
    EXPECT_EQ(b->layered()->shownAnimation(), "ICEBOUNCE_2");
}

TEST_F(LayerTest, LayerRemovedWithItsBlockStillCounts) {
    auto target = Target("LB:2");
    BuildString(Entries({{0, 0, "TA:BA.C1:LB.L3"}, {1, 0, "TA:BA.C2:LB"}}));
    BlockBase* b = Cell(0, 0)->block;
    BlockLayeredBase* slime = b->layered();
    // The slime still has all three levels when its block is terminated. It is detached at once
    // and counts as one, not as three. Its state is read straight away, before the board ticks
    // again.
    b->SetTerminate(false);
    EXPECT_FALSE(b->IsLayered());
    EXPECT_TRUE(slime->IsReadyToDisposeState());
    // The slime lowers its target at once, without a flight.
    Cell(1, 0)->block->SetPopByHammer();
    // Only the terminated slime has counted so far, taking the target from 2 to 1. The hammered
    // one counts when its pop cycle ends, which brings it to 0 after the run.
    EXPECT_EQ(target->currentRealCount, 1);
    Run(0.32f);
    EXPECT_EQ(target->currentRealCount, 0);
    EXPECT_EQ(target->currentcount(), 0);
    ExpectNoPieceErrors();
}

TEST_F(LayerTest, CarpetIsLaidOnlyOnBareTiles) {
    auto target = Target("YB:5");
    BuildString(Entries({{0, 0, "TA:YA"}, {1, 0, "TA"}, {2, 0, "TA:YB"}, {3, 0, "TA:BA.C1:LC"}}));
    // The carpet the level starts with is counted while the board is built, so 5 is already 4
    // before any is laid.
    EXPECT_EQ(target->currentRealCount, 4);
    for (int col = 0; col < 4; ++col)
        if (Cell(col, 0)->IsCarpetable()) Cell(col, 0)->tile->SetCarpet();
    // Calls the tile directly, without asking IsCarpetable first, to show that SetCarpet itself
    // refuses a tile with grass. Only (1, 0) gains carpet, so the count moves from 4 to 3.
    Cell(0, 0)->tile->SetCarpet();
    EXPECT_EQ(Cell(0, 0)->tile->layered()->type, E_TileLayeredType::GRASS);
    ASSERT_TRUE(Cell(1, 0)->tile->IsCarpeted());
    EXPECT_EQ(Cell(1, 0)->tile->layered()->shownAnimation(), "CARPETSTART");
    EXPECT_FALSE(Cell(3, 0)->tile->IsLayered());
    EXPECT_EQ(target->currentRealCount, 3);
    // A carpeted cell feeds carpet only while its block carries no layer.
    EXPECT_TRUE(Cell(2, 0)->IsCarpetSourceable());
    EXPECT_FALSE(Cell(0, 0)->IsCarpetSourceable());
}

TEST_F(LayerTest, PipeChainShowsItsJoints) {
    BuildString(Entries({{0, 4, "TA:BA.C1"}, {0, 3, "TB"}, {0, 2, "TB"}, {0, 1, "TB"}, {0, 0, "TA"}, {1, 2, "TB.D1"}, {2, 2, "TA"}}));
    const auto shown = [this](int col, int row) { return Cell(col, row)->tile->shownAnimation(); };
    // Three pipe tiles stand in a column between two plain ones. The top one shows the upper end,
    // the middle one a joint and the bottom one the lower end.
    EXPECT_EQ(shown(0, 3), "PIPE_UP");
    EXPECT_EQ(shown(0, 2), "PIPE_JOINT");
    EXPECT_EQ(shown(0, 1), "PIPE_DOWN");
    // Its neighbour drops another way, so they do not join.
    EXPECT_EQ(shown(1, 2), "PIPE_1");
}

TEST_F(LayerTest, LevelsFromTheEntryOrTheKind) {
    // An entry without L means one level, not the kind's own default, while L4 sets four.
    BuildString(Entries({{0, 0, "TA:BA.C1:LC"}, {1, 0, "TA:BA.C1:LA.L4"}}));
    EXPECT_EQ(Layer(0, 0)->health, 1);
    EXPECT_EQ(Layer(1, 0)->health, 4);
    // A generator's ice comes without an entry and keeps the kind's three levels.
    EXPECT_EQ(GameBoardManager::Instance().AllocBlockLayeredBase(E_BlockLayeredType::ICE, nullptr)->health, 3);
}

namespace {

/// Gives every pooled object of `group` a skeleton with the named animations, so the pieces'
/// animations run and complete.
std::vector<rt::Handle<rt::GameObject>> Animate(const char* group, const std::vector<std::pair<std::string, float>>& animations) {
    // One skeleton is shared by all objects of the group. The group is filled here, before the
    // board is built, so that the pieces take objects which already have the animations.
    auto data = std::make_shared<rt::SkeletonData>();
    for (const auto& [name, seconds] : animations) data->animations.push_back({name, seconds, {}});
    std::vector<rt::Handle<rt::GameObject>> out;
    IngameObjectPoolManager::Instance()->InitGroup(group, 8, 1);
    Brimlet::PoolGroup* pool = IngameObjectPoolManager::Instance()->FindGroup(group);
    for (rt::Transform* child : pool->container()->transform()->children()) {
        child->gameObject()->GetComponent<rt::SkeletonAnimation>()->SetSkeletonData(data);
        // Kept as handles, since a pooled object may be destroyed while the test still holds the
        // list. Callers check each one before using it.
        out.emplace_back(child->gameObject());
    }
    return out;
}

}  // namespace

TEST_F(LayerTest, DestinationArrowPointsTheDropWayCrossingEastAndWest) {
    const auto arrows = Animate("BRINGDOWN", {{"BRINGARROW_DOWN", 1}, {"BRINGARROW_LEFT", 1}, {"BRINGARROW_UP", 1}, {"BRINGARROW_RIGHT", 1}});
    ASSERT_FALSE(arrows.empty());
    BuildString(Entries({{0, 0, "TA"}, {1, 0, "TA"}, {2, 0, "TA"}, {3, 0, "TA"}}));
    const std::vector<std::pair<std::string, std::string>> cases = {{"S", "BRINGARROW_DOWN"}, {"E", "BRINGARROW_LEFT"}, {"N", "BRINGARROW_UP"}, {"W", "BRINGARROW_RIGHT"}};
    for (std::size_t col = 0; col < cases.size(); ++col) {
        BoardCell* cell = Cell(static_cast<int>(col), 0);
        // The direction is set before the tile becomes a destination, because the arrow is picked
        // from it. East gives the left arrow and west the right one, while north and south keep
        // their own sense.
        cell->dropDirection = cases[col].first;
        cell->tile->SetAsBringDownDestination(0);
    }
    // A multiset ignores the pool's order but still notices a duplicate, so two tiles showing the
    // same arrow would fail.
    std::multiset<std::string> shown;
    for (const auto& arrow : arrows) {
        const rt::SkeletonAnimation::TrackEntry* track = arrow ? arrow->GetComponent<rt::SkeletonAnimation>()->current() : nullptr;
        if (track && track->animation) {
            EXPECT_TRUE(track->loop);
            shown.insert(track->animation->name);
        }
    }
    EXPECT_EQ(shown, (std::multiset<std::string>{"BRINGARROW_DOWN", "BRINGARROW_LEFT", "BRINGARROW_UP", "BRINGARROW_RIGHT"}));
}

TEST_F(LayerTest, GlowShowsOnceAndHidesWhenItsAnimationEnds) {
    const auto tiles = Animate("TILE", {{"HIGHLIGHTTILE", 0.5f}});
    BuildString(Entries({{0, 0, "TA"}}));
    // The pool also supplies the tile already on the board, so the tests compare with the count
    // taken before the glow instead of with a fixed number.
    const auto active = [&] {
        int n = 0;
        for (const auto& tile : tiles) n += tile && tile->activeSelf();
        return n;
    };
    const int before = active();
    Cell(0, 0)->tile->PlayGlow();
    EXPECT_EQ(active(), before + 1);
    Advance(0.3f);
    // A second glow while one plays neither restarts nor stacks it.
    Cell(0, 0)->tile->PlayGlow();
    EXPECT_EQ(active(), before + 1);
    // The glow lasts 0.5 s and 0.6 s have now passed since it began. Had the second call restarted
    // it at 0.3 s, it would run until 0.8 s and still be active here.
    Advance(0.3f);
    EXPECT_EQ(active(), before);
    Cell(0, 0)->tile->PlayGlow();
    EXPECT_EQ(active(), before + 1);
    ExpectNoPieceErrors();
}

TEST_F(LayerTest, APopLongerThanTheCyclePlaysToItsEndBeforeTheIdle) {
    // The content's pops outlast the 0.3 s cycle.
    Animate("ICE", {{"ICEPOP_2", 0.35f}, {"ICEIDLE_1", 1}, {"ICEBOUNCE_1", 0.25f}});
    BuildString(Entries({{0, 1, "TA:BA.C1:LC.L2"}, {0, 0, "TA"}}));
    BlockBase* b = Cell(0, 1)->block;
    BlockLayeredBase* ice = b->layered();
    // Each pass ticks the board and also runs one frame, so that the skeleton animations move
    // along with the pop cycle.
    const auto play = [this](float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            Tick();
            AdvanceFrames(1);
        }
    };
    b->SetPopByHammer();
    play(0.32f);
    // At 0.32 s the 0.3 s cycle is over but the 0.35 s pop is not, so the layer is stable while it
    // still shows ICEPOP_2. The idle may only follow once the animation has ended, which the next
    // 0.1 s covers.
    EXPECT_TRUE(ice->IsStableState());
    EXPECT_EQ(ice->shownAnimation(), "ICEPOP_2");
    play(0.1f);
    EXPECT_FALSE(ice->IsStateAnimationPlaying());
    EXPECT_EQ(ice->shownAnimation(), "ICEIDLE_1");
    // The stable ice lets its block fall, and bounces with it on landing.
    play(1.0f);
    EXPECT_EQ(Cell(0, 0)->block, b);
    EXPECT_EQ(ice->shownAnimation(), "ICEBOUNCE_1");
}
