/*
 * Drives a block through two state machines that UpdateMe advances one after the other: the moving
 * state (idle, dropping, bouncing, custom target) and the general state (stable, popping, swap,
 * merging and others). Swaps and merges set both and end when the general handler finds the moving
 * state idle. Block and cell point at each other, so the methods that move or remove a block
 * change both sides and then tell the board which cell became empty. An attached layer follows the
 * block's position and takes pops in its place. A separate flag marks a running one-shot animation
 * and holds back disposal until it ends.
 */
#include "puzzle/pieces/BlockBase.h"

#include <algorithm>
#include <cmath>

#include "foundation/BrimletAnimationManager.h"
#include "foundation/Debug.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "sound/GameSoundManager.h"

namespace {

// Used for distances on both axes, which fits square cells.
constexpr float kCell = static_cast<float>(GameEngineConfig::BOARDCELL_HEIGHT);

// A block already at its target gives a zero vector. Returning it unchanged avoids dividing by
// zero, and Arrived then counts both axes as finished.
rt::Vec2 Normalised(rt::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length == 0) return {};
    return {v.x / length, v.y / length};
}

// An axis without motion has arrived: there is nothing left to move on it.
bool Arrived(float moving, float position, float target) {
    if (moving == 0) return true;
    return moving < 0 ? position <= target : position >= target;
}

float RowZ(const BoardCell* cell) { return static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * cell->Row()); }

}  // namespace

BlockBase::~BlockBase() = default;

void BlockBase::visible(bool value) {
    _bVisible = value;
    if (rt::GameObject* go = _goSkin.Get()) go->SetActive(value);
    if (_layered) _layered->visible(value);
}

void BlockBase::x(float value) {
    AbstractBlockObject::x(value);
    if (_layered) _layered->x(value);
}

void BlockBase::y(float value) {
    AbstractBlockObject::y(value);
    if (_layered) _layered->y(value);
}

// The type's offset is taken off so that different types in one row get different depths, while
// the layer receives the raw value. With a type offset of 3 and an unchanged CalculateZOrder,
// z(20) stores 17 and passes 20 to the layer.
void BlockBase::z(float value) {
    _fz = CalculateZOrder(value - static_cast<float>(GameEngineConfig::OFFSET_TYPE_Z * static_cast<int>(type)));
    MoveSkin(2, _fz);
    if (_layered) _layered->z(value);
}

void BlockBase::Destroy() {
    if (_layered) {
        _layered->Destroy();
        _layered = nullptr;
    }
    ReleaseVisual();
}

void BlockBase::ReleaseVisual() {
    if (!_goSkin && !_poolItem) return;
    // The callback captures this object, so it has to come off before the visual returns to the
    // pool. It must also precede ReleaseSkin, which clears _aniSkin.
    if (rt::Animator* animator = _aniSkin.Get()) Brimlet::BrimletAnimationManager::RemovePersistentCompleteCallBack(animator, _animatorCallback);
    ReleaseSkin();
}

void BlockBase::SetParam(const GameBoardObjectParameter* param) {
    if (!param) return;
    // In all four parameters -1 stands for the property's default, while 0 is a real value: L = 0
    // gives a block with no health.
    health = param->L == -1 ? _property->default_level : param->L;
    color = param->C == -1 ? _property->default_color : param->C;
    direction = param->D == -1 ? _property->default_direction : param->D;
    distance = param->S == -1 ? _property->default_distance : param->S;
}

void BlockBase::SetSkin() {
    _bIsAnimationControlledBySkeleton = _property->isSkeleton;
    rt::GameObject* go = TakeSkin(GetSkinName());
    if (go) {
        GameBoardDisplayManager::Instance().AddBlockObject(go);
        if (_bIsAnimationControlledBySkeleton) {
            _skeletonSkin = go->GetComponent<rt::SkeletonAnimation>();
            if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get())
                _skeletonToken = skeleton->completed.Subscribe([this](const rt::SkeletonAnimation::TrackEntry&) {
                    OnAnimationCompleteForSkeleton();
                });
        } else {
            _aniSkin = go->GetComponent<rt::Animator>();
            if (rt::Animator* animator = _aniSkin.Get()) {
                _animatorCallback = Brimlet::AnimCallback([this] { OnAnimationComplete(); });
                Brimlet::BrimletAnimationManager::AddPersistentCompleteCallBack(animator, _animatorCallback);
            }
        }
        // The stored axes are written directly. Going through z() would subtract the type offset a
        // second time, because _fz already has it taken off.
        MoveSkin(0, _fx);
        MoveSkin(1, _fy);
        MoveSkin(2, _fz);
    }
    // Also reached without a visual; the skeleton and animator handles are then empty and nothing
    // is started.
    PlayIdleAnimation();
}

std::string BlockBase::GetSkinName() const { return _property->skinnamebase; }

bool BlockBase::IsBoardFrozen() { return GameState::HasInstance() && GameState::Instance()->IsBoardFreeze > 0; }

void BlockBase::UpdateMe(float delta) { UpdateMe(delta, IsBoardFrozen()); }

// A freeze stops movement and fading, but the general state still runs: pop timers count down,
// while a swap under way waits because its movement cannot reach idle.
void BlockBase::UpdateMe(float delta, bool boardFrozen) {
    if (!boardFrozen) {
        UpdateAlphaScale(delta);
        UpdateMstate(delta);
    }
    UpdateGeneralState(delta);
}

