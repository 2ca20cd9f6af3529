/*
 * Plays the puzzle scene from the lobby the way a player does: levels are opened by taps on
 * buttons that a tap can reach, frames are stepped until a condition holds, and the outcome is
 * read from popups, lives, user data and the steps the scene reports. The fixture builds the
 * ingame scene on top of the lobby and collects those steps in `flow` through the static hook
 * IngameScene::onFlow. A test usually calls EnterLevel first, which returns at the player's turn;
 * then it lets LevelAutoplay finish the board, or forces the state it needs, and waits for the
 * lobby or the next turn. The last test stands apart and checks the camera size formula without a
 * scene.
 */
#include "puzzle/scene/IngameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#ifndef BRIM_CONTENT_DIR
// Falls back to the parent of the level sources. The two pieces join as adjacent string literals,
// so BRIM_LEVEL_SOURCES has to expand to a literal wherever this macro is used.
#define BRIM_CONTENT_DIR BRIM_LEVEL_SOURCES "/.."
#endif
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUILevelBall.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/IngameUIManager.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupIngameOutOfMoves.h"
#include "puzzle/scene/PopupTutorial.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/TapCheck.h"
#include "shop/PopupLifeShop.h"
#include "shop/PopupReward.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "support/KillPoints.h"
#include "support/PlayerGoods.h"
#include "shop/PopupClaimInfiniteLife.h"
#include "userdata/ItemUserData.h"

namespace {

using namespace Brimlet;

class IngameSceneTest : public brimtest::LobbyFixture {
protected:
    // The lobby comes first, then the level tables and the scene's templates, and the scene itself
    // is built last. The hook goes in after the build, so `flow` holds what a test causes and
    // nothing reported while building.
    void SetUp() override {
        LobbyFixture::SetUp();
        // The lobby tutorials have their own tests; here no hand stands over Play at level 1.
        WatchLobbyTutorials();
        LoadLevelTables();
        RegisterIngameSceneTemplates(engine().assets());
        BuildIngameScene();
        IngameScene::onFlow = [this](const char* step) { flow.emplace_back(step); };
        AdvanceFrames(2);
    }
    // The hook is static and its lambda holds this fixture, so it is cleared before the rest goes
    // down. Left in place, it would append to the `flow` of a destroyed test.
    void TearDown() override {
        IngameScene::onFlow = nullptr;
        LobbyFixture::TearDown();
    }

