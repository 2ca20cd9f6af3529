// The engine's state machine stepped by the game loop: the opening, the turn cycle after a
// matching swap, a fake swap, the turn flags that hold back the clear and out-of-moves tests,
// the idle timer, the combo toast, the booster step of every turn, the shuffle path and the end
// of a board that never settles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "BoardTestSupport.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GamePlayBalance.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/engine/IngameSceneLink.h"
#include "userdata/GameConfig.h"

using State = GameEngine::E_EngineState;

namespace {

// No ready match; swapping the two right cells of the bottom row lines up three 1s.
const std::vector<std::string> kBoard = {"3456", "4565", "1121"};

// A scene that closes every popup at once and counts the hand-overs to the lobby.
struct LobbyScene : IngameSceneLink {
    void ShowStartSlide(std::function<void()> onClose) override { onClose(); }
    void ShowTutorial(int, std::function<void()> onClose) override { onClose(); }
    void ShowOutOfMoves(std::function<void()> onClose) override { onClose(); }
    void ShowQuit(std::function<void()> onHide) override { onHide(); }
    void ShowItemShop(int, std::function<void(bool, int)> onClose) override { onClose(false, 0); }
    void ShowLevelReward(bool, int, const std::string&, const std::string&, std::function<void()> onToLobby,
                         std::function<void()>) override {
        onToLobby();
    }
    void ShowNextLevelStart(std::function<void(bool)> onComplete) override { onComplete(false); }
    void ShowUI(bool) override {}
    void EnableUI(bool) override {}
    void EnableItemMode(bool) override {}
    void SetBlocker(bool) override {}
    void ShowLevelClearEffect(std::function<void()> onComplete) override { onComplete(); }
    void ShowPiggyBank(std::function<void()> onComplete) override { onComplete(); }
    void MoveToLobby() override { ++movedToLobby; }
    void CustomHandleQuitFaileGame() override {}
    void CustomHandleQuitFaileGameBoard() override {}
    void ConsoleLoadLevelFromStreamingAssets(int) override {}
    int movedToLobby = 0;
};

}  // namespace

class GameEngineTest : public boardtest::EngineFixture {
protected:
    /// One fixed step per frame until `until` is entered (or `limit` steps); the states seen.
    std::vector<State> Run(int limit, std::optional<State> until = std::nullopt) {
        std::vector<State> trace{engine->state()};
        for (int i = 0; i < limit && engine->state() != until; ++i) {
            AdvanceFrames(1);
            if (engine->state() != trace.back()) trace.push_back(engine->state());
        }
        return trace;
    }

    static bool Saw(const std::vector<State>& trace, State state) {
        return std::find(trace.begin(), trace.end(), state) != trace.end();
    }
};

TEST_F(GameEngineTest, OpeningRunsToTheUserTurn) {
    GameState* state = GameState::Instance();
    state->leveldata.move = 7;
    state->leveldata.board_rawdata = boardtest::BoardString(kBoard);
    state->leveldata.clear_rawcondition = "BA.C1:99";
    state->collectTargets = state->leveldata.GetCollectData();
    engine->Init();
    EXPECT_EQ(engine->state(), State::STANDBY);
    EXPECT_EQ(state->CurrentMove(), 7);
    EXPECT_EQ(state->RemainMove, 7);
    engine->StartLevel();
    EXPECT_TRUE(state->IsLevelStarted);
    EXPECT_EQ(Run(20, State::USERTURN), (std::vector<State>{State::SHOWINGGRAVITY, State::SHOWINGSTARTSLIDE, State::PREDROP,
                                                            State::TUTORIAL, State::APPLYBOOSTER, State::USERTURN}));
    // A restart builds a fresh board in place of the old one.
    engine->Init();
    EXPECT_EQ(engine->state(), State::STANDBY);
    EXPECT_EQ(engine->board()->getBoardCellByPos(0, 0)->block->color, 1);
}

