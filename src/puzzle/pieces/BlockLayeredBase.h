// A layer fastened onto a block (ice, slime, spring jail): it takes the hits aimed at its block,
// one level per hit, and forbids the block some of its abilities while it holds.
#pragma once

#include <string>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/pieces/AbstractGameBoardObject.h"
#include "puzzle/pieces/BoardObjectProperties.h"

// Models a layer as a small state machine beside the block it covers. GameBoardManager creates it,
// calls SetParam and then SetSkin, steps it with UpdateMe, and once IsReadyToDisposeState is true
// calls Destroy and drops its ownership. Names, sounds and ability flags are read through the
// shared record in _property, while health, colour and the link to the block belong to the single
// layer. The spring jail, slime and ice kinds override name getters and play hooks and leave the
// state methods to the base.
class BlockBase;

// A layer in any state but STABLE makes GameBoardManager count the board as unsettled, so POPPING
// and INVINCIBLE both have to lead back to STABLE or on to READYTODISPOSE.
enum class E_BlockLayeredState { STABLE = 0, POPPING = 1, READYTODISPOSE = 2, INVINCIBLE = 3 };

class AbstractBlockLayeredObject : public AbstractGameBoardObject {
public:
    float CalculateZOrder(float value) const override;

    // Starts null, and the name getters and ability tests below dereference it unchecked, so it
    // must point at a record before one of them is called.
    const BlockLayeredPropertyBase* _property = nullptr;
    E_BlockLayeredType type = E_BlockLayeredType::NONE;
    // The covered block, or null while the layer is fastened to none. It is a plain pointer and
    // does not keep the block alive.
    BlockBase* block = nullptr;
    // Levels left. The kinds below put this number into their animation names, so the moment it
    // changes decides which clip a later name lookup finds.
    int health = 1;
    int color = 0;
    int direction = 0;
    int distance = 0;
};

class BlockLayeredBase : public AbstractBlockLayeredObject {
public:
    void Destroy() override;
    void SetParam(const GameBoardObjectParameter* param) override;
    void SetSkin() override;
    std::string GetSkinName() const override { return _property->skinnamebase; }
    /// The pop timer: a layer left without levels comes off its block.
    void UpdateMe(float delta) override;

    virtual void SetStableState();
    /// One hit: the pop animation named by the level before it, then a level off.
    virtual void SetPoppingState();
    virtual void UpdatePoppingState(float delta);
    virtual void OnAnimationCompleteForSkeleton();
    virtual void PlayPopAnimation();
    virtual void PlayPopAnimationForSkeleton();
    virtual std::string GetPopAnimationName() const { return _property->animation_pop; }
    // Skeleton clips carry the record's prefix in front of the plain name: a prefix of "A_" with
    // the default pop name gives "A_POP".
    virtual std::string GetPopAnimationNameFroSkeleton() const { return _property->animation_prefix + _property->animation_pop; }
    virtual void PlayIdleAnimation();
    virtual void PlayIdelAnimationForSkeleton();
    virtual std::string GetIdleAnimationName() const { return _property->animation_idle; }
    virtual std::string GetIdleAnimationNameFroSkeleton() const { return _property->animation_prefix + _property->animation_idle; }
    virtual void PlayBounceAnimation();
    virtual void PlayBounceAnimationForSkeleton();
    virtual std::string GetBounceAnimationName() const { return _property->animation_bounce; }
    virtual std::string GetBounceAnimationNameFroSkeleton() const {
        return _property->animation_prefix + _property->animation_bounce;
    }
    // Does nothing here; a kind with an extra pop visual overrides it, as the ice layer does.
    virtual void PlayExternalPopAnimation() {}
    virtual void PlayPopSound();