    // These shortcuts dereference singletons without a check and look them up at each call, so
    // they hold from the end of SetUp on, also after a relaunch replaces an instance.
    IngameScene& scene() { return *IngameScene::Instance(); }
    GameEngine& game() { return *scene().gameEngine; }
    LifeManager& lives() { return *LifeManager::Instance(); }
    SceneTransitionManagerRenew& transitions() { return *SceneTransitionManagerRenew::Instance(); }
    // Null when no popup is open, when the current one is inactive in the hierarchy, or when it is
    // of another class. A non-null result therefore doubles as the test that T is the popup in
    // front right now; a T lying under another popup does not count.
    template <class T>
    static T* Top() {
        AbstractPopup* top = PopupManager::Instance()->currentPopup();
        return top && top->gameObject()->activeInHierarchy() ? dynamic_cast<T*>(top) : nullptr;
    }
    /// The player's turn on a board: the engine keeps the last level's state once its board is gone.
    bool Playing() const {
        // Needs all three: a shown scene, a board and the user's turn. The state alone could be
        // left over from the level before.
        const GameEngine& engine = *IngameScene::Instance()->gameEngine;
        return IngameScene::Instance()->IsShow() && engine.board() && engine.state() == GameEngine::E_EngineState::USERTURN;
    }
    /// Steps until `done`, turning the level's tutorial pages as the player does, by a tap.
    bool Until(const std::function<bool()>& done, int frames = 60 * 60) {
        // The condition is asked before each frame, so one that already holds costs no frame, and
        // once more after the last frame, so a result of that frame still counts.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            AdvanceFrames(1);
            // A tutorial page is tapped on every tenth pass at most (i = 0, 10, 20), which leaves
            // a page frames to react before the next tap. This keeps waits for the player's turn
            // from hanging behind a page.
            if (PopupTutorial* tutorial = Top<PopupTutorial>(); tutorial && i % 10 == 0) TurnPage(*tutorial);
        }
        return done();
    }
    /// Every button of a tutorial page, and its background, turns the page.
    void TurnPage(PopupTutorial& tutorial) {
        // Stops after the first button that takes the tap: since any of them turns the page,
        // pressing on could turn more than one.
        for (rt::Button* button : tutorial.gameObject()->GetComponentsInChildren<rt::Button>(false))
            if (Reaches(button)) {
                Press(button);
                return;
            }
    }
    static bool Reaches(const rt::Button* button) { return button && rt::CheckTap(*button).pressable; }
    /// Steps until the button takes a tap and has stood still for a moment, as a player waits
    /// for a sliding bar to come to rest, then presses it.
    bool PressOnceReachable(const std::function<rt::Button*()>& button, int frames = 60 * 10) {
        // `last` and `still` live across frames because `ready` captures them by reference. The
        // start value (-1, -1) is meant to match no real position, so the first check does not
        // count as standing still.
        rt::Vec2 last{-1, -1};
        int still = 0;
        const auto ready = [&] {
            // The button is asked for anew on each frame, so a caller's lambda may return null
            // while its popup is not in front yet or any more.
            const rt::Button* b = button();
            const rt::TapCheck check = b ? rt::CheckTap(*b) : rt::TapCheck{};
            // Counts checks in a row at an unchanged position; a move or a blocked tap sets it
            // back to 0. A bar that arrives at check 5 gives 0 there, 1 at check 6 and 10 at check
            // 15, which is when the press goes out.
            still = check.pressable && check.at.x == last.x && check.at.y == last.y ? still + 1 : 0;
            last = check.at;
            return still >= 10;
        };
        if (!Until(ready, frames)) {
            // Reports why the last tap check refused, or that there was no button, so a timeout
            // tells a covered button from an absent one.
            ADD_FAILURE() << "the button never took a tap: " << (button() ? rt::CheckTap(*button()).why : "it is missing");
            return false;
        }
        return Press(button());
    }
    /// The player's level `level`, opened from the lobby's level button and played.
    void EnterLevel(int level) {
        // Writing the level into the user data first is what makes the lobby's button lead to this
        // level; nothing of the earlier levels is played.
        UserData::Instance().commonData().level = level;
        LobbyUILevelBall* ball = lobby().lobbyUI->GetUI<LobbyUILevelBall>();
        ASSERT_NE(ball, nullptr);
        ASSERT_TRUE(PressOnceReachable([ball] { return ball->button.Get(); }));
        PressPlay();
        ASSERT_TRUE(Until([this] { return Playing(); })) << "the level never reached the player's turn: state "
                                                          << static_cast<int>(game().state());
    }
    /// Play on the level-start popup, once it has come in.
    void PressPlay() {
        ASSERT_TRUE(Until([] { return Top<PopupGameStart>() != nullptr; }));
        ASSERT_TRUE(PressOnceReachable([] {
            PopupGameStart* start = Top<PopupGameStart>();
            return start ? start->btnPlay.Get() : nullptr;
        }));
    }
    /// Takes the reward as a player does, by the first of its buttons a tap reaches now.
    bool TakeReward(PopupReward& reward) {
        AbstractReward* view = reward.currentReward();
        if (!view || reward.isReceiving()) return false;
        // The open button is tried before the lobby button, so the same call serves both stages of
        // the reward: it opens it while that button can be reached and leaves for the lobby
        // afterwards.
        for (rt::Button* button : {view->buttonToOpen.Get(), view->buttonToLobby.Get()})
            if (Reaches(button)) return Press(button);
        return false;
    }
    /// Taps the button of that name below the popup when a tap reaches it; false when none does.
    bool Tap(AbstractPopup& popup, std::string_view name) {
        for (rt::Button* button : popup.gameObject()->GetComponentsInChildren<rt::Button>(false))
            if (button->gameObject()->name() == name && Reaches(button)) return Press(button);
        return false;
    }
    // The scene type alone is not enough: the transition must have gone from the screen and the
    // lobby must show, or the next tap would meet a cover.
    bool BackInLobby() { return !transitions().IsShow() && transitions().currentSceneType() == SceneType::E_LOBBY && lobby().IsShow(); }

    // Steps in the order the scene reported them since SetUp or the last clear(). Tests compare
    // the whole list, so an extra or repeated step fails too.
    std::vector<std::string> flow;
};

