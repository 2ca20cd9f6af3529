/*
 * Drives a truck in a fixed direction over the board, one cell per collected hit, flattening what
 * it meets and leaving normal blocks behind. Collect counts the hits, Run starts the drive, and
 * UpdateObstacelActionState takes the next step whenever the previous move has ended. At a dead
 * end the truck plays POP2 and POP1, leaves its cell in DriveOff and is terminated when that last
 * move is over. If the way is already blocked when the hit comes, the pop steps play at once, but
 * the truck keeps its cell until the next Run.
 */
#include "puzzle/pieces/JackInTheBoxBlock.h"

#include "foundation/Debug.h"
#include "foundation/PoolItemContainer.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/Properties.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "sound/GameSoundManager.h"

namespace {

/// A chain of trucks is never longer than the board has cells.
constexpr int kMaxChain = GameEngineConfig::MAX_BOARD_COLUMN * GameEngineConfig::MAX_BOARD_ROW;

// Null for a missing cell, an empty one or one with another kind of block, so callers need a
// single test.
JackInTheBoxBlock* TruckIn(const BoardCell* cell) { return cell ? dynamic_cast<JackInTheBoxBlock*>(cell->block) : nullptr; }

bool IsDriving(const JackInTheBoxBlock* truck) { return truck && truck->GetState() == E_BlockState::OBSTACLEACTION; }

}  // namespace

JackInTheBoxBlock::JackInTheBoxBlock() {
    type = E_Blocktype::JACKINTHEBOX;
    _property = &Properties::JACKINTHEBOX_BLOCK();
    // Without the pool, or without an item from it, the truck works on with no ready effect.
    if (!IngameObjectPoolManager::HasInstance()) return;
    _picReadyEffect = IngameObjectPoolManager::Instance()->GetItem("TRUCKREADY");
    rt::GameObject* go = _picReadyEffect ? _picReadyEffect->GetItem() : nullptr;
    _goReadyEffect = go;
    if (!go) return;
    GameBoardDisplayManager::Instance().AddInnerEffect(go);
    go->SetActive(false);
}