// ---- placement and layers -------------------------------------------------------------------

void BlockBase::AssignBoardCell(BoardCell* cell) {
    // A block must leave its cell before it gets another, as Belt::Run does. This sets only the
    // block's side of the link; the cell's side is set by AttachBlock.
    if (boardcell) {
        Brimlet::Debug::Log("[BaseBlock] 이미 다른셀에 할당되어있다");
        return;
    }
    boardcell = cell;
    lastboardcell = cell;
}

void BlockBase::DetachFromBoardCell() {
    if (!boardcell) {
        Brimlet::Debug::Log("[BaseBlock] 이미 할당되어있는 셀이 없다");
        return;
    }
    // lastboardcell is left as it was, so the cell last assigned can still be looked up after the
    // block is detached.
    boardcell = nullptr;
}

void BlockBase::AttachBlockLayered(BlockLayeredBase* layer) {
    if (_layered) {
        Brimlet::Debug::LogError("[BaseBlock][AttachBlockLayered] 이미 레이어드가 있다");
        return;
    }
    _layered = layer;
    if (!layer) return;
    if (!layer->block) layer->block = this;
    layer->x(_fx);
    layer->y(_fy);
    // _fz already has the type offset taken off. Adding it back gives the layer the same raw depth
    // it would get through z().
    layer->z(_fz + static_cast<float>(GameEngineConfig::OFFSET_TYPE_Z * static_cast<int>(type)));
}

void BlockBase::DetachBlockLayered() {
    if (!_layered) {
        Brimlet::Debug::LogError("[BaseBlock][DetachBlockLayered] 레이어드가 없다");
        return;
    }
    BlockLayeredBase* layer = _layered;
    // The board is told while the layer is still attached. The pointer is then cleared before
    // CheckDrop, because a layer that prevents dropping would otherwise still hold the block.
    if (boardcell) boardcell->board()->OnBlockLayeredRemoved(boardcell, layer);
    _layered = nullptr;
    CheckDrop();
}

// Hands the layer to the caller without telling the board and without a drop check, unlike
// DetachBlockLayered.
BlockLayeredBase* BlockBase::ReleaseBlockLayered() {
    BlockLayeredBase* layer = _layered;
    _layered = nullptr;
    if (layer) layer->DetachFromBlock();
    return layer;
}

// ---- tests ----------------------------------------------------------------------------------

bool BlockBase::IsDroppable() const { return !(_layered && _layered->IsPreventDrop()) && _property->isDroppable; }

// POPPING is accepted, so a block that lost one of several levels can fall on. A non-zero
// countTargeted keeps the block in place.
bool BlockBase::IsDroppableState() const {
    const bool state = _enumGeneralState == E_BlockState::STABLE || _enumGeneralState == E_BlockState::POPPING ||
                       _enumGeneralState == E_BlockState::HOLDINGBYSKILL;
    return health != 0 && countTargeted == 0 && IsDroppable() && state && _enumMovingState == E_BlockMovingState::IDLE;
}

bool BlockBase::IsSwappable() const { return !(_layered && _layered->IsPreventSwap()) && _property->isSwappable; }

bool BlockBase::IsSwappableStateLayered() const {
    return IsSwappable() && _enumGeneralState == E_BlockState::STABLE && _enumMovingState == E_BlockMovingState::IDLE &&
           (!_layered || _layered->IsStableState());
}

bool BlockBase::IsStableState() const {
    return _enumGeneralState == E_BlockState::STABLE && _enumMovingState == E_BlockMovingState::IDLE &&
           (!_layered || _layered->IsStableState());
}

bool BlockBase::IsMatchable() const {
    const bool layerAllows = !_layered || (!_layered->IsPreventMatch() && _layered->IsStableState());
    return layerAllows && _property->isMatchable;
}

// BOUNCING is accepted here, so a block that has landed can match before its bounce ends; swapping
// has to wait for IDLE.
bool BlockBase::IsMatchableStateLayered() const {
    return IsMatchable() && countTargeted == 0 && _enumGeneralState == E_BlockState::STABLE &&
           (_enumMovingState == E_BlockMovingState::IDLE || _enumMovingState == E_BlockMovingState::BOUNCING);
}

bool BlockBase::IsKnockBackableState() const {
    return IsKnockBackable() && _enumGeneralState == E_BlockState::STABLE && _enumMovingState == E_BlockMovingState::IDLE &&
           (!_layered || !_layered->IsStableState());
}

// Any layer makes the block poppable, since SetPop passes the hit to the layer and leaves the
// block itself untouched.
bool BlockBase::IsPoppable() const { return _layered || _property->isPoppable; }

bool BlockBase::IsPoppableState() const {
    return IsPoppable() && countTargeted == 0 && _enumGeneralState == E_BlockState::STABLE &&
           (!_layered || _layered->IsStableState());
}

// Disposal waits for the block's own one-shot animation and, if there is a layer, for the layer's
// state and animation too. One flag left set therefore keeps the block alive, which is why the
// terminate methods clear it.
bool BlockBase::IsReadyToDisposeState() const {
    return _enumGeneralState == E_BlockState::READYTODISPOSE && !_bStateAnimationPlaying &&
           (!_layered || (_layered->IsReadyToDisposeState() && !_layered->IsStateAnimationPlaying()));
}