TEST_F(IngameSceneTest, OneRoundFromTheLobbyIntoALevelAndBackWithTheReward) {
    // Baselines from before the start: the life must drop by one at the start and return with the
    // clear, and the coins must have grown by the end.
    const int coins = UserData::Instance().commonData().coin();
    const int startLives = lives().currentLife();
    LobbyUILevelBall* ball = lobby().lobbyUI->GetUI<LobbyUILevelBall>();
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(PressOnceReachable([ball] { return ball->button.Get(); }));
    ASSERT_TRUE(Until([] { return Top<PopupGameStart>() != nullptr; }));
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 1) << "the popup loads the level before the move";
    PressPlay();
    ASSERT_TRUE(Until([this] { return Playing(); }));
    EXPECT_FALSE(lobby().IsShow());
    EXPECT_EQ(lives().currentLife(), startLives - 1) << "the start takes a life";
    EXPECT_TRUE(IngameUIManager::Instance()->isShown());

    // The reward is taken as it shows; the level has ended by then.
    LevelAutoplay player(game());
    bool rewarded = false;
    // Each pass first tries to take the reward and then lets the player make its step; the loop
    // ends when Step() reports that it has nothing left to do. The limit is 36000 frames, since a
    // whole level is played here.
    ASSERT_TRUE(Until([&] {
        if (PopupReward* reward = Top<PopupReward>(); reward && TakeReward(*reward)) rewarded = true;
        return !player.Step();
    }, 60 * 600));
    EXPECT_EQ(player.Outcome(), "cleared");
    EXPECT_TRUE(rewarded);
    ASSERT_TRUE(Until([this] { return BackInLobby(); }, 60 * 60));
    EXPECT_EQ(lives().currentLife(), startLives) << "a clear gives the life back";
    EXPECT_EQ(UserData::Instance().commonData().level, 2);
    EXPECT_GT(UserData::Instance().commonData().coin(), coins);
    // The exact list proves one start and one way back, with no retry between them.
    EXPECT_EQ(flow, (std::vector<std::string>{"start", "lobby"}));
    EXPECT_FALSE(game().board()) << "leaving the puzzle clears the level";
}

TEST_F(IngameSceneTest, AClearIsKeptOnceWhateverWriteTheAppStopsAfter) {
    // The level is entered before the baseline is read, so the life paid for the start is part of
    // `before` and the clear is the one change between the two snapshots.
    EnterLevel(1);
    // Puts the baseline on disk as well. A stop at the earliest write must start again from this
    // state, and it could not if part of it were still only in memory.
    UserData::Instance().SaveAllToLocal();
    const brimtest::Goods before = brimtest::ReadGoods();
    brimtest::KillPoints points(dataDir());
    points.Watch();
    LevelAutoplay player(game());
    ASSERT_TRUE(Until([&] {
        if (PopupReward* reward = Top<PopupReward>()) TakeReward(*reward);
        return !player.Step();
    }, 60 * 600));
    ASSERT_TRUE(Until([this] { return BackInLobby(); }, 60 * 60));
    const brimtest::Goods after = brimtest::ReadGoods();
    EXPECT_EQ(after.level, before.level + 1);
    // Every start after a stop has to show either `before` or `after`, not a mix such as the new
    // level without its coins. The callback relaunches, loads the user data and then runs the two
    // restore steps, which settle what was pending at the stop.
    points.ExpectEachStartAsBeforeOrAfter(before, after, [this](const std::function<void()>& whileStopped) {
        Relaunch(whileStopped);
        UserData& user = UserData::Instance();
        user.Initialize();
        user.commonData().RestoreConsumed();
        user.statistics().RestoreReward();
    });
}

TEST_F(IngameSceneTest, TheNextLevelFromTheRewardStartsWithoutLeavingThePuzzle) {
    EnterLevel(1);
    LevelAutoplay player(game());
    PopupReward* reward = nullptr;
    // Plays on until the reward is in front but leaves it untaken, because the way to the next
    // level starts from the reward itself. `reward` is declared outside so that it outlives the
    // loop.
    ASSERT_TRUE(Until([&] {
        (void)player.Step();
        reward = Top<PopupReward>();
        return reward != nullptr;
    }, 60 * 600));
    ASSERT_TRUE(reward->levelBall);
    ASSERT_TRUE(PressOnceReachable([reward] { return reward->levelBall->buttonLevelBall.Get(); }));
    PressPlay();
    ASSERT_TRUE(Until([this] { return Playing(); })) << "state " << static_cast<int>(game().state());
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 2);
    // Two starts with no "lobby" between them: the second level began inside the puzzle scene.
    EXPECT_EQ(flow, (std::vector<std::string>{"start", "start"}));
    EXPECT_EQ(transitions().currentSceneType(), SceneType::E_INGAME);
}

