// The engine's set-up, fixed step, stability tests, state handlers and state entries.
#include "puzzle/engine/GameEngine.h"

#include <charconv>
#include <cmath>

#include "foundation/ResourceManager.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/PoolItemContainer.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GamePlayBalance.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/engine/IngameSceneLink.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/engine/MatchUtil.h"
#include "puzzle/engine/ShuffleUtil.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameItemBase.h"
#include "puzzle/skills/GameItemManager.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/Application.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Transform.h"
#include "network/NetworkManager.h"
#include "services/ADManager.h"
#include "services/AppEventManager.h"
#include "sound/GameSoundManager.h"
#include "tables/TableManager.h"
#include "userdata/GoodsType.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/ClampToInt.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/RewardGoods.h"
#include "userdata/UserData.h"

namespace {

using State = GameEngine::E_EngineState;

GameState* Gs() { return GameState::Instance(); }

/// The sum of the current counts of every clear target.
int RemainGoalCount() {
    // Adds the shown counts, not the real ones, so pieces still in flight to the HUD count as
    // remaining.
    int sum = 0;
    for (const auto& target : Gs()->collectTargets) sum += target->currentcount();
    return sum;
}

/// Both first-launch funnel events of one step.
void FunnelStep(const char* step) {
    Brimlet::AppEventManager::INITIAL_LAUNCH_FUNNEL_1(step);
    Brimlet::AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1(step);
}

rt::GameObject* FirstChildOrNew(rt::Transform* parent, const char* name) {
    if (parent->childCount() > 0) return parent->GetChild(0)->gameObject();
    return rt::GameObject::Create(name, parent);
}

/// A copy of the named resource; a bare object when the resources lack it, so the swap still runs.
rt::GameObject* InstantiateResource(const char* name) {
    if (rt::GameObject* go = Brimlet::ResourceManager::Instance()->Get(name).Instantiate()) return go;
    Brimlet::Debug::LogError(Brimlet::Format("GameEngine: no resource {0}; nothing is shown for it", name));
    return rt::GameObject::Create(name);
}

/// A hidden swap effect, made once and put in the inner-effect layer at every set-up.
void PlaceSwapEffect(rt::Handle<rt::GameObject>& slot, const char* name) {
    // The handle keeps the effect between set-ups; a copy is made again only when the handle is
    // empty.
    if (!slot) slot = InstantiateResource(name);
    slot->SetActive(false);
    // Needed at every set-up, because ClearBoard detaches all children of the display layers.
    GameBoardDisplayManager::Instance().AddInnerEffect(slot.Get());
}

}  // namespace

// Constructor and destructor are defined here, where Board and HintModule are complete types, as
// destroying a unique_ptr to them requires.
GameEngine::GameEngine() = default;
GameEngine::~GameEngine() = default;

// ---- set-up -----------------------------------------------------------------------------------

void GameEngine::Init() {
    // Modules come first because Clear calls into them. The level data feeds both the game state
    // and the board, the target recount needs the finished board, and the subscriptions follow
    // Clear, which removes those of the previous set-up.
    InitModules();
    Clear();
    InitLevelData();
    InitGameState();
    InitBoard();
    InitCursor();
    InitDynamivGameState();
    InitExternalEvents();
    // STANDBY has no step of its own: the engine stays here until StartLevel.
    _enumEngineState = State::STANDBY;
}

void GameEngine::InitModules() {
    // Runs once per engine; a later Init reuses the hint module, the containers and the managers.
    if (_bInited) return;
    _bInited = true;
    _moduleHint = std::make_unique<HintModule>();
    GameBoardManager::Instance().Init();
    // The board container is the engine object's first child, the touch layer the container's.
    rt::GameObject* container = FirstChildOrNew(transform(), "BOARD_CONTAINER");
    rt::GameObject* touch = FirstChildOrNew(container->transform(), "TOUCH_LAYER");
    BOARD_CONTAINER = container;
    TOUCH_LAYER = touch;
    GameBoardDisplayManager::Instance().SetDisplayHierachy(container);
    GameBoardDisplayManager::Instance().Init();
    GameEffectManager::Instance().Init();
    GameSkillManager::Instance().Init();
    GameItemManager::Instance().Init();
    IngameObjectPoolManager::Instance()->Init();
    GameSoundManager::Instance().Init();
}

void GameEngine::InitLevelData() { _levelData = Gs()->leveldata; }

void GameEngine::InitGameState() {
    GameState* state = Gs();
    state->IsLevelStarted = false;
    state->isFirstUserturnStarted = false;
    state->IsItemTurn = false;
    // True means no swap is waiting for its after-settling work; the next flag makes the first
    // quiet user turn look for a possible move.
    isCalledAfterStabilized = true;
    isNeededToCheckSwappable = true;
    const SPEC_GamePlayConditions* conditions = Brimlet::GameConfig::gameMoveConditions.get();
    state->SetCurrentMove(_levelData.move + GamePlayBalance::GetMoveBalanceValue(_levelData.gid, conditions));
    state->bringdownMax = _levelData.bringdown_max;
    state->bringdownCountOnBoard = 0;
    state->SetCurrentRewardCoin(0);
    state->extraMovePurchaseCount = 0;
    state->ItemUseCount = 0;
    state->StartTimeStamp = rt::Time::realtimeSinceStartup();
    _bSendEvent95 = false;
    _endReason.clear();
    RecordCurrentMoveToGameState();
}