bool BlockBase::IsShufflable() const { return !_layered && _property->isShufflable; }

bool BlockBase::IsRainbowAble() const {
    return type == E_Blocktype::NORMAL && (_enumGeneralState == E_BlockState::STABLE || _enumGeneralState == E_BlockState::SWAP);
}

bool BlockBase::IsSingleHammerAble() const {
    return (_layered && _layered->IsSingleHammerAble()) || _property->isSingleHammerable;
}

bool BlockBase::IsPreventCarpet() const { return _property->isPreventCarpet || (_layered && _layered->health >= 1); }

bool BlockBase::IsObstacle() const { return _property->IsObstacle || (_layered && _layered->_property->IsObstacle); }

// ---- moving state ---------------------------------------------------------------------------

bool BlockBase::Step(float delta, float acceleration, bool diagonal, float tx, float ty) {
    // The correction applies only when the direction has both an x and a y part, so straight moves
    // keep a factor of 1.
    const float f = diagonal && _v2MovingVector.x != 0 && _v2MovingVector.y != 0 ? IngameSettings::DROP_DIAGNAL_CORRECTION_FACTOR() : 1.0f;
    // Distance under constant acceleration: with factor 1, speed 100, acceleration 1000 and delta
    // 0.1 the step is 10 + 5 = 15, and the speed then rises to 200 unless the maximum is lower.
    const float step = f * _fMovingSpeed * delta + f * acceleration * delta * delta * 0.5f;
    x(_fx + _v2MovingVector.x * step);
    y(_fy + _v2MovingVector.y * step);
    _fMovingSpeed = std::min(_fMovingSpeed + acceleration * delta, IngameSettings::DROP_MAXVELOCITY());
    const bool ax = Arrived(_v2MovingVector.x, _fx, tx);
    const bool ay = Arrived(_v2MovingVector.y, _fy, ty);
    // Each axis is set exactly on its target once it has reached or passed it. This removes
    // overshoot, and UpdateFakeSwapState relies on it when it compares positions for equality.
    if (ax) x(tx);
    if (ay) y(ty);
    return ax && ay;
}

void BlockBase::UpdateMstate(float delta) {
    switch (_enumMovingState) {
        case E_BlockMovingState::DROPPING: UpdateDroppingMState(delta); break;
        case E_BlockMovingState::BOUNCING: UpdateBouncingMState(delta); break;
        case E_BlockMovingState::CUSTOMTARGET: UpdateCustomTargetMState(delta); break;
        case E_BlockMovingState::IDLE: break;
    }
    // The cell keeps the speed of the block on it; for a resting block that is 0.
    if (boardcell) boardcell->recordPreviousBlockSpeed(_fMovingSpeed);
}

void BlockBase::UpdateDroppingMState(float delta) {
    if (!boardcell) return;
    if (Step(delta, IngameSettings::DROP_ACCELERATION(), true, boardcell->displayX, boardcell->displayY)) SetDropMStateComplete();
}

void BlockBase::UpdateBouncingMState(float delta) {
    if (!boardcell) return;
    if (Step(delta, IngameSettings::DROP_ACCELERATION(), false, boardcell->displayX, boardcell->displayY)) SetBounceMStateComplete();
}

void BlockBase::UpdateCustomTargetMState(float delta) {
    // The update that uses up the delay does not move the block. With a delay of 0.1 and a delta
    // of 0.06, two updates only count down (0.04, then -0.02) and the third moves it.
    if (_fCustomDelay > 0) {
        _fCustomDelay -= delta;
        return;
    }
    if (Step(delta, _fCustomAcceleration, true, _v2CustomTargetPosition.x, _v2CustomTargetPosition.y))
        SetCustomTargetMStateComplete();
}

BoardCell* BlockBase::NextDropCell() const {
    return boardcell ? BoardUtil::FindDropToBoardCell(boardcell->dropToRouteVertices) : nullptr;
}

// A fall over several cells is a chain of one-cell drops. SetDropTo leaves the speed alone, so the
// block keeps accelerating from cell to cell and bounces only where it cannot go further or
// _bSuspendMoving is set.
void BlockBase::SetDropMStateComplete() {
    StopAlphaScale();
    BoardCell* next = NextDropCell();
    if (!next || _bSuspendMoving) {
        SetBounceMState();
        return;
    }
    SetDropTo(next);
}

void BlockBase::SetBounceMState() {
    _enumMovingState = E_BlockMovingState::BOUNCING;
    // The direction still points at the cell, so a negative speed first carries the block back the
    // way it came. Gravity then turns it round: speed 1000 and a factor of 0.1 start the bounce at
    // -100, and Step reports arrival when the block is back on its cell.
    _fMovingSpeed = -(_fMovingSpeed * IngameSettings::BOUNCING_VELOCITY_CORRECTION_FACTOR());
}

void BlockBase::SetBounceMStateComplete() {
    // A cell further down may have become free during the bounce, so the search is repeated before
    // the block settles.
    BoardCell* next = NextDropCell();
    if (next && IsDroppable() && !_bSuspendMoving) {
        SetDropTo(next);
        return;
    }
    // The block goes idle before the board is told, so tests such as IsStableState and
    // IsDroppableState already see it at rest during onDropComplete.
    SetIdleMState();
    if (boardcell) boardcell->board()->onDropComplete(boardcell);
    PlayBounceAnimation();
}