TEST_F(IngameSceneTest, TheRetryDecisionFollowsTheRetryBoardAndTheLives) {
    // A row has separate levels for entering and deciding: the board is really opened with
    // `played`, and `level` is then written over the loaded gid. That way 9 can be tried against a
    // maximum of 5 without a level 9 being opened.
    struct Case {
        const char* name;
        bool retry;
        int lives;  // -1: as they stand
        bool giftReceived;
        int played;  // the level entered
        int level;   // the level the decision sees
        int maxLevel;
        const char* expected;  // the flow after the decision
    };
    const int shipped = GameConfig::option.MAX_LEVEL;
    // The gift comes last: it makes the lives unlimited for the rest. The levels played only
    // rise, as a player's do: the level tables serve no level before the last one loaded.
    for (const Case c : {Case{"no retry goes to the lobby, lives or not", false, -1, false, 3, 3, shipped, "lobby"},
                         Case{"a retry with a life starts again", true, -1, false, 3, 3, shipped, "retry"},
                         Case{"a level past MAX_LEVEL is retried as MAX_LEVEL", true, -1, false, 3, 9, 5, "retry"},
                         Case{"no life after the gift opens the life shop", true, 0, true, 6, 6, shipped, "shop"},
                         Case{"no life and no gift yet opens the gift", true, 0, false, 6, 6, shipped, "gift"}}) {
        SCOPED_TRACE(c.name);
        // MAX_LEVEL is global and the row before may have lowered it, as to 5; the next level,
        // such as 6, has to be entered under the shipped value.
        GameConfig::option.MAX_LEVEL = shipped;
        flow.clear();
        EnterLevel(c.played);
        GameState& state = *GameState::Instance();
        state.isRetryRequested = c.retry;
        state.leveldata.gid = c.level;
        // Lives are emptied only after the level has been entered, since the start itself needs
        // one.
        if (c.lives == 0) lives().Decrease(lives().currentLife());
        UserData::Instance().commonData().isReceivedUnlimitedLife = c.giftReceived;
        const int before = lives().currentLife();
        // The row's maximum takes effect here, after the entry, so it touches the decision alone.
        GameConfig::option.MAX_LEVEL = c.maxLevel;
        // Drops the "start" of EnterLevel; from here on `flow` holds what the decision does.
        flow.clear();
        // Asks for the decision directly instead of going through a fail popup, with its inputs
        // set by hand above.
        scene().CustomShowStartPopupCompleted();
        AdvanceFrames(3);
        const std::string expected = c.expected;
        if (expected == "lobby") {
            EXPECT_EQ(flow, std::vector<std::string>{"lobby"});
        } else if (expected == "retry") {
            EXPECT_EQ(flow, (std::vector<std::string>{"retry", "start"}));
            EXPECT_EQ(lives().currentLife(), before - 1) << "every retry takes a life";
            // For the row with level 9 and maximum 5 this is min(9, 5) = 5; for level 3 under the
            // shipped maximum it stays 3.
            EXPECT_EQ(state.leveldata.gid, std::min(c.level, c.maxLevel));
        } else if (expected == "gift") {
            PopupClaimInfiniteLife* gift = Top<PopupClaimInfiniteLife>();
            ASSERT_NE(gift, nullptr);
            ASSERT_TRUE(PressOnceReachable([gift] { return gift->_btnBuy.Get(); }));
            ASSERT_TRUE(Until([this] { return !flow.empty(); }, 600));
            EXPECT_EQ(flow.front(), "retry") << "after the claim the level starts again";
        } else {
            PopupLifeShop* shop = Top<PopupLifeShop>();
            ASSERT_NE(shop, nullptr);
            ASSERT_TRUE(PressOnceReachable([shop] { return shop->btnClose.Get(); }));
            ASSERT_TRUE(Until([this] { return !flow.empty(); }, 600));
            EXPECT_EQ(flow, std::vector<std::string>{"lobby"}) << "closing the shop without a life returns to the lobby";
        }
        // The puzzle still shows while its way to the lobby begins.
        const bool toLobby = std::find(flow.begin(), flow.end(), "lobby") != flow.end();
        ASSERT_TRUE(Until([this, toLobby] { return BackInLobby() || (!toLobby && Playing()); }, 60 * 30));
        // A retried row ends on a running board. It is led back to the lobby, because the next row
        // enters through the lobby's level button.
        if (!BackInLobby()) {
            scene().MoveToLobby();
            ASSERT_TRUE(Until([this] { return BackInLobby(); }, 60 * 10));
        }
        PopupManager::Instance()->HideAll();
        // Refills the lives, which two of the rows have emptied, so that the next start can be
        // paid.
        LifeManager::Instance()->Increase(5);
    }
    GameConfig::option.MAX_LEVEL = shipped;
}

