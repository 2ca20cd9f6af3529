// The engine's touch input: selecting, swiping, tapping specials that fire on a tap, and the
// three outcomes of a swap (a pair of special pieces, a real swap, a swap there and back).
#include <charconv>
#include <cstdlib>
#include <string>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/engine/IngameSceneLink.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/skills/GameItemBase.h"
#include "puzzle/skills/GameItemManager.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/Application.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/render/Camera.h"
#include "sound/GameSoundManager.h"

namespace {

using State = GameEngine::E_EngineState;

// The order of `first` and `second` goes straight to FindCombination; this only asks whether the
// pair found is one of the two wanted, and adds no skill.
bool IsCombination(const BoardCell* first, const BoardCell* second, E_SkillCombination one, E_SkillCombination two) {
    const E_SkillCombination found = GameSkillManager::FindCombination(first, second);
    return found == one || found == two;
}

}  // namespace

void GameEngine::Update() {
    if (!_board) return;
    if (_enumEngineState == State::USERTURN || _enumEngineState == State::ITEM) OnUpdateInputMobile();
}

// Only the last touch in the list is read, so with several fingers down the others are ignored.
// The gate in IsAbleToMoveBlock holds for item taps as well as for swaps.
void GameEngine::OnUpdateInputMobile() {
    const int count = rt::Input::touchCount();
    if (count == 0 || !IsAbleToMoveBlock() || !gameCamera) return;
    const rt::Touch touch = rt::Input::GetTouch(count - 1);
    const rt::Ray ray = gameCamera->ScreenPointToRay(touch.position);
    // A ray with no direction has no length, so it hits just the collider under the finger's
    // point.
    const rt::RaycastHit2D hit = rt::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {0, 0});
    if (!hit) return;
    // The collider is named by its column and row, two digits each.
    const std::string& name = hit.collider->gameObject()->name();
    int n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must be a number: an empty name, trailing characters or an overflow drops the
    // touch. "0307" reads as 307, which gives column 307 / 100 = 3 and row 307 % 100 = 7.
    if (error != std::errc() || end != name.data() + name.size() || n < 0) return;
    BoardCell* cell = _board->getBoardCellByPos(n / 100, n % 100);
    switch (touch.phase) {
        case rt::TouchPhase::Ended: HandleMobileTouchEnded(cell); break;
        case rt::TouchPhase::Moved: HandleMobileTouchMoved(cell); break;
        case rt::TouchPhase::Began: HandleMobileTouchBegan(cell); break;
        case rt::TouchPhase::Stationary:
        case rt::TouchPhase::Canceled: break;
    }
}

// All four conditions must hold: a move left, the skills at rest, no board freeze running and the
// level not yet cleared.
bool GameEngine::IsAbleToMoveBlock() const {
    const GameState* state = GameState::Instance();
    return state->CurrentMove() >= 1 && GameSkillManager::Instance().IsStableToMove() && !(state->IsBoardFreeze > 0) &&
           !state->IsCleared();
}

// Any touch on a board collider stops the hint, even when it leads to no cell. In ITEM the tap
// goes to the item at once, on touch down; in USERTURN it only records the held cell, and the move
// or the release decides what happens.
void GameEngine::HandleMobileTouchBegan(BoardCell* cell) {
    _moduleHint->StopHint();
    isNeededToCheckSwappable = true;
    rt::Application::SetTargetFrameRate(60);
    if (!cell) return;
    if (_enumEngineState == State::ITEM && !_selectedBoardCell) HandleFirstBoardCellForItem(cell);
    if (_enumEngineState == State::USERTURN && cell->IsUserSwappable() && cell->IsTileOccupiable()) _bcHolding = cell;
}