void BlockBase::SetIdleMState() {
    _enumMovingState = E_BlockMovingState::IDLE;
    _v2MovingVector = {};
    _fMovingSpeed = 0;
}

void BlockBase::SetCustomTargetMStateComplete() {
    SetIdleMState();
    if (!boardcell || IsFurtherActionPrevented) return;
    BoardCell* next = NextDropCell();
    // IsDroppableState rejects the swap, fake swap and merging states, so those moves end in the
    // report below and not in a fall.
    if (next && IsDroppableState() && !_bSuspendMoving) {
        SetDropTo(next);
        return;
    }
    boardcell->board()->onDropComplete(boardcell);
}

void BlockBase::SetCustomTargetMState() {
    _enumMovingState = E_BlockMovingState::CUSTOMTARGET;
    // The direction is worked out once from the current position. A new target needs a new call,
    // and Step compares each axis with the target using the sign fixed here.
    _v2MovingVector = Normalised({_v2CustomTargetPosition.x - _fx, _v2CustomTargetPosition.y - _fy});
}

void BlockBase::SetCustomTargetMove(rt::Vec2 targetpoint, float initialspeed, float acceleration, float delay) {
    _v2CustomTargetPosition = targetpoint;
    _fMovingSpeed = initialspeed;
    _fCustomAcceleration = acceleration;
    _fCustomDelay = delay;
    SetCustomTargetMState();
}

// Cell ownership has to change before this call, because the target is the block's current cell.
// The drawn block then catches up with its place on the board.
void BlockBase::SetMoveToMyBoardCellPosition(float initialspeed, float acceleration) {
    if (!boardcell) return;
    SetCustomTargetMove({boardcell->displayX, boardcell->displayY}, initialspeed, acceleration, 0);
}

void BlockBase::SetMovingVector(float tx, float ty) { _v2MovingVector = Normalised({tx - _fx, ty - _fy}); }

void BlockBase::SetDropMState() {
    _enumMovingState = E_BlockMovingState::DROPPING;
    if (boardcell) SetMovingVector(boardcell->displayX, boardcell->displayY);
}

// When the block cannot fall, its cell is still reported as a completed drop, so the board hears
// about it even if nothing moved.
void BlockBase::CheckDrop() {
    BoardCell* next = IsDroppableState() ? NextDropCell() : nullptr;
    if (next) {
        SetDropTo(next);
        return;
    }
    if (boardcell) boardcell->board()->onDropComplete(boardcell);
}

void BlockBase::SetDropTo(BoardCell* target) {
    if (!target) return;
    BoardCell* old = boardcell;
    // Tested before any link changes. A target that is not a normal vertex of the old cell's route
    // is shown as a jump and not as a slide.
    const bool direct = old && old->dropToRouteVertices.IsNormalVertex(target);
    if (old) {
        old->recordPreviousBlockSpeed(_fMovingSpeed);
        old->DetachBlock();
    }
    boardcell = target;
    target->AttachBlock(this);
    // By now the old cell holds nothing and this block stands on its target. Whatever the board
    // does with the freed cell during this call finds both links up to date.
    if (old) old->board()->onEmpty(old);
    if (!direct) {
        // Reached through pipe cells: shown one cell above the target, fading in.
        x(target->displayX);
        // With cells of 100, a target at y 400 makes the block appear at 500 and drop the last
        // cell into view.
        y(target->displayY + kCell);
        PlayAlphaScale(0, 0, false);
    }
    // Has to come after the jump above, because the moving direction is taken from the block's
    // current position.
    SetDropMState();
}

// The block needs its cell and its start position beforehand: SetDropMState aims from the current
// position at that cell, and without a cell it sets no direction.
void BlockBase::SetNewBlock(float speed) {
    _fMovingSpeed = speed * 0.95f;
    PlayAlphaScale(0, 0, false);
    SetDropMState();
    SetStableState();
}

void BlockBase::SetKnockBack(rt::Vec2 vector, float power) {
    if (!IsKnockBackableState()) return;
    const rt::Vec2 n = Normalised(vector);
    // Direction and speed are both negated, so the block first moves along the given vector while
    // acceleration pulls it back. With vector (1, 0) and power 50 the direction is (-1, 0) and the
    // speed -50: x grows at first, then shrinks until the block is back on its cell.
    _v2MovingVector = {-n.x, -n.y};
    _fMovingSpeed = -power;
    _enumMovingState = E_BlockMovingState::BOUNCING;
}

// ---- fade-in --------------------------------------------------------------------------------

void BlockBase::PlayAlphaScale(float initalpha, float initscale, bool recordstartposition) {
    // Without recording, the origin of an earlier call stays in use for the fade.
    if (recordstartposition) _v2PlayingAlphaOriginPos = {_fx, _fy};
    _bPlayingAlphaScale = true;
    // A start value of 1 means that this property is not animated; it is simply set to 1 below.
    _bPlayingAlpha = initalpha != 1;
    _bPlayingScale = initscale != 1;
    Alpha(initalpha);
    Scale(initscale);
}