void GameEngine::InitBoard() {
    _board = std::make_unique<Board>();
    _board->SetContainers(BOARD_CONTAINER ? BOARD_CONTAINER->transform() : nullptr,
                          TOUCH_LAYER ? TOUCH_LAYER->transform() : nullptr);
    _board->SetMapData(_levelData);
    _board->Init();
    _refillsAtTurn = 0;
}

void GameEngine::InitCursor() {
    // Taken from the pool once and held until OnDestroy gives it back.
    if (!_goCursor) {
        _picCursor = IngameObjectPoolManager::Instance()->GetItem("SELECTOR");
        _goCursor = _picCursor ? _picCursor->GetItem() : nullptr;
    }
    if (rt::GameObject* cursor = _goCursor.Get()) {
        cursor->transform()->SetLocalScale({1, 1, 1});
        cursor->SetActive(false);
        GameBoardDisplayManager::Instance().AddOuterEffect(cursor);
    }
    PlaceSwapEffect(SWAP_EFFECT_0, "SWAPEFFECT_GO");
    PlaceSwapEffect(SWAP_EFFECT_1, "SWAPEFFECT_GO");
    PlaceSwapEffect(SWAP_EFFECT_BACK_0, "SWAPEFFECT_BACK");
    PlaceSwapEffect(SWAP_EFFECT_BACK_1, "SWAPEFFECT_BACK");
    BoardUtil::swapEffects = {SWAP_EFFECT_0, SWAP_EFFECT_1, SWAP_EFFECT_BACK_0, SWAP_EFFECT_BACK_1};
}

// Two uncoloured targets get their counts from the board instead of the level entry: the bubbles
// present, and the normal tiles without carpet. With 30 normal tiles, 4 of them carpeted, the
// carpet target becomes 26.
void GameEngine::InitDynamivGameState() {
    int bubbles = 0, tiles = 0, carpets = 0;
    for (const auto& cell : _board->GetListBoardCells()) {
        if (!cell->isUsing) continue;
        if (cell->block && cell->block->type == E_Blocktype::BUBBLE) ++bubbles;
        if (cell->tile && cell->tile->type == E_Tiletype::NORMAL) {
            ++tiles;
            if (cell->tile->IsCarpeted()) ++carpets;
        }
    }
    for (const auto& target : Gs()->collectTargets) {
        if (target->targetcolor != -1) continue;
        int count = -1;
        if (target->_charCategory == 'B' && target->_intTypeEnum == static_cast<int>(E_Blocktype::BUBBLE)) count = bubbles;
        if (target->_charCategory == 'Y' && target->_intTypeEnum == static_cast<int>(E_TileLayeredType::CARPET))
            count = tiles - carpets;
        // Still −1 for a target of another kind, which keeps its count; a counted 0 is stored.
        if (count < 0) continue;
        // Nothing is in flight yet, so the real and the shown count start equal.
        target->currentRealCount = count;
        target->setCurrentcount(count);
    }
}

void GameEngine::InitExternalEvents() {
    GameState* state = Gs();
    // The handle to the state tells ClearExternalEvents later whether the stored event pointers
    // may still be used, as the events live inside that state.
    _externalEventsOwner = state;
    auto subscribe = [this](rt::Event<>& event, auto handler) {
        _externalEvents.emplace_back(&event, event.Subscribe(handler));
    };
    subscribe(state->ITEM_SELECTED, [this] { OnItemSelected(); });
    subscribe(state->ITEM_CANCELED, [this] { OnItemCanceled(); });
    // The subscriptions outlive the board after a quit, so both option handlers check for one.
    subscribe(state->OPTION_OPENED, [this] {
        if (_board) _board->SetTouchEnabled(false);
    });
    subscribe(state->OPTION_CLOSED, [this] {
        if (_board) _board->SetTouchEnabled(true);
    });
}

void GameEngine::ClearExternalEvents() {
    // Once the state is gone its events are gone too; the tokens are then dropped without touching
    // the pointers.
    if (_externalEventsOwner)
        for (auto& [event, token] : _externalEvents) event->Unsubscribe(token);
    _externalEvents.clear();
    _externalEventsOwner = {};
}

void GameEngine::Clear() {
    ClearBoard();
    ClearExternalEvents();
}