TEST_F(IngameSceneTest, ALevelThatCannotBeLoadedOnTheNextOrRetryPathReturnsToTheLobby) {
    EnterLevel(2);
    // Drops the "start" of the entry, so the list below holds the reaction to the failed load
    // alone.
    flow.clear();
    // Level 0 lies before every table's levels: the tables serve nothing.
    scene().ConsoleLoadLevelFromStreamingAssets(0);
    // Checked before any frame passes: the scene reports the way back within the load call itself.
    EXPECT_EQ(flow, std::vector<std::string>{"lobby"});
    ASSERT_TRUE(Until([this] { return BackInLobby(); }, 60 * 10));
    EXPECT_TRUE(std::any_of(problems().begin(), problems().end(),
                            [](const std::string& p) { return p.find("back to the lobby") != std::string::npos; }));
}

TEST_F(IngameSceneTest, TheOutOfMovesContinuationTakesNoLife) {
    EnterLevel(2);
    const int afterStart = lives().currentLife();
    // Forces the end of the moves on a running board; the offer then comes up by the engine's own
    // course.
    GameState::Instance()->SetCurrentMove(0);
    ASSERT_TRUE(Until([] { return Top<PopupIngameOutOfMoves>() != nullptr; }, 60 * 20));
    PopupIngameOutOfMoves* offer = Top<PopupIngameOutOfMoves>();
    CommonData& common = UserData::Instance().commonData();
    // Sum() adds, so the difference brings the balance to exactly the price whatever it was: with
    // a price of P and J jewels it adds P - J.
    common.Sum(E_Goods::JEWEL, GameConfig::option.MOVE_PLUS_5 - common.jewel());
    ASSERT_TRUE(PressOnceReachable([offer] { return offer->btnBuyMovesWithJewel.Get(); }));
    ASSERT_TRUE(Until([this] { return Playing(); }, 60 * 20));
    EXPECT_EQ(lives().currentLife(), afterStart);
    // The continuation reports no step: it goes on with the same board and is no new start.
    EXPECT_EQ(flow, std::vector<std::string>{"start"});
}

TEST_F(IngameSceneTest, DecliningTheOfferAndCancellingTheRetryBoardEndsTheLevelAsAFailureInTheLobby) {
    EnterLevel(2);
    const int afterStart = lives().currentLife();
    const int fails = UserData::Instance().statistics().LastLevelFailCount;
    GameState::Instance()->SetCurrentMove(0);
    bool declined = false, cancelled = false;
    ASSERT_TRUE(Until([&] {
        // The offer and the retry board are answered on the same popup, in order: close first,
        // then "ButtonCancel". Each flag turns true only when its tap lands, so a button still out
        // of reach is tried again on the next pass and a landed tap is not repeated.
        if (PopupIngameOutOfMoves* offer = Top<PopupIngameOutOfMoves>()) {
            if (!declined) declined = Tap(*offer, offer->btnClose->gameObject()->name());
            else if (!cancelled) cancelled = Tap(*offer, "ButtonCancel");
        }
        return cancelled && BackInLobby();
    }, 60 * 30));
    EXPECT_EQ(game().endReason(), "out of moves");
    EXPECT_EQ(flow, (std::vector<std::string>{"start", "lobby"}));
    EXPECT_EQ(lives().currentLife(), afterStart) << "the life of the start stays taken";
    // The fail counter rises by one although two questions were answered on the way out.
    EXPECT_EQ(UserData::Instance().statistics().LastLevelFailCount, fails + 1);
}

TEST_F(IngameSceneTest, AConfirmedQuitTearsTheBoardDownAndTheFailPopupLeadsToTheLobby) {
    EnterLevel(2);
    scene().ForceToQuitGame();
    bool quit = false, cancelled = false;
    ASSERT_TRUE(Until([&] {
        // Pressed once; later passes skip it and wait for the fail popup. The expectation on the
        // board below is checked on each pass until the cancel lands.
        if (PopupGameQuit* question = Top<PopupGameQuit>(); question && !quit) quit = Tap(*question, question->btnQuit->gameObject()->name());
        if (PopupGameFail* fail = Top<PopupGameFail>(); fail && !cancelled) {
            EXPECT_FALSE(game().board()) << "the quit takes the board down before the fail popup";
            cancelled = Tap(*fail, "ButtonCancel");
        }
        return cancelled && BackInLobby();
    }, 60 * 30));
    EXPECT_EQ(game().endReason(), "quit");
    EXPECT_EQ(flow, (std::vector<std::string>{"start", "lobby"}));
}