void BlockBase::StopAlphaScale() {
    if (!_bPlayingAlphaScale) return;
    _bPlayingAlphaScale = false;
    Alpha(1);
    Scale(1);
}

void BlockBase::UpdateAlphaScale(float) {
    if (!_bPlayingAlphaScale) return;
    // The value depends on position and not on time: it is high near the origin or near the
    // block's own cell, and the larger wins. With cells of 100, a block 30 from its origin and 70
    // from its cell gets fo = 0.7 and fc = 0.3, so 0.7 is shown.
    const float a = std::min(std::max(std::fabs(_v2PlayingAlphaOriginPos.x - _fx), std::fabs(_v2PlayingAlphaOriginPos.y - _fy)), kCell);
    const float fo = std::fabs(kCell - a) / kCell;
    float fc = 0;
    if (boardcell) {
        const float b = std::min(std::max(std::fabs(boardcell->displayX - _fx), std::fabs(boardcell->displayY - _fy)), kCell);
        fc = std::fabs(kCell - b) / kCell;
    }
    const float value = std::min(std::max(fc, fo), 1.0f);
    if (_bPlayingAlpha) Alpha(value);
    if (_bPlayingScale) Scale(value);
    // fc reaches 1 only when the block is exactly on its cell. Without a cell it stays 0, and the
    // effect runs until something else stops it.
    if (fc >= 1) StopAlphaScale();
}

// ---- general state --------------------------------------------------------------------------

void BlockBase::UpdateGeneralState(float delta) {
    switch (_enumGeneralState) {
        case E_BlockState::STABLE:
            // A resting block looks for a drop once and not on every update. The flag is cleared
            // when an update ends in a state other than STABLE.
            if (!checkOnce) {
                CheckDrop();
                checkOnce = true;
            }
            break;
        case E_BlockState::POPPING: UpdatePoppingState(delta); break;
        case E_BlockState::SWAP: UpdateSwapState(); break;
        case E_BlockState::MERGING: UpdateMergingState(); break;
        case E_BlockState::INVINCIBLE: UpdateInvincibleState(delta); break;
        case E_BlockState::FAKESWAP: UpdateFakeSwapState(); break;
        case E_BlockState::OBSTACLEACTION: UpdateObstacelActionState(delta); break;
        default: break;
    }
    if (_enumGeneralState != E_BlockState::STABLE) checkOnce = false;
}

void BlockBase::SetStableState() { _enumGeneralState = E_BlockState::STABLE; }

void BlockBase::SetObstacelActionStateComplete() { SetStableState(); }

// In this class an obstacle action ends on its first update; an override can make it last longer.
void BlockBase::UpdateObstacelActionState(float) { SetObstacelActionStateComplete(); }

// Takes one level. From health 2 the block pops, keeps 1 and becomes stable again after the timer;
// from health 1 it reaches 0, the board gets OnPop at once, and the block leaves its cell when the
// timer ends.
void BlockBase::SetPoppingState() {
    _enumGeneralState = E_BlockState::POPPING;
    _fStateTimer = IngameSettings::POP_DELAY_TIME() + _property->extraPopDelay;
    PlayPopAnimation();
    PlayPopSound();
    --health;
    if (health <= 0) {
        // A block that is used up must not start another drop while its pop plays; the drop,
        // bounce and custom move endings check this flag.
        _bSuspendMoving = true;
        if (boardcell) boardcell->board()->OnPop(boardcell, this);
    }
}

void BlockBase::UpdatePoppingState(float delta) {
    _fStateTimer -= delta;
    if (_fStateTimer < 0) SetPoppingStateComplete();
}

void BlockBase::SetPoppingStateComplete() {
    if (health < 1) {
        LeaveCell();
        SetReadyToDispose();
        return;
    }
    // The state is still POPPING here, which IsDroppableState accepts, so a surviving block can
    // start falling before it is marked stable.
    BoardCell* next = NextDropCell();
    if (next && IsDroppableState() && !_bSuspendMoving) SetDropTo(next);
    SetStableState();
}

// Every removal path goes through this method, so a block on several cells, such as BigPlateBlock,
// only has to override it. The cell is emptied before the board hears of it, and the local pointer
// keeps the cell at hand throughout.
void BlockBase::LeaveCell() {
    BoardCell* cell = boardcell;
    if (!cell) return;
    cell->DetachBlock();
    cell->board()->onEmpty(cell);
    boardcell = nullptr;
}

void BlockBase::SetInvincibleState(float timer) {
    _enumGeneralState = E_BlockState::INVINCIBLE;
    // A timer of 0 selects the configured time, so a zero duration cannot be requested.
    _fStateTimer = timer == 0 ? IngameSettings::INVINCIBLE_TIME() : timer;
}

void BlockBase::UpdateInvincibleState(float delta) {
    _fStateTimer -= delta;
    if (_fStateTimer < 0) SetInvincibleStateComplete();
}

void BlockBase::SetInvincibleStateComplete() {
    // Stable has to come first: IsDroppableState rejects INVINCIBLE, and CheckDrop would find no
    // drop.
    SetStableState();
    CheckDrop();
}

