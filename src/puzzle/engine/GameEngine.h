// The component of the puzzle scene that conducts a level: it owns the board, the hint module
// and the selection cursor, reads the player's touches and runs one state machine, stepped once
// per fixed step, through the opening, the turn cycle, the interruptions and the end of a level.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/engine/GameLevelData.h"
#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace rt {
class Camera;
class GameObject;
class Transform;
}  // namespace rt
namespace Brimlet {
class PoolItemContainer;
}

class Board;
class BoardCell;
class GameItemBase;
class GameState;
class HintModule;
class IngameSceneLink;

class GameEngine : public rt::Component {
public:
    enum class E_EngineState {
        STANDBY = 0,
        SHOWINGGRAVITY = 1,
        SHOWINGSTARTSLIDE = 2,
        PREDROP = 3,
        TUTORIAL = 4,
        USERTURN = 5,
        POSTSWAP = 6,
        ITEM = 7,
        OUTOFMOVE = 8,
        SHOWINGSHUFFLESLIDE = 9,
        SHUFFLE = 10,
        APPLYPOWERUP = 11,
        APPLYBOOSTER = 12,
        FAKESWAP = 13,
        WAITFORSTABLETOSTARTFINALE = 14,
        PREFINALE = 15,
        POSTFINALE = 16,
        FINALE = 17,
        END = 18,
        OBSTACELTURN = 19,
        PREUSERTURNOBSTACLETURN = 20,
        SHOWINGNOPOSSIBLEMOVESLIDE = 21,
        SHOWINGQUITPOPUP = 22,
        SHOWINGITEMSHOPPOPUP = 23,
        SHOWINGCOMBOTOASTEFFECT = 24,
    };

    GameEngine();
    ~GameEngine() override;

    // Called in this order, on the main thread.
    /// Each fixed step: the board, the board objects, the board effects, the skills, then the
    /// handler of the current state. Nothing without a board.
    void FixedUpdate() override;
    /// Each frame: the player's touches, read only in USERTURN and ITEM.
    void Update() override;
    /// The level goes with the engine.
    void OnDestroy() override;

    // Level set-up and teardown, driven by the puzzle scene.
    /// The modules once, then a fresh board from the game state's level record; state STANDBY.
    void Init();
    void StartLevel();
    void Clear();
    void ShowHideBoard(bool bShow);
    void InitModules();
    void InitLevelData();
    void InitGameState();
    void InitBoard();
    void InitCursor();
    void InitDynamivGameState();
    void InitExternalEvents();
    void ClearExternalEvents();
    void CustomShowStartPopupCompleted() { _bPopupOpened = false; }
    void CustomShowTutorialPopupCompleted() { _bPopupOpened = false; }

    // The stability tests and the idle handling of the user turn.
    bool IsBoardStable(float delta) const;
    bool IsBoardStableToMove() const;
    void SetHintAndShuffle(float delta);
    /// The after-turn obstacle processing; true when an obstacle acted (`isFinal` is not used).
    bool ProcessAfterSwipe(bool doNotCallSand, bool isFinal);
    bool CheckLevelClear() const;

