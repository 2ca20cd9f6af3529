// The block: the piece that falls along the drop routes, bounces, swaps, slides into a merge,
// is held by skills, pops and is disposed. Two small state machines advance once per fixed
// step: the general state and the moving state. Every kind of block derives from it.
#pragma once

#include <string>

#include "foundation/AnimCallback.h"
#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/pieces/AbstractGameBoardObject.h"
#include "puzzle/pieces/BoardObjectProperties.h"

class BlockLayeredBase;

enum class E_BlockState {
    STABLE = 0,
    POPPING = 1,
    READYTODISPOSE = 2,
    SWAP = 3,
    MERGING = 4,
    INVINCIBLE = 5,
    ROLLING = 6,
    RESERVED = 7,
    FAKESWAP = 8,
    HOLDINGBYSKILL = 9,
    INVINCIBLEBYEXTERNAL = 10,
    OBSTACLEACTION = 11,
    CUSTOMSTATE = 12,
};

enum class E_BlockMovingState { IDLE = 0, DROPPING = 1, BOUNCING = 2, CUSTOMTARGET = 3 };

/// The kind's record, type, hits and board-entry values of a block.
class AbstractBlockObject : public AbstractGameBoardObject {
public:
    const BlockPropertyBase* _property = nullptr;
    E_Blocktype type = E_Blocktype::NONE;
    int health = 1;
    int color = 0;
    int direction = 0;
    int distance = 0;
};

class BlockBase : public AbstractBlockObject {
public:
    BlockBase() = default;
    ~BlockBase() override;

    void visible(bool value) override;
    bool visible() const override { return _bVisible; }
    void x(float value) override;
    float x() const override { return _fx; }
    void y(float value) override;
    float y() const override { return _fy; }
    void z(float value) override;
    float z() const override { return _fz; }

    void Destroy() override;
    void SetParam(const GameBoardObjectParameter* param) override;
    void SetSkin() override;
    std::string GetSkinName() const override;
    /// Fade-in, then the moving state, then the general state; the first two wait while the
    /// board is frozen.
    void UpdateMe(float delta) override;
    /// The same, with the board's frozen state as the board manager read it once for the step.
    void UpdateMe(float delta, bool boardFrozen);
    /// A bubble spreading or a combination's delay holds the pieces where they are.
    static bool IsBoardFrozen();

    virtual void RefreshSkin() {}
    virtual void SetAdditionalData() {}
    virtual void SetDropMStateComplete();
    virtual void SetCustomTargetMStateComplete();
    virtual void UpdateGeneralState(float delta);
    virtual void SetObstacelActionStateComplete();
    virtual void UpdateObstacelActionState(float delta);
    virtual void SetPoppingState();
    virtual void SetPoppingStateComplete();
    virtual void SetSwapStateComplete();
    virtual bool IsKnockBackable() const { return true; }
    virtual void SetInvinsibleByExternal();
    virtual void SetUninvinsibleByExternal();
    virtual void SetSuspendMoving(bool value) { _bSuspendMoving = value; }
    virtual void SetSoftTerminate();
    virtual void SetTerminate(bool iscollect);
    virtual void SetHoldBySkill() { SetHoldingBySkillState(); }
    virtual void SetUnholdBySkill();
    virtual void SetInvincible(float timer) { SetInvincibleState(timer); }
    // Pop entries, one per cause; see the common pop.
    virtual void SetPop(bool affectnear, bool byskill);
    virtual void SetPopByLineRemove(bool iscarpet);
    virtual void SetPopByBomb(bool iscarpet);
    virtual void SetPopByBomb2(bool iscarpet);
    virtual void SetPopByFinale() { SetPop(false, false); }
    virtual void SetPopByMarble() { SetPop(false, true); }
    virtual void SetPopByRainbow() { SetPop(true, true); }
    virtual void SetPopBySkill() { SetPop(false, true); }
    virtual void SetPopByUser() { SetPop(false, false); }
    virtual void SetPopByHammer() { SetPop(false, false); }
    virtual void SetPopByCombine() { SetPop(false, true); }
    virtual void SetPopByETC() { SetPop(false, false); }
    virtual void SetPopByEngine() {}
    virtual void SetAffectedByNear();
    virtual void SetReadyToDispose();
    virtual void SetDropTo(BoardCell* target);
    virtual void OnAnimationComplete();
    virtual void StopAnimation() { _bStateAnimationPlaying = false; }
    virtual void OnAnimationCompleteForSkeleton();
    virtual void PlayMergeAnimation();
    virtual std::string GetMergeAnimationName() const { return "SPECIALMATCH"; }
    virtual std::string GetMergeAnimationForSkeleton() const { return "SPECIALMATCH"; }
    virtual void PlayIdleAnimation();
    virtual std::string GetIdleAnimationName() const { return _property->animation_idle; }
    virtual std::string GetIdleAnimationForSkeleton() const { return _property->animation_prefix + _property->animation_idle; }
    virtual void PlayBounceAnimation();
    virtual void PlayPopAnimation();
    virtual std::string GetPopAnimationName() const { return _property->animation_pop; }
    virtual std::string GetPopAnimationNameFroSkeleton() const { return _property->animation_prefix + _property->animation_pop; }
    virtual void PlayMakeAnimation();
    virtual std::string GetMakeAnimationName() const { return _property->animation_make; }
    virtual std::string GetMakeAnimationNameFroSkeleton() const { return _property->animation_prefix + _property->animation_make; }
    virtual void PlayHintAnimation();
    virtual std::string GetHintAnimationName() const { return _property->animation_hint; }
    virtual std::string GetHintAnimationNameFroSkeleton() const { return _property->animation_prefix + _property->animation_hint; }
    virtual void PlayCountdownAnimaiton();
    virtual std::string GetCountdownAnimationName() const { return _property->animation_countdown; }
    virtual std::string GetCountdownAnimationNameForSkeleton() const {
        return _property->animation_prefix + _property->animation_countdown;
    }
    virtual void PlayExternalPopAnimation() {}
    virtual void PlayMakeSound();
    virtual void PlayPopSound();
    virtual void PlayBounceSound() {}