void JackInTheBoxBlock::Destroy() {
    _collectStep = CollectStep::NONE;
    BlockBase::Destroy();
    // Both members are emptied before the pool takes the item back, so the truck keeps no access
    // to an effect that is no longer its own.
    std::shared_ptr<Brimlet::PoolItemContainer> item = std::move(_picReadyEffect);
    _picReadyEffect.reset();
    _goReadyEffect = {};
    if (item && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(item);
}

void JackInTheBoxBlock::SetParam(const GameBoardObjectParameter* param) {
    BlockBase::SetParam(param);
    // The direction derives from distance, so it is set after the base has taken the parameters.
    SetDirectionVector();
}

void JackInTheBoxBlock::SetDirectionVector() {
    // Rows grow upwards, so row − 1 is the cell below.
    static const JackInTheBoxStep kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    static const char* const kWords[] = {"DOWN", "LEFT", "UP", "RIGHT"};
    // Outside 0 to 3 the step is zero: GetNextTarget then names the truck's own cell, which
    // CheckDeadLockSituation reports as a deadlock.
    if (distance < 0 || distance > 3) {
        _v2Direction = {};
        _strAnimationBase.clear();
        return;
    }
    _v2Direction = kSteps[distance];
    _strAnimationBase = _property->animation_prefix + kWords[distance];
}

BoardCell* JackInTheBoxBlock::GetNextTarget() const {
    if (!boardcell) return nullptr;
    // The result can be null at the edge of the board, and the callers test for it.
    return boardcell->board()->getBoardCellByPos(boardcell->Col() + _v2Direction.x, boardcell->Row() + _v2Direction.y);
}

// ---- hits ----------------------------------------------------------------------------------

void JackInTheBoxBlock::SetAffectedByNear() {
    // A layer that can be hit takes the blow in place of the truck, which collects nothing from
    // it.
    if (_layered && _layered->IsAffectableByNear()) {
        _layered->SetPop();
        return;
    }
    if (_property->isAffectableByNear) Collect();
}

void JackInTheBoxBlock::Collect() {
    if (_bAlreadyCollected) return;
    ++_intCount;
    // A hit during the drive lengthens the same drive.
    if (_enumGeneralState == E_BlockState::OBSTACLEACTION) return;
    SetReady(true);
    CheckPreCollect();
}

void JackInTheBoxBlock::CheckPreCollect() {
    BoardCell* next = GetNextTarget();
    // The way is free, so the truck just waits, loaded, for Run. Otherwise it is collected where
    // it stands and its hits are dropped.
    if (next && next->IsJackInTheBoxable()) return;
    SetReady(false);
    _intCount = 0;
    _bReachDeadEnd = true;
    _bAlreadyCollected = true;
    StartPreCollectStep();
}

// Hiding is silent: the ready sounds belong to a truck that has just been loaded.
void JackInTheBoxBlock::SetReady(bool value) {
    if (rt::GameObject* effect = _goReadyEffect.Get()) {
        effect->SetActive(value);
        effect->transform()->SetLocalPosition({_fx, _fy, 0});
    }
    if (!value) return;
    GameSoundManager& sound = GameSoundManager::Instance();
    sound.PlaySFX(E_SoundType::OBSTACLE_TRUCK_ON, 0);
    // Hiding the effect does not end this loop; StopReadyLoop does, from Run or SetTerminate.
    sound.PlaySFXLoop(Brimlet::E_SFX::kx_sfx_obstacle_ice_cream_truck_ready);
}

void JackInTheBoxBlock::StopReadyLoop() const {
    GameSoundManager::Instance().StopSFXLoop(Brimlet::E_SFX::kx_sfx_obstacle_ice_cream_truck_ready);
}

// ---- the drive -----------------------------------------------------------------------------

bool JackInTheBoxBlock::Run() {
    if (!boardcell) return false;
    // A truck collected on the spot has no cells left to drive: once its pop steps have brought it
    // back to STABLE, it goes straight off the board.
    if (_bAlreadyCollected) {
        if (_enumGeneralState != E_BlockState::STABLE) return false;  // still in its collect steps
        SetObstacelActionState();
        DriveOff();
        return true;
    }
    if (_intCount == 0) return false;
    SetObstacelActionState();
    PlayMoveAnimation();
    StopReadyLoop();
    return true;
}

void JackInTheBoxBlock::PlayMoveAnimation() {
    if (_bStateAnimationPlaying) return;
    PlaySkeleton(_strAnimationBase + "MOVE", true);
    GameSoundManager::Instance().PlaySFX(E_SoundType::OBSTACLE_TRUCK_MOVE, 0);
}

void JackInTheBoxBlock::UpdateObstacelActionState(float) {
    if (_bAlreadyCollected || _bReachDeadEnd) {
        // Both conditions are needed: DriveOff has taken the truck from its cell, and the move it
        // started has ended. While the pop steps play, nothing happens here.
        if (_bFinishStepDone && _enumMovingState == E_BlockMovingState::IDLE) SetTerminate(false);
        return;
    }
    if (_enumMovingState != E_BlockMovingState::IDLE) return;
    // True also while the truck waits behind another one, so it tries again on the next update.
    if (CheckAndMove()) return;
    // CheckAndMove may have set this just now; otherwise the hits are used up and the truck comes
    // to rest on the board.
    if (_bReachDeadEnd) {
        StartCollectStep();
        return;
    }
    SetObstacelActionStateComplete();
    PlayIdleAnimation();
}

bool JackInTheBoxBlock::CheckAndMove() {
    SetReady(false);
    if (_intCount == 0) return false;
    BoardCell* next = GetNextTarget();
    // Tested before following, because trucks in a closed ring would wait for each other without
    // end. Two driving trucks that face each other are the shortest case: the remaining hits are
    // dropped and the truck stops.
    if (CheckDeadLockSituation(next)) {
        _intCount = 0;
        return false;
    }
    // Waiting costs no hit; the count drops only with a real step.
    if (IsTargetJackIntheBoxNotTowardsMe(next)) return true;  // follows the truck ahead
    if (!next || !next->IsJackInTheBoxable()) {
        _intCount = 0;
        _bReachDeadEnd = true;
        return false;
    }
    --_intCount;
    // The move changes boardcell, so the old cell is kept here for the new block and the event.
    BoardCell* old = boardcell;
    MoveToTargetPosition(next);
    CreateNewNormalBlockOnOldPosition(old);
    // Sent last, when the old cell no longer holds the truck: a GoldBar listening there tests the
    // cell's block and would otherwise still find itself covered.
    old->DispatchEvent(E_BoardCellEvent::JACKINTHEBOX_REMOVED, this);
    return true;
}

void JackInTheBoxBlock::MoveToTargetPosition(BoardCell* target) {
    // Flattened: it counts for its targets, and a special piece fires.
    if (BlockBase* block = target->block) block->SetSoftTerminate();
    if (boardcell) boardcell->DetachBlock();
    DetachFromBoardCell();
    // The truck belongs to the target cell from here on, although its visual still has to travel
    // there.
    AssignBoardCell(target);
    target->AttachBlock(this);
    SetCustomTargetMove({target->displayX, target->displayY}, IngameSettings::BELT_VELOCITY(), 0, 0);
}

void JackInTheBoxBlock::CreateNewNormalBlockOnOldPosition(BoardCell* old) {
    GameBoardObjectParameter param;
    // The block left behind takes the truck's colour.
    param.C = color;
    BlockBase* block = GameBoardManager::Instance().AllocBlock(E_Blocktype::NORMAL, &param);
    if (!block) return;
    old->AttachBlock(block);
    block->AssignBoardCell(old);
    // The new block is placed on its cell before its make animation starts.
    old->ResetPosition();
    block->PlayMakeAnimation();
    block->SetInvincible(0);
}

// A chain may close on another pair of trucks rather than on this one (A → B ⇄ C): the walk
// stops after as many links as the board has cells.
bool JackInTheBoxBlock::CheckDeadLockSituation(BoardCell* target) const {
    BoardCell* cell = target;
    for (int links = 0; links < kMaxChain; ++links) {
        // Reaching the own cell closes the ring: for A → B → C → A, seen from A, the third pass
        // finds it. A truck that is not driving, another block or no cell ends the chain without a
        // deadlock.
        if (cell == boardcell) return true;
        JackInTheBoxBlock* truck = TruckIn(cell);
        if (!IsDriving(truck)) return false;
        cell = truck->GetNextTarget();
    }
    return false;
}

bool JackInTheBoxBlock::IsTargetJackIntheBoxNotTowardsMe(const BoardCell* target) const {
    const JackInTheBoxBlock* truck = TruckIn(target);
    if (!IsDriving(truck)) return false;
    const JackInTheBoxStep other = truck->direction();
    // Opposite means both parts negated: for (1, 0) a truck with (-1, 0) is not followed, one with
    // (0, 1) is.
    return !(other.x == -_v2Direction.x && other.y == -_v2Direction.y);
}

void JackInTheBoxBlock::SetTerminate(bool iscollect) {
    StopReadyLoop();
    SetReady(false);
    // An animation that completes after this goes to the base class instead of starting another
    // collect step.
    _collectStep = CollectStep::NONE;
    // A truck removed where it stands (under a big plate) must not stay behind in its cell.
    if (boardcell) {
        BlockBase::SetTerminate(iscollect);
        return;
    }
    // A layer goes with the truck that drove off carrying it.
    if (_layered) _layered->SetSoftTerminate();
    // The truck has no cell any more, so it is just marked here, and GameBoardManager disposes it
    // at the end of the step.
    SetReadyToDispose();
}

// ---- the collect steps ---------------------------------------------------------------------

void JackInTheBoxBlock::StartCollectStep() {
    _bFinishStepDone = false;
    BeginCollectSteps();
}

void JackInTheBoxBlock::StartPreCollectStep() {
    // This state makes Run refuse the truck until the steps are over and SetStableState is called.
    // In StartCollectStep the state stays that of the drive.
    _enumGeneralState = E_BlockState::CUSTOMSTATE;
    BeginCollectSteps();
}

void JackInTheBoxBlock::BeginCollectSteps() {
    _bStateAnimationPlaying = false;
    // Reported when the steps begin, while the truck still has its cell.
    if (boardcell) boardcell->board()->OnPop(boardcell, this);
    PlayCollectStep(CollectStep::POP2, _strAnimationBase + "POP2");
}

// A visual without the step's animation goes on to the next step at once.
void JackInTheBoxBlock::PlayCollectStep(CollectStep step, const std::string& animation) {
    // Stored before playing, because the completion handler reads it to choose what follows.
    // Without a skeleton both steps end within this call.
    _collectStep = step;
    if (PlaySkeleton(animation, false)) return;
    if (_bIsAnimationControlledBySkeleton && _skeletonSkin)
        Brimlet::Debug::LogWarning("[JackInTheBoxBlock] no animation " + animation + "; its step ends at once");
    OnCollectStepComplete();
}

void JackInTheBoxBlock::OnAnimationCompleteForSkeleton() {
    if (_collectStep == CollectStep::NONE) {
        BlockBase::OnAnimationCompleteForSkeleton();
        return;
    }
    OnCollectStepComplete();
}

void JackInTheBoxBlock::OnCollectStepComplete() {
    if (_collectStep == CollectStep::POP2) {
        if (rt::GameObject* go = _goSkin.Get()) GameBoardDisplayManager::Instance().AddOuterEffect(go);
        PlayCollectStep(CollectStep::POP1, _strAnimationBase + "POP1");
        return;
    }
    // Cleared before the looping POP1 or OUT animation starts, or the end of a loop would be taken
    // for a finished step.
    _collectStep = CollectStep::NONE;
    if (_bAlreadyCollected) {
        // Collected on the spot: it waits in its cell for the next obstacle turn.
        PlaySkeleton(_strAnimationBase + "POP1", true);
        SetStableState();
        return;
    }
    DriveOff();
}

void JackInTheBoxBlock::DriveOff() {
    PlaySkeleton(_strAnimationBase + "OUT", true);
    if (BoardCell* cell = boardcell) {
        cell->DetachBlock();
        cell->board()->onEmpty(cell);
        // Cleared before the event, so listeners meet a truck that has left, and SetTerminate
        // later takes its path for a truck without a cell.
        boardcell = nullptr;
        cell->DispatchEvent(E_BoardCellEvent::JACKINTHEBOX_REMOVED, this);
    }
    _bFinishStepDone = true;
    const float step = kDriveOffDistance;
    // The goal lies kDriveOffDistance from the current position along the direction: for (0, 1)
    // only the height changes.
    SetCustomTargetMove({_fx + step * static_cast<float>(_v2Direction.x), _fy + step * static_cast<float>(_v2Direction.y)},
                        IngameSettings::MERGE_VELOCITY(), 1, 0);
}