// This state has no timer and lasts until it is lifted from outside. It is entered only from
// STABLE and lifted only from itself, so neither call can cut short a pop or a swap.
void BlockBase::SetInvinsibleByExternal() {
    if (_enumGeneralState == E_BlockState::STABLE) _enumGeneralState = E_BlockState::INVINCIBLEBYEXTERNAL;
}

void BlockBase::SetUninvinsibleByExternal() {
    if (_enumGeneralState == E_BlockState::INVINCIBLEBYEXTERNAL) SetStableState();
}

void BlockBase::SetUnholdBySkill() {
    if (_enumGeneralState == E_BlockState::HOLDINGBYSKILL) SetStableState();
}

void BlockBase::SetReadyToDispose() {
    _enumGeneralState = E_BlockState::READYTODISPOSE;
    StopAlphaScale();
}

void BlockBase::SetTerminate(bool iscollect) {
    // iscollect decides whether the board gets OnPop. The call has to come before LeaveCell, which
    // clears boardcell.
    if (boardcell && iscollect) boardcell->board()->OnPop(boardcell, this);
    // A layer left on a terminated block would keep it from ever being disposed.
    if (_layered) _layered->SetSoftTerminate();
    LeaveCell();
    // The block does not wait for a one-shot still running; with the flag set,
    // IsReadyToDisposeState would stay false.
    _bStateAnimationPlaying = false;
    SetReadyToDispose();
}

// Unlike SetTerminate, this plays the external pop animation and reports OnPop whenever the block
// has a cell.
void BlockBase::SetSoftTerminate() {
    if (_layered) _layered->SetSoftTerminate();
    PlayExternalPopAnimation();
    if (boardcell) {
        Board* board = boardcell->board();
        board->OnPop(boardcell, this);
        // The class of the property decides whether this counts as a special pop, not the block's
        // type value.
        if (dynamic_cast<const SpecialBlockPropertyBase*>(_property)) board->OnSpecialPop(boardcell, this);
    }
    LeaveCell();
    _bStateAnimationPlaying = false;
    SetReadyToDispose();
}

// ---- swap, fake swap, merge -----------------------------------------------------------------

void BlockBase::FollowEffect(rt::GameObject* effect) const {
    if (effect) effect->transform()->SetLocalPosition({_fx, _fy, 0});
}

void BlockBase::SetSwap(rt::GameObject* swapeffect, bool isfirst) {
    _goSwapEffect = swapeffect;
    if (swapeffect) {
        swapeffect->SetActive(true);
        FollowEffect(swapeffect);
    }
    // The first block of the pair leaves the normal row depth by 15 during the swap, so row depth
    // 30 becomes 15; SetSwapStateComplete restores it.
    if (isfirst && boardcell) z(RowZ(boardcell) - 15);
    SetMoveToMyBoardCellPosition(IngameSettings::SWAP_INITIAL_VELOCITY(), IngameSettings::DROP_ACCELERATION());
    SetSwapState();
}

void BlockBase::UpdateSwapState() {
    FollowEffect(_goSwapEffect.Get());
    // UpdateMe runs the moving state first, so arrival and the end of the swap fall in the same
    // update.
    if (_enumMovingState == E_BlockMovingState::IDLE) SetSwapStateComplete();
}

void BlockBase::SetSwapStateComplete() {
    if (rt::GameObject* effect = _goSwapEffect.Get()) effect->SetActive(false);
    if (boardcell) {
        if (!IsFurtherActionPrevented) boardcell->board()->onSwapComplete(boardcell);
        z(RowZ(boardcell));
    }
    SetStableState();
}

// The block keeps its cell and makes two trips: out to targetpoint, then home. Each trip ends in
// the idle moving state, and UpdateFakeSwapState tells them apart by where the block stands.
void BlockBase::SetFakeSwap(rt::Vec2 targetpoint, rt::GameObject* swapeffect, rt::GameObject* swapeffectback, bool isfirst) {
    _goSwapEffect = swapeffect;
    _goSwapEffectBack = swapeffectback;
    if (swapeffect) {
        swapeffect->SetActive(true);
        FollowEffect(swapeffect);
    }
    if (swapeffectback) {
        swapeffectback->SetActive(false);
        FollowEffect(swapeffectback);
    }
    if (isfirst && boardcell) z(RowZ(boardcell) - 15);
    SetCustomTargetMove(targetpoint, IngameSettings::SWAP_INITIAL_VELOCITY(), IngameSettings::DROP_ACCELERATION(), 0);
    SetFakeSwapState();
}

void BlockBase::UpdateFakeSwapState() {
    FollowEffect(_goSwapEffect.Get());
    FollowEffect(_goSwapEffectBack.Get());
    if (_enumMovingState != E_BlockMovingState::IDLE) return;
    // Exact equality works because Step sets each axis to its target on arrival. Standing on its
    // own cell means the way back is done.
    if (boardcell && _fx == boardcell->displayX && _fy == boardcell->displayY) {
        SetFakeSwapStateComplete();
        return;
    }
    if (rt::GameObject* effect = _goSwapEffect.Get()) effect->SetActive(false);
    // The first effect is forgotten so that it no longer follows the block; the second one takes
    // over for the way home.
    _goSwapEffect = {};
    if (rt::GameObject* back = _goSwapEffectBack.Get()) {
        back->SetActive(true);
        FollowEffect(back);
    }
    SetMoveToMyBoardCellPosition(IngameSettings::SWAP_INITIAL_VELOCITY(), IngameSettings::DROP_ACCELERATION());
}