    E_BlockState GetState() const { return _enumGeneralState; }
    E_BlockMovingState GetMovingState() const { return _enumMovingState; }
    float movingSpeed() const { return _fMovingSpeed; }
    BlockLayeredBase* layered() const { return _layered; }
    bool IsStateAnimationPlaying() const { return _bStateAnimationPlaying; }

    // Placement; callers change the cell's side too.
    void AssignBoardCell(BoardCell* cell);
    void DetachFromBoardCell();
    // Layers: the block owns the layer it carries.
    void AttachBlockLayered(BlockLayeredBase* layer);
    void DetachBlockLayered();
    /// Lets go of the layer without a report or a fall, for a skill that moves it to another block.
    BlockLayeredBase* ReleaseBlockLayered();

    bool IsDroppable() const;
    bool IsDroppableState() const;
    bool IsSwappable() const;
    // Inline for a block without a layer, the common case: the hint module reads every cell.
    bool IsSwappableState() const {
        return _layered ? IsSwappableStateLayered() : _property->isSwappable && _enumGeneralState == E_BlockState::STABLE &&
                                                          _enumMovingState == E_BlockMovingState::IDLE;
    }
    bool IsStableState() const;
    bool IsMatchable() const;
    bool IsMatchableState() const {
        return _layered ? IsMatchableStateLayered()
                        : _property->isMatchable && countTargeted == 0 && _enumGeneralState == E_BlockState::STABLE &&
                              (_enumMovingState == E_BlockMovingState::IDLE || _enumMovingState == E_BlockMovingState::BOUNCING);
    }
    bool IsKnockBackableState() const;
    bool IsPoppable() const;
    bool IsPoppableState() const;
    bool IsPoppingState() const { return _enumGeneralState == E_BlockState::POPPING; }
    bool IsReadyToDisposeState() const;
    bool IsShufflable() const;
    bool IsRainbowAble() const;
    bool IsSwapForced() const { return _property->isSwapForced; }
    bool IsSingleHammerAble() const;
    bool IsCrossHammerAble() const { return true; }
    bool IsPreventCarpet() const;
    bool IsPopAffactTile() const { return _property->isPopAffectNear; }
    bool IsJackInTheBoxable() const { return _property->isJackInTheBoxable; }
    bool IsObstacle() const;
    bool IsCollectEffectNeeded() const { return _property->IsCollectEffect; }
    bool IsLayered() const { return _layered != nullptr; }
    void HintOn() {}
    void HintOff() {}