TEST_F(GameEngineTest, TheLevelStartsWithItsMovesPlusTheLoginsMoveBalance) {
    struct Case {
        const char* conditions;  // none: the login sent no conditions
        int failures;
        int moves;
    } cases[] = {
        {nullptr, 1, 7},
        {R"({"success":[],"fail":[{"start_level":1,"conditions":[0,3]}]})", 1, 10},
        {R"({"success":[{"start_level":1,"conditions":[0,2]}],"fail":[]})", 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions ? c.conditions : "none");
        GamePlayBalance::ResetForNewRun();
        Brimlet::GameConfig::gameMoveConditions =
            c.conditions ? std::make_shared<SPEC_GamePlayConditions>(SPEC_GamePlayConditions::FromJsonText(c.conditions)) : nullptr;
        for (int i = 0; i < c.failures; ++i) GamePlayBalance::LevelFailed();
        Start(kBoard, 7);
        EXPECT_EQ(GameState::Instance()->CurrentMove(), c.moves);
        EXPECT_EQ(GameState::Instance()->RemainMove, c.moves);
    }
    // A run of clears takes moves away.
    GamePlayBalance::ResetForNewRun();
    Brimlet::GameConfig::gameMoveConditions = std::make_shared<SPEC_GamePlayConditions>(
        SPEC_GamePlayConditions::FromJsonText(R"({"success":[{"start_level":1,"conditions":[0,2]}],"fail":[]})"));
    GamePlayBalance::LevelClear();
    Start(kBoard, 7);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 5);
    Brimlet::GameConfig::gameMoveConditions = nullptr;
    GamePlayBalance::ResetForNewRun();
}

TEST_F(GameEngineTest, MatchingSwapRunsTheTurnCycleAndUsesAMove) {
    Start(kBoard, 5);
    engine->HandleSwap(At(3, 0), At(2, 0));
    EXPECT_EQ(engine->state(), State::POSTSWAP);
    EXPECT_TRUE(GameState::Instance()->isFirstUserturnStarted);
    EXPECT_FALSE(engine->isCalledAfterStabilized);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 4);
    EXPECT_EQ(GameState::Instance()->RemainMove, 4);
    AdvanceFrames(1);
    // Stable to move is enough to leave the post-swap state: the blocks are still swapping.
    EXPECT_EQ(engine->state(), State::OBSTACELTURN);
    EXPECT_FALSE(engine->IsBoardStable(0.02f));
    EXPECT_EQ(Run(10, State::USERTURN),
              (std::vector<State>{State::OBSTACELTURN, State::PREUSERTURNOBSTACLETURN, State::SHOWINGCOMBOTOASTEFFECT,
                                  State::USERTURN}));
    EXPECT_FALSE(GameState::Instance()->isCountingCombo);
    // The after-turn processing runs once the board has rested half a second.
    Run(200);
    EXPECT_TRUE(engine->isCalledAfterStabilized);
    EXPECT_TRUE(engine->IsBoardStable(0.02f));
    EXPECT_EQ(At(0, 0)->block->color, 4);
    EXPECT_EQ(engine->state(), State::USERTURN);
}

TEST_F(GameEngineTest, SwapWithoutAMatchGoesBackAndCostsNoMove) {
    Start(kBoard, 5);
    BlockBase* a = At(0, 2)->block;
    engine->HandleSwap(At(0, 2), At(1, 2));
    EXPECT_EQ(engine->state(), State::FAKESWAP);
    const std::vector<State> trace = Run(60);
    EXPECT_EQ(trace, (std::vector<State>{State::FAKESWAP, State::USERTURN}));
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 5);
    EXPECT_EQ(At(0, 2)->block, a);
    EXPECT_TRUE(engine->isCalledAfterStabilized);
    EXPECT_FALSE(GameState::Instance()->isFirstUserturnStarted);
}

TEST_F(GameEngineTest, OutOfMovesWaitsForTheAfterTurnProcessingOnARestingBoard) {
    Start(kBoard, 1);
    engine->HandleSwap(At(3, 0), At(2, 0));
    Run(10, State::USERTURN);
    ASSERT_EQ(engine->state(), State::USERTURN);
    // Back in the user turn with no move left while the blocks still fall: no test yet. The
    // test waits for the idle timer's half second and a board at rest.
    int steps = 0;
    bool stable = false;
    for (; steps < 200 && engine->state() == State::USERTURN; ++steps) {
        EXPECT_FALSE(stable && engine->isCalledAfterStabilized) << steps;
        AdvanceFrames(1);
        stable = engine->IsBoardStable(0.02f);
    }
    EXPECT_GE(steps, 25);
    EXPECT_TRUE(stable);
    EXPECT_TRUE(engine->isCalledAfterStabilized);
    // The offer closes without moves, so the level ends.
    EXPECT_EQ(Run(5, State::END), (std::vector<State>{State::OUTOFMOVE, State::END}));
}