void BlockBase::SetFakeSwapStateComplete() {
    if (rt::GameObject* effect = _goSwapEffect.Get()) effect->SetActive(false);
    if (rt::GameObject* back = _goSwapEffectBack.Get()) back->SetActive(false);
    if (boardcell) z(RowZ(boardcell));
    SetStableState();
}

// Takes a level without entering POPPING, so no pop timer or pop animation starts and the general
// state stays as it was. A layer takes the hit instead, and at health 0 the board still gets
// OnPop.
void BlockBase::SetPreProcessForMergingOrigin() {
    if (_enumGeneralState == E_BlockState::POPPING) return;
    if (_layered) {
        _layered->SetPop();
        return;
    }
    if (health < 1) return;
    --health;
    if (health <= 0) {
        _bSuspendMoving = true;
        if (boardcell) boardcell->board()->OnPop(boardcell, this);
    }
    if (_property->isPopAffectNear && boardcell) boardcell->board()->OnAffectNear(boardcell);
    _bStateAnimationPlaying = false;
}

void BlockBase::SetPreProcessForMerging() {
    if (_enumGeneralState == E_BlockState::POPPING) return;
    if (_layered) {
        _layered->SetPop();
        return;
    }
    if (health < 1) return;
    SetPoppingState();
    if (_property->isPopAffectNear && boardcell) boardcell->board()->OnAffectNear(boardcell);
}

void BlockBase::SetMerging(BoardCell* target) {
    SetPreProcessForMerging();
    // A layer that took the hit, or a block without health, leaves the state unchanged, and such a
    // block does not travel to the merge point.
    if (_enumGeneralState != E_BlockState::POPPING || type != E_Blocktype::NORMAL || !target) return;
    PlayMergeAnimation();
    SetCustomTargetMove({target->displayX, target->displayY}, IngameSettings::MERGE_VELOCITY(), 1, 0.1f);
    // MERGING replaces POPPING, so the pop timer no longer runs and arrival decides when the block
    // goes. Its level was already taken in SetPreProcessForMerging.
    SetMergingState();
}

void BlockBase::UpdateMergingState() {
    if (_enumMovingState == E_BlockMovingState::IDLE) SetMergingStateComplete();
}

// The target cell was only a point to fly to; the block has held its own cell all along and frees
// it here.
void BlockBase::SetMergingStateComplete() {
    LeaveCell();
    SetReadyToDispose();
}

// ---- pops -----------------------------------------------------------------------------------

void BlockBase::SetPop(bool affectnear, bool byskill) {
    // The order of the checks matters: a popping block ignores further hits, a layer takes the
    // whole hit, and only then does the block lose a level.
    if (_enumGeneralState == E_BlockState::POPPING) return;
    if (_layered) {
        _layered->SetPop();
        return;
    }
    if (health <= 0) return;
    SetPoppingState();
    // Neighbours are told after the block has entered POPPING, so a reaction that comes back to
    // this block ends at the first check.
    if (affectnear && boardcell && _property->isPopAffectNear) boardcell->board()->OnAffectNear(boardcell);
    if (byskill && _property->isPopAffectNear && boardcell) boardcell->board()->OnPoppedBySkill(boardcell);
    PlayExternalPopAnimation();
}

void BlockBase::SetPopByLineRemove(bool iscarpet) {
    // The flag is set only while SetPop runs, so board calls made from inside it can read the
    // value and a later pop does not inherit it.
    IsPopBySomthingCarpeted = iscarpet;
    SetPop(false, true);
    IsPopBySomthingCarpeted = false;
}

void BlockBase::SetPopByBomb(bool iscarpet) {
    IsPopBySomthingCarpeted = iscarpet;
    SetPop(false, false);
    IsPopBySomthingCarpeted = false;
}

// Differs from SetPopByBomb in passing byskill as true, so the board also gets OnPoppedBySkill if
// the property lets its pop affect neighbours.
void BlockBase::SetPopByBomb2(bool iscarpet) {
    IsPopBySomthingCarpeted = iscarpet;
    SetPop(false, true);
    IsPopBySomthingCarpeted = false;
}

void BlockBase::SetAffectedByNear() {
    if (_layered && _layered->IsAffectableByNear()) {
        _layered->SetPop();
        return;
    }
    // affectnear is false, so a pop caused by a neighbour does not spread to the next one.
    if (_property->isAffectableByNear) SetPop(false, false);
}

void BlockBase::SetAffectedByPoppedBySkill() {
    if (_layered && _layered->IsAffectableByNearPoppedBySkill()) {
        _layered->SetPop();
        return;
    }
    if (_property->isAffectableByNearPoppedBySkill) SetPop(false, false);
}

// ---- animations and sounds ------------------------------------------------------------------

bool BlockBase::PlaySkeleton(const std::string& name, bool loop) {
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    if (!skeleton) return false;
    // PlayIdleAnimation may have switched the component off for a static idle, and it has to run
    // again for the new animation to advance.
    skeleton->SetEnabled(true);
    // A visual without that animation plays nothing, so no one-shot is left waiting for its end.
    if (!skeleton->FindAnimation(name)) return false;
    return skeleton->SetAnimation(0, name, loop);
}