    // Motion starters; positions are board space.
    void CheckDrop();
    void SetNewBlock(float speed);
    void SetSwap(rt::GameObject* swapeffect, bool isfirst);
    void SetFakeSwap(rt::Vec2 targetpoint, rt::GameObject* swapeffect, rt::GameObject* swapeffectback, bool isfirst);
    void SetCustomTargetMove(rt::Vec2 targetpoint, float initialspeed, float acceleration, float delay);
    void SetMoveToMyBoardCellPosition(float initialspeed, float acceleration);
    void SetPreProcessForMergingOrigin();
    void SetMerging(BoardCell* target);
    void PlayAlphaScale(float initalpha, float initscale, bool recordstartposition);
    void StopAlphaScale();
    void SetKnockBack(rt::Vec2 vector, float power);
    void SetMovingVector(float tx, float ty);

    // State setters.
    void SetStableState();
    void SetSwapState() { _enumGeneralState = E_BlockState::SWAP; }
    void SetMergingState() { _enumGeneralState = E_BlockState::MERGING; }
    void SetInvincibleState(float timer);
    void SetFakeSwapState() { _enumGeneralState = E_BlockState::FAKESWAP; }
    void SetHoldingBySkillState() { _enumGeneralState = E_BlockState::HOLDINGBYSKILL; }
    void SetObstacelActionState() { _enumGeneralState = E_BlockState::OBSTACLEACTION; }
    void SetInvincibleStateComplete();
    void SetAffectedByPoppedBySkill();

    int countTargeted = 0;
    bool IsPopBySomthingCarpeted = false;
    bool IsFurtherActionPrevented = false;
    bool checkOnce = false;

protected:
    friend class BlockLayeredBase;

    // The state tests of a block under a layer, which has its say.
    bool IsSwappableStateLayered() const;
    bool IsMatchableStateLayered() const;

    void SetDropMState();
    void SetBounceMState();
    void SetBounceMStateComplete();
    void SetIdleMState();
    void SetCustomTargetMState();
    void UpdateMstate(float delta);
    void UpdateDroppingMState(float delta);
    void UpdateBouncingMState(float delta);
    void UpdateCustomTargetMState(float delta);
    void UpdateAlphaScale(float delta);
    void UpdatePoppingState(float delta);
    void UpdateInvincibleState(float delta);
    void UpdateSwapState();
    void UpdateFakeSwapState();
    void UpdateMergingState();
    void SetMergingStateComplete();
    void SetFakeSwapStateComplete();
    void SetPreProcessForMerging();
    /// Moves by one step towards (tx, ty); true once both axes have arrived (and snapped).
    bool Step(float delta, float acceleration, bool diagonal, float tx, float ty);
    /// Leaves the cell, reports it empty and forgets it.
    virtual void LeaveCell();
    BoardCell* NextDropCell() const;
    /// Plays a one-shot or looping animation; false when nothing could be played.
    bool PlaySkeleton(const std::string& name, bool loop);
    void PlayAnimatorOnce(const std::string& name);
    void FollowEffect(rt::GameObject* effect) const;
    /// Gives the visual back as Destroy does, keeping the layer.
    void ReleaseVisual();

    E_BlockState _enumGeneralState = E_BlockState::STABLE;
    float _fStateTimer = 0;
    bool _bSuspendMoving = false;
    E_BlockMovingState _enumMovingState = E_BlockMovingState::IDLE;
    rt::Vec2 _v2MovingVector;
    float _fMovingSpeed = 0;
    rt::Vec2 _v2CustomTargetPosition;
    float _fCustomAcceleration = 0;
    float _fCustomDelay = 0;
    bool _bStateAnimationPlaying = false;
    bool _bPlayingAlphaScale = false;
    bool _bPlayingAlpha = false;
    bool _bPlayingScale = false;
    rt::Vec2 _v2PlayingAlphaOriginPos;
    BlockLayeredBase* _layered = nullptr;
    rt::Handle<rt::GameObject> _goSwapEffect;
    rt::Handle<rt::GameObject> _goSwapEffectBack;
    Brimlet::AnimCallback _animatorCallback;
};