TEST_F(GameEngineTest, ClearedOnTheLastMoveGoesToTheFinaleNotOutOfMoves) {
    Start(kBoard, 1, "BA.C1:3");
    engine->HandleSwap(At(3, 0), At(2, 0));
    const std::vector<State> trace = Run(400, State::END);
    EXPECT_FALSE(Saw(trace, State::OUTOFMOVE));
    const std::vector<State> ending{State::WAITFORSTABLETOSTARTFINALE, State::PREFINALE, State::FINALE, State::POSTFINALE,
                                    State::END};
    ASSERT_GE(trace.size(), ending.size());
    EXPECT_TRUE(std::equal(ending.begin(), ending.end(), trace.end() - static_cast<std::ptrdiff_t>(ending.size())));
}

TEST_F(GameEngineTest, ComboToastAtTheEndOfTheTurnAndTheCounterReset) {
    struct Case {
        int type;
        int moves;
        std::size_t waited, independent;
    } cases[] = {{1, 5, 0, 1}, {4, 0, 1, 0}};
    Start(kBoard, 5);
    GameSceneEffectManager* effects = GameSceneEffectManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameState::Instance()->SetCurrentMove(c.moves);
        engine->TestSetStateShowingComboToastEffect(c.type);
        EXPECT_EQ(GameState::Instance()->CurrentCombo(), 0);
        EXPECT_FALSE(GameState::Instance()->isCountingCombo);
        EXPECT_EQ(effects->effects().size(), c.waited);
        EXPECT_EQ(effects->independentEffects().size(), c.independent);
        Advance(2);
        EXPECT_TRUE(effects->effects().empty() && effects->independentEffects().empty());
    }
    // Two combos show nothing.
    GameState::Instance()->isCountingCombo = true;
    GameState::Instance()->SetCurrentCombo(2);
    engine->SetStateShowingComboToastEffect();
    EXPECT_TRUE(effects->effects().empty() && effects->independentEffects().empty());
    EXPECT_EQ(GameState::Instance()->CurrentCombo(), 0);
}

TEST_F(GameEngineTest, BoostersThatFoundNoPlaceAreOfferedAgainEveryTurn) {
    Start(kBoard, 5);
    GameState::Instance()->boosters = {E_Blocktype::BOMB};
    engine->HandleSwap(At(3, 0), At(2, 0));
    EXPECT_TRUE(Saw(Run(20, State::USERTURN), State::APPLYBOOSTER));
    Run(100);
    GameState::Instance()->boosters.clear();
    // Three 5s in the middle row.
    engine->HandleSwap(At(1, 0), At(1, 1));
    ASSERT_EQ(engine->state(), State::POSTSWAP);
    EXPECT_FALSE(Saw(Run(20, State::USERTURN), State::APPLYBOOSTER));
}

TEST_F(GameEngineTest, IdleTimerStepsTheGoldBarsOnlyWithFiveMovesOrFewer) {
    for (int moves : {6, 7}) {
        SCOPED_TRACE(moves);
        Start(kBoard, moves);
        engine->HandleSwap(At(3, 0), At(2, 0));
        Run(500);
        // Rested long past the five seconds: with five moves left the timer restarted, else it runs on.
        EXPECT_EQ(engine->fTimePassed > 5.0f, moves == 7);
    }
}

TEST_F(GameEngineTest, NoPossibleMoveShowsTheShuffleBannerAndEndsTheLevel) {
    Start(boardtest::BoardString({"123", "456"}), 5, "BA.C1:99", false);
    const std::vector<State> trace = Run(200, State::END);
    const std::vector<State> ending{State::USERTURN, State::SHOWINGSHUFFLESLIDE, State::SHOWINGNOPOSSIBLEMOVESLIDE, State::END};
    ASSERT_GE(trace.size(), ending.size());
    EXPECT_TRUE(std::equal(ending.begin(), ending.end(), trace.end() - static_cast<std::ptrdiff_t>(ending.size())));
    EXPECT_TRUE(std::any_of(problems().begin(), problems().end(),
                            [](const std::string& p) { return p.find("이동 불가 상태") != std::string::npos; }));
}

TEST_F(GameEngineTest, HintShowsAfterTheIdleDelayAndOutlivesNoBlock) {
    Start(kBoard, 5);
    Advance(2.4);
    EXPECT_FALSE(engine->hint()->hintOn());
    Advance(0.2);
    EXPECT_TRUE(engine->hint()->hintOn());
    engine->HandleMobileTouchBegan(At(0, 0));
    EXPECT_FALSE(engine->hint()->hintOn());
    // A hint still showing when its blocks go is hidden without touching them.
    engine->CancelSelect();
    Advance(3);
    ASSERT_TRUE(engine->hint()->hintOn());
    GameBoardManager::Instance().PopAll();
    Advance(1);
    engine->Init();
    EXPECT_FALSE(engine->hint()->hintOn());
}