// Nothing happens while the finger stays inside the held cell. A swap ends in CancelSelect, which
// clears the hold, so the rest of the same drag cannot start a second swap.
void GameEngine::HandleMobileTouchMoved(BoardCell* cell) {
    if (!cell || !_bcHolding || cell == _bcHolding) return;
    _moduleHint->StopHint();
    int dx = cell->Col() - _bcHolding->Col();
    int dy = cell->Row() - _bcHolding->Row();
    // An exact diagonal has no main direction; the hold is kept, so a later move of the same
    // finger can still decide.
    if (std::abs(dx) == std::abs(dy)) return;
    // However far the finger went, the swipe means the neighbour in its main direction.
    if (std::abs(dx) > std::abs(dy)) {
        // Held at column 3, row 4 with the finger at column 6, row 5: dx = 3 and dy = 1, so the
        // swipe becomes (1, 0) and the neighbour is column 4, row 4.
        dx = dx > 0 ? 1 : -1;
        dy = 0;
    } else {
        dy = dy > 0 ? 1 : -1;
        dx = 0;
    }
    BoardCell* neighbour = _board->getBoardCellByPos(_bcHolding->Col() + dx, _bcHolding->Row() + dy);
    // A neighbour without a block is a valid target, so a piece can be moved into an empty cell;
    // one with a block must be swappable.
    if (neighbour && neighbour->IsTileOccupiable() && (!neighbour->block || neighbour->IsUserSwappable()) &&
        BoardUtil::CheckSwapPossiblePosition(_bcHolding, neighbour))
        HandleSwap(_bcHolding, neighbour);
}

void GameEngine::HandleMobileTouchEnded(BoardCell* cell) {
    if (!cell || !_bcHolding) {
        _bcHolding = nullptr;
        return;
    }
    if (cell != _bcHolding) return;
    _moduleHint->StopHint();
    // This comes before the selection logic, so a piece that fires on a tap does so even while
    // another cell is selected, and that selection is dropped.
    if (cell->IsActivatableByDoubleClick()) {
        PopBlock(cell);
        CancelSelect();
        return;
    }
    if (_selectedBoardCell) {
        // Tapping the selected cell again deselects it, as does tapping a cell that cannot take
        // part in a swap.
        if (cell == _selectedBoardCell || !cell->IsTileOccupiable() || (cell->block && !cell->IsUserSwappable())) {
            CancelSelect();
        } else if (BoardUtil::CheckSwapPossiblePosition(_selectedBoardCell, cell)) {
            HandleSwap(_selectedBoardCell, cell);
        } else {
            // The tapped cell is out of swapping reach, so the selection moves to it. CancelSelect
            // must run first, since it nulls the selection, and PlaceCursor last, since it reads
            // the new one.
            CancelSelect();
            _selectedBoardCell = cell;
            PlaceCursor(true);
        }
        return;
    }
    // First tap of a tap-tap swap: the cell stays selected after the hold is released, and the
    // next tap completes or cancels it.
    _selectedBoardCell = cell;
    PlaceCursor(true);
    _moduleHint->StopHint();
    _bcHolding = nullptr;
}

// The order of the tests matters: CheckCombineSwap is not a pure query but adds the combination
// skill when it answers true, so it must run once per swap and before the ordinary match test.
void GameEngine::HandleSwap(BoardCell* source, BoardCell* target) {
    GameState::Instance()->isCountingCombo = true;
    if (CheckCombineSwap(source, target))
        SwapCombine();
    else if (BoardUtil::CheckSwapPossible(*_board, source, target))
        SwapBlock(source, target);
    else
        FakeSwapBlock(source, target);
    CancelSelect();
}

bool GameEngine::CheckCombineSwap(BoardCell* first, BoardCell* second) {
    return GameSkillManager::Instance().AddCombinationSkill(_board.get(), first, second);
}

bool GameEngine::CheckCombineBoomerangBase(BoardCell* first, BoardCell* second) {
    return IsCombination(first, second, E_SkillCombination::DOUBLE_TWO_BY_TWO, E_SkillCombination::TWO_BY_TWO);
}

bool GameEngine::CheckCombineBombBase(BoardCell* first, BoardCell* second) {
    return IsCombination(first, second, E_SkillCombination::DOUBLE_THREE_BY_THREE,
                         E_SkillCombination::THREE_BY_THREE_PLUS_FOUR_BY_ONE);
}