TEST_F(IngameSceneTest, StandbySetsTheBoostersFromTheFlagAndSpendsOnlyWhatIsOwned) {
    EnterLevel(2);
    ItemUserData& items = UserData::Instance().itemUserData();
    ItemUserDataSpec* first = items.GetItemUserDatatSpecByIDX(ItemUserData::GetBoosterIdx(0));
    ItemUserDataSpec* third = items.GetItemUserDatatSpecByIDX(ItemUserData::GetBoosterIdx(2));
    ASSERT_TRUE(first && third);
    // One booster is in stock and one is not, while the flag asks for both. That separates what
    // the flag switches on from what is taken from the stock.
    first->item_cnt = 2;
    first->item_time = 0;
    third->item_cnt = 0;
    third->item_time = 0;
    IngameSceneParam param;
    param.levelData = GameState::Instance()->leveldata;
    // 5 is 101 in binary: bits 0 and 2 ask for the first and third booster, bit 1 leaves the
    // second out. The stock then goes from 2 to 1 for the first and stays at 0 for the third.
    param.boosterFlag = 5;
    scene().RestartScene(&param);
    const GameState& state = *GameState::Instance();
    EXPECT_TRUE(state.booster_1);
    EXPECT_FALSE(state.booster_2);
    EXPECT_TRUE(state.booster_3) << "the bit counts even for a booster no longer owned";
    EXPECT_EQ(first->item_cnt, 1);
    EXPECT_EQ(third->item_cnt, 0) << "never below zero";
}

TEST_F(IngameSceneTest, LeavingWhileALevelRunsClearsItAndAMissingLevelChangesNothing) {
    EnterLevel(2);
    // A null level must leave the running board alone and be reported; the scene is then ended in
    // the middle of that same level, without a clear or a quit.
    scene().OnLoadLevelData(nullptr);
    EXPECT_TRUE(game().board()) << "nothing changes without level data";
    EXPECT_TRUE(std::any_of(problems().begin(), problems().end(), [](const std::string& p) { return p == "level data is null!!!"; }));
    scene().EndScene();
    EXPECT_FALSE(game().board());
    EXPECT_FALSE(scene().IsShow());
}

TEST_F(IngameSceneTest, RestartsLeaveNoSubscriptionBehindOnceTheSceneEnds) {
    EnterLevel(2);
    // Several restarts in a row, because a subscription added at each start but removed once would
    // leave four or more behind, which a single start would not show.
    for (int i = 0; i < 5; ++i) {
        scene().RestartScene(nullptr);
        AdvanceFrames(2);
    }
    scene().EndScene();
    GameState& state = *GameState::Instance();
    // The list names the game state's events one by one; an event added there is covered here only
    // once it is added to the list.
    for (const rt::Event<>* event : {&state.MOVE_CHANGED, &state.LEVEL_CHANGED, &state.REWARDCOIN_CHANGED, &state.ITEM_SELECTED,
                                     &state.ITEM_CANCELED, &state.OPTION_OPENED, &state.OPTION_CLOSED})
        EXPECT_FALSE(event->HasListeners());
}

TEST(IngameScreenTest, TheBoardCameraFitsTheUsableAspect) {
    struct Case {
        float width, height, safeWidth, size;
    };
    // 350 is the size at an aspect of 1.77777, and narrower screens scale it up: 540 / 960 =
    // 0.5625 gives about 1106. In the last row the safe area is 80 narrower than the screen, and
    // the expected width is 1080 - 2 * 80 = 920, so the loss counts on both sides and the size is
    // about 1298.6.
    for (const Case c : {Case{1777.77f, 1000, 1777.77f, 350}, Case{1920, 1080, 1920, 350}, Case{540, 960, 540, 1.77777f / 0.5625f * 350},
                         Case{1080, 1920, 1000, 1.77777f / (920.0f / 1920.0f) * 350}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(IngameScreen::OrthographicSize(c.width, c.height, c.safeWidth), c.size, 0.01f);
    }
}

}  // namespace