    /// One hit: a level off, unless a pop is already running.
    virtual void SetPop();
    /// Comes off its block without a pop.
    virtual void SetSoftTerminate();
    // The first block wins: while one is assigned, a second call is silently ignored, so moving a
    // layer takes DetachFromBlock first. This sets the layer's side of the link and leaves the
    // block's own reference to the caller.
    void AssignBlock(BlockBase* b) {
        if (!block) block = b;
    }
    // Clears the layer's side alone; the block is not told.
    void DetachFromBlock() { block = nullptr; }
    // Marks the layer without freeing it. The manager removes it at the end of an update in which
    // it finds the layer marked and its state animation finished.
    void SetReadyToDispose() { _enumGeneralState = E_BlockLayeredState::READYTODISPOSE; }
    void SetInvincibleState();
    void UpdateInvincibleState(float delta);
    void SetInvincibleStateComplete() { _enumGeneralState = E_BlockLayeredState::STABLE; }

    E_BlockLayeredState GetState() const { return _enumGeneralState; }
    bool IsStableState() const { return _enumGeneralState == E_BlockLayeredState::STABLE; }
    // Both conditions are needed: a layer marked while its animation still plays stays owned until
    // the flag drops, otherwise the manager would destroy it in the middle of the clip.
    bool IsReadyToDisposeState() const {
        return _enumGeneralState == E_BlockLayeredState::READYTODISPOSE && !_bStateAnimationPlaying;
    }
    // These answers come from the shared record, so they are the same for a kind at whatever
    // level; a layer at health 1 forbids as much as one at health 3.
    bool IsPreventDrop() const { return _property->isPreventDrop; }
    bool IsPreventSwap() const { return _property->isPreventSwap; }
    bool IsPreventMatch() const { return _property->isPreventMatch; }
    bool IsAffectableByNear() const { return _property->isAffectableByNear; }
    bool IsAffectableByNearPoppedBySkill() const { return _property->isAffectableByNearPoppedBySkill; }
    bool IsSingleHammerAble() const { return _property->isSingleHammerable; }
    bool IsObstacle() const { return _property->IsObstacle; }
    bool IsCollectEffectNeeded() const { return _property->IsCollectEffect; }
    /// The last animation started on the layer's skeleton.
    const std::string& shownAnimation() const { return _strShownAnimation; }
    bool IsStateAnimationPlaying() const { return _bStateAnimationPlaying; }

protected:
    void SetPoppingStateComplete();

    E_BlockLayeredState _enumGeneralState = E_BlockLayeredState::STABLE;
    float _fStateTimer = 0;
    // Holds back disposal while true, so whatever raises it must be sure that something will lower
    // it again; otherwise the layer stays in the manager's list and the board never settles.
    bool _bStateAnimationPlaying = false;
    bool _bDestroyed = false;
    std::string _strShownAnimation;
};

// Every kind shows its level in its pop and idle names: prefix + name + "_" + health.
class SpringJailBlockLayered : public BlockLayeredBase {
public:
    SpringJailBlockLayered();
    std::string GetSkinName() const override { return _property->skinnamebase; }
    void PlayPopAnimation() override;
    std::string GetPopAnimationName() const override;
    std::string GetPopAnimationNameFroSkeleton() const override;
    std::string GetIdleAnimationName() const override;
    std::string GetIdleAnimationNameFroSkeleton() const override;
    /// The rope effect carries the sound.
    void PlayPopSound() override {}
};

class SlimeBlockLayered : public BlockLayeredBase {
public:
    SlimeBlockLayered();
    std::string GetSkinName() const override { return _property->skinnamebase; }
    void PlayPopAnimation() override;
    std::string GetPopAnimationName() const override;
    std::string GetPopAnimationNameFroSkeleton() const override;
    std::string GetIdleAnimationName() const override;
    std::string GetIdleAnimationNameFroSkeleton() const override;
};

class IceBlockLayered : public BlockLayeredBase {
public:
    IceBlockLayered();
    std::string GetSkinName() const override { return _property->skinnamebase; }
    std::string GetPopAnimationName() const override;
    std::string GetPopAnimationNameFroSkeleton() const override;
    std::string GetIdleAnimationName() const override;
    std::string GetIdleAnimationNameFroSkeleton() const override;
    // Unlike the spring jail and the slime, the ice also supplies its own skeleton name for the
    // bounce.
    std::string GetBounceAnimationNameFroSkeleton() const override;
    void PlayExternalPopAnimation() override;
};
