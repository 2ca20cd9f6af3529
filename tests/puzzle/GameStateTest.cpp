// The game state's events, colour draws and clear-target counting, on a headless engine.
#include <gtest/gtest.h>

#include <set>

#include "network/PacketGameInfo.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "puzzle/engine/GameState.h"
#include "support/HeadlessFixture.h"

namespace {

class GameStateTest : public brimtest::HeadlessFixture {
protected:
    GameState& State() { return *GameState::Instance(); }

    // Stands a level by as the scene does: its record and its targets.
    void StandBy(const std::string& condition, const std::string& drop = "10,10,10,10,10,10") {
        Brimlet::PacketGameInfo record;
        record.gid = 7;
        record.clear_condition = condition;
        record.drop_data = drop;
        State().leveldata = GameLevelData(record, Enum_LevelType::Normal);
        State().collectTargets = State().leveldata.GetCollectData();
    }
    CollectData& Target(std::size_t i) { return *State().collectTargets.at(i); }
};

TEST_F(GameStateTest, SettersRaiseTheirEventsAsThePartsSay) {
    int moves = 0, combos = 0, selected = 0, canceled = 0, completed = 0;
    State().MOVE_CHANGED.Subscribe([&] { ++moves; });
    State().COMBO_CHANGED.Subscribe([&] { ++combos; });
    State().ITEM_SELECTED.Subscribe([&] { ++selected; });
    State().ITEM_CANCELED.Subscribe([&] { ++canceled; });
    State().ITEM_COMPLETED.Subscribe([&] { ++completed; });

    State().SetCurrentMove(20);
    EXPECT_EQ(moves, 1);
    State().SetCurrentCombo(3);  // not counting: nothing changes
    EXPECT_EQ(State().CurrentCombo(), 0);
    EXPECT_EQ(combos, 0);
    State().isCountingCombo = true;
    State().SetCurrentCombo(3);
    EXPECT_EQ(State().CurrentCombo(), 3);
    EXPECT_EQ(combos, 1);

    State().SetCurrentItem(E_ItemsType::SINGLEHAMMER);
    State().SetCurrentItem(E_ItemsType::SINGLEHAMMER);  // the same item again raises again
    EXPECT_EQ(selected, 2);
    State().SetCurrentItem(E_ItemsType::NONE);
    EXPECT_EQ(canceled, 1);
    State().SetCurrentItem(E_ItemsType::CROSSHAMMER);
    State().ItemExecuteComplete();
    EXPECT_EQ(State().CurrentItem(), E_ItemsType::NONE);
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(State().ItemUseCount, 1);
}

TEST_F(GameStateTest, DrawsComeFromTheDropTableComparingAtMost) {
    auto draws = [&](const std::string& drop) {
        StandBy("", drop);
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) ++seen[State().PickColorFromDropTable()];
        return seen;
    };
    auto twoColours = draws("0,0,10,0,0,10");
    EXPECT_EQ(twoColours.size(), 2u);
    // r in [0, 20): 0..10 give colour 3 (eleven values), 11..19 colour 6.
    EXPECT_GT(twoColours[3], twoColours[6]);
    // Weights 1 and 1: r is 0 or 1 and both are at most the first sum, so colour 2 never comes.
    EXPECT_EQ(draws("1,1,0,0,0,0"), (std::map<int, int>{{1, 2000}}));
}

TEST_F(GameStateTest, WantedTargetColourFirst) {
    StandBy("BA.C4:3-BA.C2:1-BA:5-LC:2", "10,0,10,10,10,10");
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) seen.insert(State().PickColorFromDropTableCollectDataFirst());
    EXPECT_EQ(seen, std::set<int>{4});  // colour 2 cannot drop; the uncoloured target has no colour
    Target(0).setCurrentcount(0);
    EXPECT_EQ(State().PickColorFromDropTableCollectDataFirst(), 0);
}

TEST_F(GameStateTest, ParsingTargetsSetsTheLevelFlags) {
    StandBy("BL:2-BF.C3:4-BA.C2:20");
    EXPECT_TRUE(State().isJackInTheBoxLevel);
    EXPECT_EQ(State().jackintheboxRemain, 2);
    EXPECT_TRUE(State().isBringDownLevel);
    EXPECT_EQ(State().bringdownRemain, 4);
    EXPECT_EQ(Target(2).targetcolor, 2);
    EXPECT_EQ(Target(2).targetcount, 20);
    StandBy("LC:15");
    EXPECT_FALSE(State().isJackInTheBoxLevel);
    EXPECT_FALSE(State().isBringDownLevel);
    StandBy("");  // an empty condition changes nothing and is cleared at once
    EXPECT_FALSE(State().isBringDownLevel);
    EXPECT_TRUE(State().collectTargets.empty());
    EXPECT_TRUE(State().IsCleared());
}