// Also called alone when a level is quit or never settles, which leaves the subscriptions in
// place. Afterwards _board is null and FixedUpdate does nothing until InitBoard has made a new
// one.
void GameEngine::ClearBoard() {
    if (_board) {
        _board->Destroy();
        _board.reset();
    }
    if (_moduleHint) _moduleHint->Clear();
    CancelSelect();
    GameBoardManager::Instance().Clear();
    GameBoardDisplayManager::Instance().Clear();
    GameEffectManager::Instance().Clear();
    GameSkillManager::Instance().Clear();
    GameItemManager::Instance().Clear();
    // Dropped along with the item manager's contents, so the ITEM case cannot use a stale item.
    _currentItem = nullptr;
}

void GameEngine::OnDestroy() {
    Clear();
    // HasInstance is asked first, so that tearing down the engine does not call on a pool that is
    // already gone.
    if (_picCursor && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(_picCursor);
    _picCursor.reset();
    _goCursor = {};
}

void GameEngine::StartLevel() {
    ShowHideBoard(true);
    GameState* state = Gs();
    const int level = _levelData.gid;
    Brimlet::AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(level, true);
    Brimlet::AppEventManager::LEVEL_STARTED(state->boosterFlag, RemainGoalCount(), level, static_cast<int>(_levelData.level_type),
                                            Brimlet::LifeManager::Instance()->currentLife(),
                                            Brimlet::UserData::Instance().statistics().GetCurrentPointString());
    state->hasGotMoveFromAD = false;
    state->IsLevelStarted = true;
    state->playCountInSession += 1;
    if (scene) scene->ShowUI(true);
    SetStateShowingGravity();
    Brimlet::NetworkManager::Instance().GameStart(std::to_string(level));
}

void GameEngine::ShowHideBoard(bool bShow) {
    if (rt::GameObject* container = BOARD_CONTAINER.Get()) container->SetActive(bShow);
}

// ---- the fixed step ---------------------------------------------------------------------------

void GameEngine::FixedUpdate() {
    // No board means no level: before Init and after ClearBoard the step does nothing.
    if (!_board) return;
    const float delta = rt::Time::fixedDeltaTime();
    // Board, pieces, effects and skills move first; the state handler runs last and so judges
    // stability by the result of this step.
    _board->UpdateMe(delta);
    GameBoardManager::Instance().UpdateMe(delta);
    GameEffectManager::Instance().UpdateMe(delta);
    GameSkillManager::Instance().UpdateMe(delta);
    // Counts the refills since the last user turn began, across all cascades in between; a
    // difference equal to kMaxRefillsPerTurn is still allowed. The return is needed because
    // EndUnsettledLevel destroys the board, which some state cases use unchecked.
    if (const std::int64_t refills = _board->refills() - _refillsAtTurn; refills > kMaxRefillsPerTurn) {
        EndUnsettledLevel(refills);
        return;
    }
    RunStateHandler(delta);
}

bool GameEngine::IsBoardStable(float) const {
    return GameBoardManager::Instance().IsStable() && GameSkillManager::Instance().IsStable() &&
           GameEffectManager::Instance().IsStable() && GameSceneEffectManager::Instance()->IsStable();
}

// Weaker than IsBoardStable: it leaves GameBoardManager out and asks the skills a different
// question, so a turn can pass through its follow-up states without waiting for that manager.
bool GameEngine::IsBoardStableToMove() const {
    return GameSkillManager::Instance().IsStableToMove() && GameEffectManager::Instance().IsStable() &&
           GameSceneEffectManager::Instance()->IsStable();
}

bool GameEngine::CheckLevelClear() const { return Gs()->IsCleared(); }

void GameEngine::RunStateHandler(float delta) {
    // Taken once per step: a popup opened or closed by a case counts from the next step on.
    const bool noPopup = !_bPopupOpened;
    switch (_enumEngineState) {
        case State::STANDBY:
        case State::APPLYPOWERUP:
        case State::END: break;
        // The opening runs through gravity, start slide, pre-drop, tutorial and booster to the
        // first user turn, one state at a time as the board comes to rest.
        case State::SHOWINGGRAVITY:
            if (IsBoardStable(delta)) SetStateShowingStartSlide();
            break;
        case State::SHOWINGSTARTSLIDE:
            if (noPopup && IsBoardStable(delta)) SetStatePreDrop();
            break;
        case State::PREDROP:
            if (IsBoardStable(delta)) SetStateTutorial();
            break;
        case State::TUTORIAL:
            if (noPopup && IsBoardStable(delta)) SetStateApplyBooster();
            break;
        case State::APPLYBOOSTER:
            if (IsBoardStable(delta)) SetStateUserTurn();
            break;
        case State::USERTURN: UserTurnHandler(delta); break;
        // After a swap the order is POSTSWAP, OBSTACELTURN, PREUSERTURNOBSTACLETURN,
        // SHOWINGCOMBOTOASTEFFECT, APPLYBOOSTER and USERTURN. Up to APPLYBOOSTER the weaker
        // stability test is enough.
        case State::POSTSWAP:
            if (IsBoardStableToMove()) SetStateObstacleTurn();
            break;
        case State::ITEM:
            // An item needs both its own IsDone and a resting board. The engine's pointer is
            // cleared last, after the state and the manager have been told.
            if (_currentItem && _currentItem->IsDone && IsBoardStable(delta)) {
                SetStateItemComplete();
                Gs()->ItemExecuteComplete();
                GameItemManager::Instance().CompleteCurrentItem();
                _currentItem = nullptr;
            }
            break;
        case State::OUTOFMOVE:
            if (noPopup && IsBoardStable(delta)) {
                // Checked after the popup has closed: moves gained meanwhile return the player to
                // the turn, otherwise the level ends.
                if (Gs()->CurrentMove() >= 1)
                    SetStateUserTurn();
                else {
                    // END is entered before the result is handled, so the next step cannot handle
                    // it twice. The other endings below keep the same order.
                    SetStateEnd();
                    CustomHandleOutOfMoveFailGame();
                }
            }
            break;
        case State::SHOWINGSHUFFLESLIDE:
            if (IsBoardStable(delta)) SetStateShuffle();
            break;
        case State::SHUFFLE:
            if (IsBoardStable(delta)) SetStateUserTurn();
            break;
        case State::FAKESWAP: SetStateFakeSwapComplete(); break;
        case State::WAITFORSTABLETOSTARTFINALE:
            // Lets obstacles go on acting while the board settles; true leaves out the
            // pre-user-turn obstacles and the reset, as no further turn follows.
            ProcessAfterSwipe(true, false);
            if (IsBoardStable(delta)) SetStatePreFinale();
            break;
        case State::PREFINALE:
            if (noPopup && IsBoardStable(delta)) {
                // Raised here so that this case does not start the effect again on each step;
                // SetStatePreFinaleComplete lowers it.
                _bPopupOpened = true;
                if (scene) {
                    scene->SetBlocker(true);
                    scene->ShowLevelClearEffect([this] { SetStatePreFinaleComplete(); });
                } else {
                    SetStatePreFinaleComplete();
                }
            }
            break;
        case State::FINALE:
            if (IsBoardStable(delta)) SetStatePostFinale();
            break;
        case State::POSTFINALE:
            // The flag is lowered on the way from the reward popup to the lobby, or when the next
            // level is declined.
            if (noPopup && IsBoardStable(delta)) {
                SetStateEnd();
                CustomHandleClearGame();
            }
            break;
        case State::OBSTACELTURN:
            _board->RunObstacle();
            SetStatePreUserTurnObstacleTurn();
            break;
        case State::PREUSERTURNOBSTACLETURN:
            if (IsBoardStableToMove()) SetStateShowingComboToastEffect();
            break;
        case State::SHOWINGCOMBOTOASTEFFECT:
            if (IsBoardStableToMove()) SetStateApplyBooster();
            break;
        case State::SHOWINGNOPOSSIBLEMOVESLIDE:
            if (noPopup && IsBoardStable(delta)) {
                SetStateEnd();
                CustomHandleNoMorePossibleMoveFailGame();
            }
            break;
        case State::SHOWINGQUITPOPUP:
            if (noPopup && IsBoardStable(delta)) {
                // The popup's answer is read from the game state, and the request is cleared so
                // that it ends one level only.
                if (Gs()->isQuitRequested) {
                    Gs()->isQuitRequested = false;
                    SetStateEnd();
                    CustomHandleQuitFailGame();
                } else {
                    SetStateUserTurn();
                }
            }
            break;
        case State::SHOWINGITEMSHOPPOPUP:
            if (noPopup && IsBoardStable(delta)) {
                EnableUI(true);
                SetStateUserTurn();
            }
            break;
    }
}

void GameEngine::UserTurnHandler(float delta) {
    SetHintAndShuffle(delta);
    // Made whatever the idle handling did, even when it has just entered the shuffle slide.
    if (!isCalledAfterStabilized) return;
    // The clear is tested before the moves, so a last move that meets the goals wins the level.
    // While a swap's after-settling work is pending, neither test is made.
    if (CheckLevelClear())
        SetStateWaitForStableToStartFinale();
    else if (Gs()->CurrentMove() < 1)
        SetStateOutOfMove();
}

// The idle work of a user turn, spread over several steps. After a swap, a quiet pass first runs
// the obstacles; when none acts, both flags are raised, and a later step looks for a possible move
// and starts the hint. fTimePassed measures the quiet time and falls back to 0 when the board is
// found moving or an obstacle acts.
void GameEngine::SetHintAndShuffle(float delta) {
    fTimePassed += delta;
    _moduleHint->UpdateMe(delta);
    if (fTimePassed < 0.5f) return;
    if (!IsBoardStable(delta)) {
        fTimePassed = 0;
        return;
    }
    if (isNeededToCheckSwappable && isCalledAfterStabilized) {
        // With no move left, the shuffle slide is entered while the check flag is still raised, so
        // the board is searched again on return to the user turn.
        if (!_moduleHint->AnyMoveLeft(*_board)) {
            Brimlet::Debug::LogError("이동 불가 상태");
            _moduleHint->SetDirty();
            SetStateShowingShuffleSlide();
            return;
        }
        // The frame rate drops to 30 while waiting for the player; SetStatePreFinale sets it to
        // 60.
        if (rt::Application::targetFrameRate() != 30) rt::Application::SetTargetFrameRate(30);
        _moduleHint->StartHint();
        isNeededToCheckSwappable = false;
    }
    if (!Gs()->isFirstUserturnStarted) return;
    // False means no obstacle acted, so the turn counts as settled. True leaves the flags as they
    // are, and the obstacles run again after the next half second of quiet.
    if (!isCalledAfterStabilized && !ProcessAfterSwipe(false, false)) {
        isNeededToCheckSwappable = true;
        isCalledAfterStabilized = true;
    }
    // Needs more than 5 s of quiet and at most 5 moves left; restarting the clock keeps the
    // updates more than 5 s apart.
    if (fTimePassed > 5.0f && Gs()->CurrentMove() <= 5) {
        _board->UpdateGoldbar(rt::Time::fixedDeltaTime());
        fTimePassed = 0;
    }
}

// Returns true when an obstacle acted and the caller has to wait for the board again; false also
// covers the time before the first swap, when nothing is run.
bool GameEngine::ProcessAfterSwipe(bool doNotCallSand, bool) {
    if (!Gs()->isFirstUserturnStarted) return false;
    if (_board->RunObstacle()) {
        fTimePassed = 0;
        _moduleHint->SetDirty();
        return true;
    }
    // Reached once the obstacles have nothing left to do. The pre-turn obstacles run before the
    // reset, and the hint is marked dirty because the board may differ.
    if (!doNotCallSand) {
        _board->RunPreUserTurnObstacles();
        _board->ResetObstacles();
        _moduleHint->SetDirty();
    }
    return false;
}

// ---- state entries ----------------------------------------------------------------------------

void GameEngine::SetStateShowingGravity() {
    _enumEngineState = State::SHOWINGGRAVITY;
    GameSkillManager::Instance().AddShowingGravitySkill(_board.get());
}

void GameEngine::SetStateShowingStartSlide() {
    _enumEngineState = State::SHOWINGSTARTSLIDE;
    OpenEnginePopup("PopupIngameStartSlide", &GameEngine::CustomShowStartPopupCompleted,
                    [this](std::function<void()> onClose) { scene->ShowStartSlide(std::move(onClose)); });
}

void GameEngine::SetStatePreDrop() {
    _enumEngineState = State::PREDROP;
    _board->CheckPreDrop();
}

void GameEngine::SetStateTutorial() {
    _enumEngineState = State::TUTORIAL;
    // A negative index means no tutorial; the flag is lowered so that the TUTORIAL case goes on as
    // soon as the board rests.
    if (Gs()->GetTutorialIndex() < 0) {
        _bPopupOpened = false;
        return;
    }
    const int index = Gs()->GetTutorialIndex();
    OpenEnginePopup("PopupTutorial", &GameEngine::CustomShowTutorialPopupCompleted,
                    [this, index](std::function<void()> onClose) { scene->ShowTutorial(index, std::move(onClose)); });
}

void GameEngine::SetStateApplyBooster() {
    _enumEngineState = State::APPLYBOOSTER;
    GameSkillManager::Instance().AddApplyExtraMove();
    GameState* state = Gs();
    // Also reached after each combo toast, so once the boosters have been applied and none is left
    // it goes straight on. Otherwise the state holds until the booster skill is through and the
    // board is stable.
    if (state->boosterApplied && state->boosters.empty()) {
        SetStateUserTurn();
        return;
    }
    GameSkillManager::Instance().AddApplyBoosterSkill(_board.get());
}

void GameEngine::SetStateUserTurn(bool) {
    _enumEngineState = State::USERTURN;
    // Moves the mark that FixedUpdate measures refills against, so the limit holds for one turn
    // and not for the whole level.
    if (_board) _refillsAtTurn = _board->refills();
    EnableUI(true);
    Gs()->bringdownCollectedAtThisTurn = false;
    Gs()->IsItemTurn = false;
}

void GameEngine::SetStatePostSwap() {
    _enumEngineState = State::POSTSWAP;
    // A swap made before the last one's after-settling work was done runs that work now; otherwise
    // the two swaps would share one round of it.
    if (!isCalledAfterStabilized) ProcessAfterSwipe(false, false);
    Gs()->isFirstUserturnStarted = true;
    isCalledAfterStabilized = false;
}

void GameEngine::SetStateOutOfMove() {
    // Refusing leaves the state unchanged; while that is USERTURN, its handler asks again on the
    // next step.
    if (!IsBoardStable(rt::Time::fixedDeltaTime()) || !isCalledAfterStabilized) return;
    // Tested again so that a cleared level does not show the out-of-moves popup.
    if (CheckLevelClear()) {
        SetStateWaitForStableToStartFinale();
        return;
    }
    _enumEngineState = State::OUTOFMOVE;
    OpenEnginePopup("PopupIngameOutOfMoves", &GameEngine::CustomShowOutOfMovePopupCompleted,
                    [this](std::function<void()> onClose) { scene->ShowOutOfMoves(std::move(onClose)); });
}

void GameEngine::SetStateShowingShuffleSlide() {
    _enumEngineState = State::SHOWINGSHUFFLESLIDE;
    GameSceneEffectManager::Instance()->AddShuffleEffect();
}

void GameEngine::SetStateShuffle() {
    _enumEngineState = State::SHUFFLE;
    // On success SHUFFLE waits for the pieces to settle. On failure, a board that still has a move
    // goes back to the player, and one without any leads to the end of the level.
    if (ShuffleUtil::Shuffle(_board.get())) return;
    if (_moduleHint->AnyMoveLeft(*_board)) {
        SetStateUserTurn();
        return;
    }
    GameSoundManager::Instance().PlaySFX(E_SoundType::SLIDE_SHUFFLE, 0);
    SetStateShowingNoPossibleMoveSlide();
}

void GameEngine::SetStatePreFinale() {
    _enumEngineState = State::PREFINALE;
    rt::Application::SetTargetFrameRate(60);
}

void GameEngine::SetStatePreFinaleComplete() {
    _enumEngineState = State::FINALE;
    _bPopupOpened = false;
}

void GameEngine::SetStatePostFinale() {
    _enumEngineState = State::POSTFINALE;
    // Raised before the piggy bank or the reward popup opens, to hold POSTFINALE until the player
    // has left them.
    _bPopupOpened = true;
    if (scene && Brimlet::UserData::Instance().PiggyBankData().IsEnabled(_levelData.gid)) {
        ShowHideBoard(false);
        scene->ShowPiggyBank([this] { CustomShowLevelRewardPopup(); });
        return;
    }
    CustomShowLevelRewardPopup();
}

void GameEngine::CustomShowLevelRewardPopup() {
    static constexpr const char* kReward = "LevelClearReward";
    GamePlayBalance::LevelClear();
    Brimlet::UserData& user = Brimlet::UserData::Instance();
    // The clear, its reward (pending until it lands in the popup) and the life given back are
    // written in one save, before the popup opens: a stop at any moment after it neither loses
    // the clear nor pays it twice.
    user.HoldSaves();
    bool special = false;
    int episode = 0;
    std::string taskId;
    if (_levelData.level_type == Enum_LevelType::Special) {
        special = true;
        taskId = Brimlet::SpecialTaskData::GetTaskIdOfSpecialLevel(_levelData.gid);
        if (!taskId.empty()) {
            // The episode is the text between the first and the second underscore: "a_12_b" gives
            // 12. Without an underscore the piece is empty, parsing fails and the episode stays 0.
            const size_t first = taskId.find('_');
            const size_t second = first == std::string::npos ? first : taskId.find('_', first + 1);
            const std::string piece = first == std::string::npos ? "" : taskId.substr(first + 1, second == std::string::npos ? second : second - first - 1);
            // The end pointer has to reach the end of the piece, so "12x" is reported as an error
            // too.
            const auto parsed = std::from_chars(piece.data(), piece.data() + piece.size(), episode);
            if (parsed.ec != std::errc() || parsed.ptr != piece.data() + piece.size())
                Brimlet::Debug::LogError("no episode in the special task id " + taskId);
            user.specialTaskData().AddClearedSpecialLevel(episode, _levelData.gid);
        }
    } else {
        user.commonData().UpdateForLevelClear();
    }
    const Brimlet::Table_reward_listRow* row =
        Brimlet::TableManager::HasInstance() ? Brimlet::TableManager::Instance()->Getreward_listRow(kReward) : nullptr;
    // Without a table row an empty list is stored, and the clear goes through with no reward.
    user.statistics().BackupReward(row ? Brimlet::ValidRewardGoods(row->reward_type, row->reward_value, kReward)
                                       : std::vector<Brimlet::RewardInfo>{});
    // Runs inside the held saves, so the Save at its end becomes part of the single write.
    ProcessLevelClear();
    user.ReleaseSaves();
    _bPopupOpened = true;
    if (scene)
        scene->ShowLevelReward(special, episode, taskId, kReward, [this] { CheckInterstitialAdToLobby(); },
                               [this] { CheckInterstitialAdToNextLevel(); });
    if (row && Brimlet::TableManager::Instance()->isLoadComplete()) {
        if (const int coins = row->GetAmount(Brimlet::GoodsType::COIN); coins > 0) Brimlet::AppEventManager::COIN_EARNED("Level Clear", coins);
        if (const int cash = row->GetAmount(Brimlet::GoodsType::CASH); cash > 0) Brimlet::AppEventManager::CASH_EARNED("Level Clear", cash);
    }
    // Without a scene no button can be pressed, so the way to the lobby is taken at once.
    if (!scene) CheckInterstitialAdToLobby();
}

void GameEngine::ProcessLevelClear() {
    if (scene) scene->ShowUI(false);
    ShowHideBoard(false);
    Brimlet::LifeManager* lives = Brimlet::LifeManager::Instance();
    if (!lives->isUnlimited()) lives->Increase(1);
    const int level = _levelData.gid;
    Brimlet::AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(level, false);
    const int seconds = PlaySeconds();
    Brimlet::StatisticsData& statistics = Brimlet::UserData::Instance().statistics();
    GameState* state = Gs();
    // The play time goes out rounded up to tens of seconds: 61 gives 70, 60 stays 60 and 0 stays
    // 0. LastLevelFailCount is read before LevelClear is called on the statistics.
    Brimlet::AppEventManager::LEVEL_CLEARED(level, 3000, statistics.LastLevelFailCount, (seconds + 9) / 10 * 10, state->RemainMove,
                                            state->boosterFlag, state->ItemUseCount, state->extraMovePurchaseCount,
                                            static_cast<int>(_board ? _board->GetSpecialBlocks().size() : 0), lives->currentLife(),
                                            static_cast<int>(_levelData.level_type));
    Brimlet::NetworkManager::Instance().GameEnd(std::to_string(level), true);
    statistics.LevelClear();
    statistics.LevelStartFrom = Brimlet::Enum_LevelStartPoint::LevelClear;
    if (level == 1) Brimlet::AppEventManager::InitialBrimAppEvent(9);
    Brimlet::UserData::Instance().commonData().Save();
}

void GameEngine::CheckInterstitialAd(std::function<void()> action) {
    Brimlet::ADManager::Instance().ShowInterstitialThen(true, "Clear count", action);
}

void GameEngine::CheckInterstitialAdToLobby() {
    // Lowering the flag lets the POSTFINALE case end the level and move to the lobby.
    CheckInterstitialAd([this] { _bPopupOpened = false; });
}

void GameEngine::CheckInterstitialAdToNextLevel() {
    CheckInterstitialAd([this] {
        if (!scene) {
            _bPopupOpened = false;
            return;
        }
        scene->ShowNextLevelStart([this](bool bPlay) {
            // On play the flag stays up, so the finished level does not head for the lobby while
            // the next one loads. Declining lowers it, as in CheckInterstitialAdToLobby.
            if (bPlay) scene->ConsoleLoadLevelFromStreamingAssets(Brimlet::UserData::Instance().commonData().level);
            else _bPopupOpened = false;
        });
    });
}

void GameEngine::SetStateShowingComboToastEffect() {
    _enumEngineState = State::SHOWINGCOMBOTOASTEFFECT;
    GameState* state = Gs();
    const bool wait = CheckLevelClear() || state->CurrentMove() == 0;
    GameSceneEffectManager::Instance()->AddComboToastEffect(state->CurrentCombo(), wait);
    state->SetCurrentCombo(0);
    MatchUtil::ResetAutoMatchCount();
    state->isCountingCombo = false;
}

void GameEngine::TestSetStateShowingComboToastEffect(int type) {
    static constexpr int kCombos[] = {3, 5, 8, 12};
    // Types 1 to 4 stand for combos of 3, 5, 8 and 12, so type 2 shows 5; other values do nothing,
    // which keeps the index in range.
    if (type < 1 || type > 4) return;
    GameState* state = Gs();
    state->isCountingCombo = true;
    state->SetCurrentCombo(kCombos[type - 1]);
    SetStateShowingComboToastEffect();
}

void GameEngine::SetStateShowingNoPossibleMoveSlide() {
    _enumEngineState = State::SHOWINGNOPOSSIBLEMOVESLIDE;
    // No popup is opened here, so the state's case ends the level as soon as the board is stable.
    Brimlet::Debug::LogError("PopupIngameNoPossibleMoves");
}

void GameEngine::SetStateShowingQuitPopup() {
    _enumEngineState = State::SHOWINGQUITPOPUP;
    // Clears an older answer, so that closing the popup without quitting resumes the turn.
    Gs()->isQuitRequested = false;
    OpenEnginePopup("PopupGameQuit", &GameEngine::CustomShowQuitPopupCompleted,
                    [this](std::function<void()> onClose) { scene->ShowQuit(std::move(onClose)); });
}

void GameEngine::SetStateShowingItemShopPopup(int idx) {
    EnableUI(false);
    _enumEngineState = State::SHOWINGITEMSHOPPOPUP;
    _bPopupOpened = true;
    // Without a scene the shop closes at once with nothing bought.
    if (!scene) {
        CustomShowItemShopPopupCompleted(false, idx);
        return;
    }
    // The scene may answer after the engine has been destroyed; the handle then tests false and
    // the answer is dropped.
    const rt::Handle<GameEngine> self(this);
    scene->ShowItemShop(idx, [self](bool bPurchased, int nItemIndex) {
        if (self) self->CustomShowItemShopPopupCompleted(bPurchased, nItemIndex);
    });
}

void GameEngine::OpenEnginePopup(const char* name, void (GameEngine::*onClose)(), const std::function<void(std::function<void()>)>& open) {
    // Raised before either path, because without a scene onClose runs within this very call and
    // the level goes on without a popup.
    _bPopupOpened = true;
    if (!scene) {
        Brimlet::Debug::Log(std::string("GameEngine: ") + name);
        (this->*onClose)();
        return;
    }
    const rt::Handle<GameEngine> self(this);
    open([self, onClose] {
        if (self) ((*self.Get()).*onClose)();
    });
}

// ---- ends of the level ------------------------------------------------------------------------

void GameEngine::RequestOpenQuitPopup() {
    // A request outside a user turn, or under an open popup, is dropped and not kept for later.
    if (_enumEngineState == State::USERTURN && !_bPopupOpened) SetStateShowingQuitPopup();
}

void GameEngine::RequestOpenItemPopup(int idx) {
    if (_enumEngineState == State::USERTURN && !_bPopupOpened) SetStateShowingItemShopPopup(idx);
}

void GameEngine::CustomHandleClearGame() {
    _endReason = "cleared";
    Brimlet::Debug::Log("GameEngine: level " + std::to_string(_levelData.gid) + " cleared");
    if (scene) scene->MoveToLobby();
}

void GameEngine::CustomHandleOutOfMoveFailGame() {
    // Of the failed endings, only this one reports to GamePlayBalance.
    GamePlayBalance::LevelFailed();
    LevelFailed("out of moves");
    LevelFailAppEvents(false);
    if (!_bSendEvent95) {
        _bSendEvent95 = true;
        FunnelStep("95. No More Moves");
    }
    if (scene) scene->CustomHandleQuitFaileGameBoard();
}

void GameEngine::CustomHandleNoMorePossibleMoveFailGame() {
    LevelFailed("no possible move");
    LevelFailAppEvents(false);
    if (scene) scene->CustomHandleQuitFaileGame();
}

void GameEngine::CustomHandleQuitFailGame() {
    LevelFailed("quit");
    // Sent before ClearBoard, because the event counts the special blocks still on the board.
    LevelFailAppEvents(true);
    // The engine keeps its game-state subscriptions.
    ClearBoard();
    if (scene) {
        scene->ShowUI(false);
        scene->CustomHandleQuitFaileGame();
    }
}

void GameEngine::EndUnsettledLevel(std::int64_t refills) {
    Brimlet::Debug::LogError(Brimlet::Format("GameEngine: the board of level {0} never settles ({1} blocks refilled since the turn began); the level ends",
                                             _levelData.gid, refills));
    // END comes first, then the failure is reported while the board still exists, and only then is
    // the board cleared.
    SetStateEnd();
    LevelFailed("the board never settles");
    LevelFailAppEvents(false);
    ClearBoard();
    if (scene) {
        scene->ShowUI(false);
        scene->MoveToLobby();
    }
}

void GameEngine::LevelFailed(const char* reason) {
    _endReason = reason;
    Brimlet::Debug::Log("GameEngine: level " + std::to_string(_levelData.gid) + " failed: " + reason);
}

int GameEngine::PlaySeconds() const {
    // Real time since InitGameState, whatever the game's time scale; a negative difference gives
    // 0, and 12.6 s gives 13.
    const float seconds = rt::Time::realtimeSinceStartup() - Gs()->StartTimeStamp;
    return seconds > 0 ? static_cast<int>(std::lround(seconds)) : 0;
}

void GameEngine::LevelFailAppEvents(bool userQuit) {
    Brimlet::StatisticsData& statistics = Brimlet::UserData::Instance().statistics();
    // A quit is kept out of the failed-level funnel step and marks the next start as a retry, but
    // it still counts as a failure in the totals below.
    if (!userQuit) FunnelStep("96. Level Failed");
    statistics.LevelStartFrom = userQuit ? Brimlet::Enum_LevelStartPoint::LevelRetry : Brimlet::Enum_LevelStartPoint::LevelFail;
    GameState* state = Gs();
    Brimlet::LifeManager* lives = Brimlet::LifeManager::Instance();
    const int level = _levelData.gid;
    Brimlet::AppEventManager::LEVEL_FAILED(RemainGoalCount(), level, PlaySeconds(), state->boosterFlag, state->ItemUseCount,
                                           state->extraMovePurchaseCount,
                                           static_cast<int>(_board ? _board->GetSpecialBlocks().size() : 0), lives->currentLife(),
                                           static_cast<int>(_levelData.level_type));
    Brimlet::PlayerPrefsManager::SetInt(Brimlet::PlayerPrefsManager::TOTAL_FAIL_COUNT,
                                        Brimlet::CountUp(Brimlet::PlayerPrefsManager::GetInt(Brimlet::PlayerPrefsManager::TOTAL_FAIL_COUNT, 0)));
    Brimlet::AppEventManager::FIRST_TIME_LEVEL_FAILED();
    if (!lives->CheckLifeAvailable()) {
        FunnelStep("100. No More Lives");
        Brimlet::AppEventManager::FIRST_TIME_NO_MORE_LIVES();
    }
    Brimlet::NetworkManager::Instance().GameEnd(std::to_string(level), false);
    statistics.LevelFailed();
}