    // State entries: each sets its state and performs the entry action.
    void SetStateShowingGravity();
    void SetStateShowingStartSlide();
    void SetStateShowingGravityComplete() { SetStateShowingStartSlide(); }
    void SetStatePreDrop();
    void SetStateShowingStartSlideComplete() { SetStatePreDrop(); }
    void SetStateTutorial();
    void SetStatePreDropComplete() { SetStateTutorial(); }
    void SetStateApplyBooster();
    void SetStateTutorialComplete() { SetStateApplyBooster(); }
    void SetStateShowingComboToastEffectComplete() { SetStateApplyBooster(); }
    void SetStateUserTurn(bool doNotCallResetObstacle = false);
    void SetStateApplyBoosterComplete() { SetStateUserTurn(); }
    void SetStateFakeSwapComplete() { SetStateUserTurn(); }
    void SetStateShuffleComplete() { SetStateUserTurn(); }
    void SetStatePostSwap();
    void SetStateItem() { _enumEngineState = E_EngineState::ITEM; }
    void SetStateOutOfMove();
    void SetStateShowingShuffleSlide();
    void SetStateShuffle();
    void SetStateShowingShuffleSlideComplete() { SetStateShuffle(); }
    void SetStateFakeSwap() { _enumEngineState = E_EngineState::FAKESWAP; }
    void SetStateWaitForStableToStartFinale() { _enumEngineState = E_EngineState::WAITFORSTABLETOSTARTFINALE; }
    void SetStatePreFinale();
    void SetStateWaitForStableToStartFinaleComplete() { SetStatePreFinale(); }
    void SetStatePreFinaleComplete();
    void SetStateFinale() { _enumEngineState = E_EngineState::FINALE; }
    void SetStatePostFinale();
    void SetStateFinaleComplete() { SetStatePostFinale(); }
    void SetStateObstacleTurn() { _enumEngineState = E_EngineState::OBSTACELTURN; }
    void SetStatePostSwapComplete() { SetStateObstacleTurn(); }
    void SetStateItemComplete() { SetStateObstacleTurn(); }
    void SetStatePreUserTurnObstacleTurn() { _enumEngineState = E_EngineState::PREUSERTURNOBSTACLETURN; }
    void SetStateObstacleTurnComplete() { SetStatePreUserTurnObstacleTurn(); }
    void SetStateShowingComboToastEffect();
    void SetStatePreUserTurnObstacleTurnComplete() { SetStateShowingComboToastEffect(); }
    void SetStateShowingNoPossibleMoveSlide();
    void SetStateShowingQuitPopup();
    void SetStateShowingItemShopPopup(int idx);
    void SetStateEnd() { _enumEngineState = E_EngineState::END; }
    /// The debug console's toast of 3, 5, 8 or 12 combos (type 1 to 4).
    void TestSetStateShowingComboToastEffect(int type);

    // The player's touches and the swaps they make.
    void OnUpdateInputMobile();
    bool IsAbleToMoveBlock() const;
    void HandleMobileTouchBegan(BoardCell* cell);
    void HandleMobileTouchMoved(BoardCell* cell);
    void HandleMobileTouchEnded(BoardCell* cell);
    void HandleSwap(BoardCell* source, BoardCell* target);
    /// A pair of special pieces: adds its combination skill and answers true.
    bool CheckCombineSwap(BoardCell* first, BoardCell* second);
    bool CheckCombineBoomerangBase(BoardCell* first, BoardCell* second);
    bool CheckCombineBombBase(BoardCell* first, BoardCell* second);
    void SwapCombine();
    void SwapBlock(BoardCell* first, BoardCell* second);
    void FakeSwapBlock(BoardCell* first, BoardCell* second);
    void PopBlock(BoardCell* cell);
    void CancelSelect();
    void PlaceCursor(bool active);
    void EnableUI(bool active);
    void EnableItemMode(bool enable);
    void UseMove();
    void RecordRemainMove();
    void RecordCurrentMoveToGameState();
    void OnItemSelected();
    void OnItemCanceled();
    /// A tap on a cell in ITEM: the item tries the cell unless it already runs; an accepted tap
    /// makes the turn an item turn and turns the HUD off.
    void HandleFirstBoardCellForItem(BoardCell* cell);
    void HandleInputItem(BoardCell* cell) { HandleFirstBoardCellForItem(cell); }

    // Ends of the level.
    void RequestOpenQuitPopup();
    void RequestOpenItemPopup(int idx);
    void CustomHandleClearGame();
    void CustomHandleOutOfMoveFailGame();
    void CustomHandleNoMorePossibleMoveFailGame();
    void CustomHandleQuitFailGame();
    void CustomShowOutOfMovePopupCompleted() { _bPopupOpened = false; }
    void CustomShowQuitPopupCompleted() { _bPopupOpened = false; }
    void CustomShowItemShopPopupCompleted(bool, int) { _bPopupOpened = false; }
    void CustomShowLevelRewardComplete() { _bPopupOpened = false; }
    /// The statistics, reports, the life given back and the game-end packet of a cleared level.
    void ProcessLevelClear();
    /// The reports of a failed or quit level, the failure count and the game-end packet.
    void LevelFailAppEvents(bool userQuit);
    void CustomShowLevelRewardPopup();
    /// Runs `action` after the interstitial when one is due now, else at once.
    void CheckInterstitialAd(std::function<void()> action);
    void CheckInterstitialAdToLobby();
    void CheckInterstitialAdToNextLevel();