TEST_F(GameStateTest, NamingABringDownTargetsIconDropsItsColour) {
    StandBy("BF.C3:4-BA.C3:5");
    EXPECT_FALSE(Target(0).CheckTarget('B', static_cast<int>(E_Blocktype::BRINGDOWN), 5));
    EXPECT_EQ(Target(0).GetIconName(), "BRINGDOWN");
    EXPECT_EQ(Target(0).targetcolor, -1);
    EXPECT_TRUE(Target(0).CheckTarget('B', static_cast<int>(E_Blocktype::BRINGDOWN), 5));
    // Other coloured targets keep their colour.
    EXPECT_EQ(Target(1).GetIconName(), "NORMAL_3");
    EXPECT_EQ(Target(1).targetcolor, 3);
}

TEST_F(GameStateTest, PlainPiecesCountAtOnceFlyingPiecesWhenTheyLand) {
    StandBy("BA.C2:2-BA:3-BG:1");
    int shownChanges = 0;
    Target(0).VALUE_CHANGED.Subscribe([&] { ++shownChanges; });

    // A coloured and an uncoloured target both count a piece of that colour.
    State().CollectBlock(E_Blocktype::NORMAL, 2, true, {10, 20, 0});
    EXPECT_EQ(Target(0).currentRealCount, 1);
    EXPECT_EQ(Target(1).currentRealCount, 2);
    EXPECT_EQ(Target(0).currentcount(), 2);  // still flying
    EXPECT_TRUE(GameSceneEffectManager::Instance()->IsStable());  // the level is not cleared: it runs on its own
    Advance(1.1);
    EXPECT_EQ(Target(0).currentcount(), 1);
    EXPECT_EQ(Target(1).currentcount(), 2);
    EXPECT_EQ(shownChanges, 1);

    State().CollectBlock(E_Blocktype::NORMAL, 5, false, {});  // no flight: both counts at once
    EXPECT_EQ(Target(1).currentRealCount, 1);
    EXPECT_EQ(Target(1).currentcount(), 1);
    EXPECT_EQ(Target(0).currentRealCount, 1);
    EXPECT_FALSE(State().CheckCompleteBlock(E_Blocktype::NORMAL, 2));

    State().CollectBlock(E_Blocktype::BOX, 0, true, {});
    State().CollectBlock(E_Blocktype::NORMAL, 2, true, {});
    EXPECT_TRUE(State().IsCleared());  // cleared while the last icons still fly
    EXPECT_FALSE(GameSceneEffectManager::Instance()->IsStable());
    EXPECT_FALSE(State().CheckCompleteBlock(E_Blocktype::NORMAL, 2));
    Advance(1.7);
    EXPECT_TRUE(GameSceneEffectManager::Instance()->IsStable());
    EXPECT_TRUE(State().CheckCompleteBlock(E_Blocktype::NORMAL, 2));
    EXPECT_TRUE(State().CheckCompleteBlock(E_Blocktype::BOX, 0));
    EXPECT_TRUE(State().CheckCompleteBlock(E_Blocktype::BOMB, 0));  // no target of that kind
}

TEST_F(GameStateTest, LayerMissionAndRecountOperations) {
    StandBy("LC:2-YB:10-MA:1-BK:0");
    State().CollectBlockLayered(E_BlockLayeredType::ICE, 0, false, {});
    EXPECT_EQ(Target(0).currentcount(), 1);
    State().DecreaseCollectTileLayeredCount(E_TileLayeredType::CARPET, 0, 4);
    EXPECT_EQ(State().GetCurrnetTileLayeredCount(E_TileLayeredType::CARPET, 0), 6);
    State().RefreshCollectTileLayeredCount(E_TileLayeredType::CARPET, -1, 0);
    EXPECT_TRUE(State().CheckCompleteTileLayered(E_TileLayeredType::CARPET, 0));
    State().RefreshCollectBlockCount(E_Blocktype::BUBBLE, 0, 3);  // bubbles counted on the built board
    EXPECT_EQ(Target(3).currentRealCount, 3);
    State().IncreaseCollectBlockCount(E_Blocktype::BUBBLE, 0, 2);
    EXPECT_EQ(Target(3).currentcount(), 5);
    State().CollectMission(E_MissionType::NONE, 0, {}, {1, 1});  // no gold bar: nothing
    EXPECT_EQ(State().GetCurrnetCollectMissionCount(E_MissionType::GOLDBAR, 0), 1);
    State().CollectMission(E_MissionType::GOLDBAR, 0, {}, {2, 2});
    EXPECT_EQ(Target(2).currentRealCount, 0);
    Advance(1.7);
    EXPECT_TRUE(State().CheckCompleteCollectMission(E_MissionType::GOLDBAR, 0));
}

TEST_F(GameStateTest, TutorialPagesLieAtTheirLevels) {
    const std::pair<int, int> pages[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {16, 5}, {41, 6}, {66, 7}, {6, -1}, {67, -1}};
    for (auto [level, page] : pages) EXPECT_EQ(GameState::GetTutorialIndex(level, Enum_LevelType::Normal), page) << level;
    EXPECT_EQ(GameState::GetTutorialIndex(16, Enum_LevelType::Special), -1);
}

}  // namespace
