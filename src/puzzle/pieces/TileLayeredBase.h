// A layer on a normal tile: grass, worn away by pops and hiding gold bars, or carpet, which
// cannot be removed and counts towards the carpet target.
#pragma once

#include <string>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/pieces/AbstractGameBoardObject.h"
#include "puzzle/pieces/BoardObjectProperties.h"

// Holds the level, state and animation names of a layer lying on a tile. A hit takes it from
// STABLE to POPPING, and UpdateMe leads it back to STABLE or on to READYTODISPOSE. Kinds of layer
// differ by their property record and by the virtual name getters, while the flow stays in the
// base.
class TileBase;

enum class E_TileLayeredState { STABLE = 0, POPPING = 1, READYTODISPOSE = 2 };

class AbstractTileLayeredObject : public AbstractGameBoardObject {
public:
    float CalculateZOrder(float value) const override;

    // Set by the constructor of each kind. The getters read it without a null test, so a new kind
    // has to set it as well.
    const TileLayeredPropertyBase* _property = nullptr;
    E_TileLayeredType type = E_TileLayeredType::NONE;
    // Back pointer to the tile that carries the layer; null before attaching and after removal.
    TileBase* tile = nullptr;
    // Levels left; one is taken by each pop.
    int health = 1;
    int color = 0;
    int direction = 0;
    int distance = 0;
};

class TileLayeredBase : public AbstractTileLayeredObject {
public:
    void Destroy() override;
    void SetParam(const GameBoardObjectParameter* param) override;
    void SetSkin() override;
    std::string GetSkinName() const override { return _property->skinnamebase; }
    /// The pop timer.
    void UpdateMe(float delta) override;

    virtual void SetStableState();
    virtual void SetPoppingState();
    virtual std::string GetIdleAnimationForSkeleton() const { return _property->animation_prefix + _property->animation_idle; }
    virtual std::string GetPopAnimationName() const { return _property->animation_pop; }
    // The name SetPoppingState plays. Grass does not override it, so its pop animation is the same
    // at each level.
    virtual std::string GetPopAnimationNameFroSkeleton() const { return _property->animation_prefix + _property->animation_pop; }
    virtual std::string GetIdleAnimationName() const { return _property->animation_idle; }
    virtual void PlayIdleAnimation();
    virtual void PlayMakeAnimation();
    void PlayMakeSound();
    void PlayPopSound();

    // The first tile stays: a layer must be detached before it can be given another one.
    void AssignTile(TileBase* t) {
        if (!tile) tile = t;
    }
    void DetachFromTile() { tile = nullptr; }
    void SetPop();
    E_TileLayeredState GetState() const { return _enumGeneralState; }
    bool IsStableState() const { return _enumGeneralState == E_TileLayeredState::STABLE; }
    bool IsReadyToDisposeState() const {
        // The pop animation may outlast the pop timer; the layer is held back until the animation
        // has ended too.
        return _enumGeneralState == E_TileLayeredState::READYTODISPOSE && !_bStateAnimationPlaying;
    }
    bool IsPoppable() const { return _property->isPoppable; }
    bool IsPoppableState() const { return IsPoppable() && IsStableState(); }
    bool IsSingleHammerAble() const { return _property->isSingleHammerable; }
    /// The last animation started on the layer's skeleton.
    const std::string& shownAnimation() const { return _strShownAnimation; }

protected:
    void SetPoppingStateComplete();
    bool PlaySkeletonOnce(const std::string& name);

    E_TileLayeredState _enumGeneralState = E_TileLayeredState::STABLE;
    float _fStateTimer = 0;
    // True while a make or pop animation runs; the skeleton's completed handler clears it.
    bool _bStateAnimationPlaying = false;
    bool _bDestroyed = false;
    std::string _strShownAnimation;
};

class GrassTileLayered : public TileLayeredBase {
public:
    GrassTileLayered();
    /// A pop also leaves the hidden-tile effect.
    void SetPoppingState() override;
    std::string GetPopAnimationName() const override;
    std::string GetIdleAnimationName() const override;
    /// The idle shows the level left: "HIDDENTILE" "IDLE" "_" health.
    std::string GetIdleAnimationForSkeleton() const override;
};

class CarpetTileLayered : public TileLayeredBase {
public:
    CarpetTileLayered();
};
