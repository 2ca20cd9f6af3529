// A layer fastened onto a block (ice, slime, spring jail): it takes the hits aimed at its block,
// one level per hit, and forbids the block some of its abilities while it holds.
#pragma once

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/pieces/AbstractGameBoardObject.h"
#include "puzzle/pieces/BoardObjectProperties.h"

class BlockBase;

enum class E_BlockLayeredState { STABLE = 0, POPPING = 1, READYTODISPOSE = 2, INVINCIBLE = 3 };

class AbstractBlockLayeredObject : public AbstractGameBoardObject {
public:
    float CalculateZOrder(float value) const override;

    const BlockLayeredPropertyBase* _property = nullptr;
    E_BlockLayeredType type = E_BlockLayeredType::NONE;
    BlockBase* block = nullptr;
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

    /// One hit: a level off, unless a pop is already running.
    virtual void SetPop();
    /// Comes off its block without a pop.
    virtual void SetSoftTerminate();

    E_BlockLayeredState GetState() const { return _enumGeneralState; }
    bool IsStableState() const { return _enumGeneralState == E_BlockLayeredState::STABLE; }
    bool IsReadyToDisposeState() const {
        return _enumGeneralState == E_BlockLayeredState::READYTODISPOSE && !_bStateAnimationPlaying;
    }
    bool IsPreventDrop() const { return _property->isPreventDrop; }
    bool IsPreventSwap() const { return _property->isPreventSwap; }
    bool IsPreventMatch() const { return _property->isPreventMatch; }
    bool IsAffectableByNear() const { return _property->isAffectableByNear; }
    bool IsAffectableByNearPoppedBySkill() const { return _property->isAffectableByNearPoppedBySkill; }
    bool IsSingleHammerAble() const { return _property->isSingleHammerable; }
    bool IsStateAnimationPlaying() const { return _bStateAnimationPlaying; }

protected:
    void SetPoppingStateComplete();

    E_BlockLayeredState _enumGeneralState = E_BlockLayeredState::STABLE;
    float _fStateTimer = 0;
    bool _bStateAnimationPlaying = false;
    bool _bDestroyed = false;
};

class SpringJailBlockLayered : public BlockLayeredBase {
public:
    SpringJailBlockLayered();
};

class SlimeBlockLayered : public BlockLayeredBase {
public:
    SlimeBlockLayered();
};

class IceBlockLayered : public BlockLayeredBase {
public:
    IceBlockLayered();
};