TEST_F(GameEngineTest, TheHintIsSearchedWhenItShowsAndNeverForAPlayerWhoMovesFirst) {
    Start(kBoard, 5);
    Advance(2.4);
    // The engine knows that a move is left; the move to show is not searched yet.
    ASSERT_FALSE(engine->hint()->dirty());
    EXPECT_EQ(engine->hint()->current(), nullptr);
    Advance(0.2);
    ASSERT_TRUE(engine->hint()->hintOn());
    EXPECT_EQ(engine->hint()->current()->matchType, E_MATCHTYPE::NORMAL);

    Start(kBoard, 5);
    Advance(2.4);
    engine->HandleMobileTouchBegan(At(3, 0));
    engine->HandleMobileTouchMoved(At(2, 0));
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 4);
    EXPECT_EQ(engine->hint()->current(), nullptr);
}

TEST_F(GameEngineTest, ABoardWithoutAMoveIsShuffledAndPlayGoesOn) {
    Start({"1212", "3434", "1212"}, 5);
    const std::vector<State> trace = Run(300, State::SHUFFLE);
    ASSERT_EQ(engine->state(), State::SHUFFLE);
    EXPECT_TRUE(Saw(trace, State::SHOWINGSHUFFLESLIDE));
    EXPECT_EQ(Run(100, State::USERTURN).back(), State::USERTURN);
    HintModule hints;
    EXPECT_TRUE(hints.SetHint(*engine->board()));
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 5);
}

TEST_F(GameEngineTest, FinaleWaitsForTheThrowThatCompletesTheTargetButNotTheEarlierOnes) {
    Start(kBoard, 5, "BA.C1:3");
    engine->HandleSwap(At(3, 0), At(2, 0));
    GameSceneEffectManager* effects = GameSceneEffectManager::Instance();
    for (int i = 0; i < 200 && effects->effects().empty(); ++i) AdvanceFrames(1);
    ASSERT_EQ(effects->effects().size(), 1u);
    EXPECT_EQ(effects->independentEffects().size(), 2u);
    bool finaleWhileFlying = false;
    for (int i = 0; i < 600 && engine->state() != State::END; ++i) {
        AdvanceFrames(1);
        const State s = engine->state();
        if (!effects->effects().empty() && (s == State::PREFINALE || s == State::FINALE || s == State::POSTFINALE || s == State::END))
            finaleWhileFlying = true;
    }
    EXPECT_FALSE(finaleWhileFlying);
    EXPECT_EQ(engine->state(), State::END);
    EXPECT_EQ(engine->endReason(), "cleared");
}

TEST_F(GameEngineTest, AnEngineClearedAfterItsGameStateIsGoneTouchesNothingOfIt) {
    Start(kBoard, 5);
    // At the app's exit the scene's objects go in any order.
    rt::Destroy(GameState::Instance()->gameObject());
    AdvanceFrames(1);
    engine->Clear();
    EXPECT_TRUE(engine->board() == nullptr);
}

TEST_F(GameEngineTest, ABoardThatNeverSettlesEndsTheLevelWithAnError) {
    // Five columns of three cells apart, a block on each generator, and one colour in the drop
    // table: the opening's first fall lines up three, and so does every refill after it.
    GameLevelData& level = GameState::Instance()->leveldata;
    level.drop_data = {1, 0, 0, 0, 0, 0};
    level.drop_cumulative = {1, 1, 1, 1, 1, 1};
    level.droptotal = 1;
    level.drop_colors = {1};
    std::string board = boardtest::BoardString({"G G G G G", "0 0 0 0 0", "# # # # #"});
    for (std::size_t at = 0; (at = board.find("TA.S1", at)) != std::string::npos; at += 8) board.insert(at + 5, ":BA");
    LobbyScene lobby;
    engine->scene = &lobby;
    Start(board, 5, "BA.C1:99", false);
    const std::vector<State> trace = Run(40000, State::END);
    engine->scene = nullptr;
    EXPECT_EQ(lobby.movedToLobby, 1);
    EXPECT_EQ(trace, (std::vector<State>{State::SHOWINGGRAVITY, State::END}));
    EXPECT_EQ(engine->endReason(), "the board never settles");
    EXPECT_EQ(engine->board(), nullptr);
    EXPECT_TRUE(std::any_of(problems().begin(), problems().end(),
                            [](const std::string& line) { return line.find("level 100 never settles") != std::string::npos; }));
}