    E_EngineState state() const { return _enumEngineState; }
    /// How the level ended: "cleared", or the reason of the failure; empty while it runs.
    const std::string& endReason() const { return _endReason; }
    Board* board() const { return _board.get(); }
    HintModule* hint() const { return _moduleHint.get(); }
    BoardCell* selectedCell() const { return _selectedBoardCell; }
    BoardCell* holdingCell() const { return _bcHolding; }
    GameItemBase* currentItem() const { return _currentItem; }
    bool popupOpened() const { return _bPopupOpened; }
    rt::GameObject* cursor() const { return _goCursor.Get(); }
    /// The board camera the touches are cast through; set by the scene.
    rt::Camera* gameCamera = nullptr;
    /// The puzzle scene that shows the level's popups and takes its end; none on a bare board.
    IngameSceneLink* scene = nullptr;

    /// Scene objects shared by the engine and the swaps, made once at the first set-up.
    static inline rt::Handle<rt::GameObject> BOARD_CONTAINER;
    static inline rt::Handle<rt::GameObject> TOUCH_LAYER;
    static inline rt::Handle<rt::GameObject> SWAP_EFFECT_0;
    static inline rt::Handle<rt::GameObject> SWAP_EFFECT_1;
    static inline rt::Handle<rt::GameObject> SWAP_EFFECT_BACK_0;
    static inline rt::Handle<rt::GameObject> SWAP_EFFECT_BACK_1;
    /// The blocks the generators may make between two turns of the player, the opening's and the
    /// finale's included; a board past it cascades for ever.
    static constexpr std::int64_t kMaxRefillsPerTurn = 2000;

    bool isNeededToCheckSwappable = true;
    float fTimePassed = 0;
    bool isCalledAfterStabilized = true;

private:
    /// The board, the factory, the layers, the effects, the skills and the items, in that order.
    void ClearBoard();
    void RunStateHandler(float delta);
    void UserTurnHandler(float delta);
    /// Sets the popup flag, then has the scene open the popup with `onClose` as its close action;
    /// without a scene the popup stands closed at once.
    void OpenEnginePopup(const char* name, void (GameEngine::*onClose)(), const std::function<void(std::function<void()>)>& open);
    void LevelFailed(const char* reason);
    /// A board that refills past the budget without coming to rest never settles: the level
    /// fails with an error and the player goes back to the lobby.
    void EndUnsettledLevel(std::int64_t refills);
    /// The play time of the level in whole seconds, rounded.
    int PlaySeconds() const;

    E_EngineState _enumEngineState = E_EngineState::STANDBY;
    GameLevelData _levelData;
    BoardCell* _selectedBoardCell = nullptr;
    std::unique_ptr<Board> _board;
    std::shared_ptr<Brimlet::PoolItemContainer> _picCursor;
    rt::Handle<rt::GameObject> _goCursor;
    std::unique_ptr<HintModule> _moduleHint;
    bool _bPopupOpened = false;
    bool _bInited = false;
    BoardCell* _bcHolding = nullptr;
    GameItemBase* _currentItem = nullptr;  ///< owned by the item manager
    bool _bSendEvent95 = false;
    std::string _endReason;
    /// The board's refill count when the player's turn last began (or the level opened).
    std::int64_t _refillsAtTurn = 0;
    std::vector<std::pair<rt::Event<>*, rt::EventToken>> _externalEvents;
    /// The game state whose events those are; it may be gone first at teardown.
    rt::Handle<GameState> _externalEventsOwner;
};