void BlockBase::PlayAnimatorOnce(const std::string& name) {
    if (rt::Animator* animator = _aniSkin.Get()) Brimlet::BrimletAnimationManager::PlayAnimator(animator, name);
}

void BlockBase::OnAnimationComplete() {
    // A looping animation can report completion as well. With no one-shot pending, such a report
    // is ignored and the idle is not restarted.
    if (!_bStateAnimationPlaying) return;
    _bStateAnimationPlaying = false;
    // Blocks that are popping or merging do not fall back to their idle pose when a one-shot ends.
    if (_enumGeneralState == E_BlockState::STABLE) PlayIdleAnimation();
}

void BlockBase::OnAnimationCompleteForSkeleton() { OnAnimationComplete(); }

void BlockBase::PlayIdleAnimation() {
    if (_bIsAnimationControlledBySkeleton) {
        PlaySkeleton(GetIdleAnimationForSkeleton(), true);
        if (_property->isStaticIdle) {
            if (rt::SkeletonAnimation* skeleton = _skeletonSkin.Get()) {
                // One fixed step puts the skeleton into its idle pose and draws it; after that it
                // is switched off and needs no further updates.
                skeleton->UpdateAndDraw(GameEngineConfig::SKELETON_FIXED_STEP);
                skeleton->SetEnabled(false);
            }
        }
        return;
    }
    if (rt::Animator* animator = _aniSkin.Get()) Brimlet::BrimletAnimationManager::PlayAnimatorLoop(animator, GetIdleAnimationName());
    _bStateAnimationPlaying = false;
}

void BlockBase::PlayMakeAnimation() {
    if (_bIsAnimationControlledBySkeleton) {
        // The flag is set only if the animation really started, since disposal would otherwise
        // wait for a completion that never comes.
        if (PlaySkeleton(GetMakeAnimationNameFroSkeleton(), false)) _bStateAnimationPlaying = true;
        return;
    }
    if (!_aniSkin) return;
    PlayAnimatorOnce(GetMakeAnimationName());
    _bStateAnimationPlaying = true;
}

void BlockBase::PlayPopAnimation() {
    if (_bIsAnimationControlledBySkeleton) {
        if (!_skeletonSkin) return;
        if (PlaySkeleton(GetPopAnimationNameFroSkeleton(), false)) {
            _bStateAnimationPlaying = true;
        } else {
            // A skeleton without a pop animation is hidden at once, and the cleared flag lets
            // disposal go ahead without waiting.
            visible(false);
            _bStateAnimationPlaying = false;
        }
        return;
    }
    if (!_aniSkin || GetPopAnimationName().empty()) return;
    PlayAnimatorOnce(GetPopAnimationName());
    _bStateAnimationPlaying = true;
}

void BlockBase::PlayBounceAnimation() {
    if (type != E_Blocktype::NORMAL && type != E_Blocktype::BRINGDOWN) return;
    // A one-shot already running is not interrupted by the bounce.
    if (_bStateAnimationPlaying) return;
    if (_bIsAnimationControlledBySkeleton) {
        if (_layered) _layered->PlayBounceAnimation();
        if (PlaySkeleton(_property->animation_bounce, false)) _bStateAnimationPlaying = true;
        return;
    }
    if (!_aniSkin) return;
    PlayAnimatorOnce(_property->animation_bounce);
    _bStateAnimationPlaying = true;
}

void BlockBase::PlayMergeAnimation() {
    if (_bIsAnimationControlledBySkeleton) {
        PlaySkeleton(GetMergeAnimationForSkeleton(), false);
        // SetPoppingState may have set the flag for the pop animation that this one replaces.
        // Clearing it lets the block be disposed of as soon as it arrives.
        _bStateAnimationPlaying = false;
        return;
    }
    if (rt::Animator* animator = _aniSkin.Get()) {
        Brimlet::BrimletAnimationManager::PlayAnimatorLoop(animator, GetMergeAnimationName());
        _bStateAnimationPlaying = true;
    }
}

void BlockBase::PlayHintAnimation() {
    if (_bIsAnimationControlledBySkeleton)
        PlaySkeleton(GetHintAnimationNameFroSkeleton(), true);
    else if (rt::Animator* animator = _aniSkin.Get())
        Brimlet::BrimletAnimationManager::PlayAnimatorLoop(animator, GetHintAnimationName());
    // A hint loop has no end to wait for, so it must not hold back disposal or count as a pending
    // one-shot.
    _bStateAnimationPlaying = false;
}

void BlockBase::PlayCountdownAnimaiton() {
    if (_bIsAnimationControlledBySkeleton)
        PlaySkeleton(GetCountdownAnimationNameForSkeleton(), true);
    else
        PlayAnimatorOnce(GetCountdownAnimationName());
    // With the flag cleared, the end of a countdown animation does not send the block back to
    // idle.
    _bStateAnimationPlaying = false;
}

void BlockBase::PlayMakeSound() {
    if (_property->SFX_MAKE != E_SoundType::NONE) GameSoundManager::Instance().PlaySFX(_property->SFX_MAKE, 0);
}

void BlockBase::PlayPopSound() {
    if (_property->SFX_POP != E_SoundType::NONE) GameSoundManager::Instance().PlaySFX(_property->SFX_POP, 0);
}