// The two pieces are not exchanged here; the skill was already added by CheckCombineSwap, and what
// remains is to enter POSTSWAP and charge the move.
void GameEngine::SwapCombine() {
    EnableUI(false);
    SetStatePostSwap();
    _moduleHint->SetDirty();
    UseMove();
}

void GameEngine::SwapBlock(BoardCell* first, BoardCell* second) {
    EnableUI(false);
    SetStatePostSwap();
    BoardUtil::SwapBlockByUser(first, second);
    _moduleHint->SetDirty();
    UseMove();
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MOVE, 0);
}

// A swap that achieves nothing costs no move, and its state returns to USERTURN rather than going
// on to the obstacle turn.
void GameEngine::FakeSwapBlock(BoardCell* first, BoardCell* second) {
    EnableUI(false);
    SetStateFakeSwap();
    BoardUtil::FakeSwap(first, second);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MISS, 0);
}

void GameEngine::PopBlock(BoardCell* cell) {
    EnableUI(false);
    if (cell->block) cell->block->SetPopByUser();
    SetStatePostSwap();
    _moduleHint->SetDirty();
    UseMove();
}

void GameEngine::CancelSelect() {
    _selectedBoardCell = nullptr;
    PlaceCursor(false);
    _bcHolding = nullptr;
}

// The position is updated only when showing with a cell selected, so `_selectedBoardCell` must be
// set before the call. Hiding leaves the cursor where it was.
void GameEngine::PlaceCursor(bool active) {
    rt::GameObject* cursor = _goCursor.Get();
    if (!cursor) return;
    cursor->SetActive(active);
    if (active && _selectedBoardCell)
        cursor->transform()->SetLocalPosition({_selectedBoardCell->displayX, _selectedBoardCell->displayY, 0});
}

// The interface belongs to the puzzle scene; without one there is nothing to switch.
void GameEngine::EnableUI(bool active) {
    if (scene) scene->EnableUI(active);
}
void GameEngine::EnableItemMode(bool enable) {
    if (scene) scene->EnableItemMode(enable);
}

// Both counters drop by one: CurrentMove through its setter, RemainMove by its own subtraction.
// RemainMove is not copied from CurrentMove here, so a difference between them persists until
// RecordCurrentMoveToGameState levels them.
void GameEngine::UseMove() {
    GameState* state = GameState::Instance();
    state->SetCurrentMove(state->CurrentMove() - 1);
    RecordRemainMove();
}

void GameEngine::RecordRemainMove() { GameState::Instance()->RemainMove -= 1; }

void GameEngine::RecordCurrentMoveToGameState() { GameState::Instance()->RemainMove = GameState::Instance()->CurrentMove(); }

// The selection has to be cleared on entering ITEM, because HandleMobileTouchBegan passes a tap to
// the item only when no cell is selected.
void GameEngine::OnItemSelected() {
    EnableItemMode(true);
    SetStateItem();
    _currentItem = GameItemManager::Instance().AllocHardCurrencyItem(GameState::Instance()->CurrentItem(), false);
    CancelSelect();
    _moduleHint->StopHint();
}

// The item manager owns the item, so the engine's borrowed pointer is dropped together with the
// cancel.
void GameEngine::OnItemCanceled() {
    EnableItemMode(false);
    SetStateUserTurn();
    GameItemManager::Instance().CancelCurrentItem();
    _currentItem = nullptr;
}

// A refused cell changes nothing: the engine stays in ITEM with the same item, and the player can
// tap another cell. No move is charged here for an accepted one, unlike a swap or a tapped
// special.
void GameEngine::HandleFirstBoardCellForItem(BoardCell* cell) {
    if (!_currentItem || _currentItem->IsRunning || !_currentItem->TryExecute(_board.get(), cell)) return;
    GameState::Instance()->IsItemTurn = true;
    EnableItemMode(false);
    EnableUI(false);
    _moduleHint->SetDirty();
}
