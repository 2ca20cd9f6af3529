// The floor of a used cell: a normal tile on which blocks rest, or a pipe that carries falling
// pieces through. A normal tile may carry one tile layer, the arrow of a bring-down destination
// and a glow.
#pragma once

#include <memory>
#include <string>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/pieces/AbstractGameBoardObject.h"
#include "puzzle/pieces/BoardObjectProperties.h"

class TileLayeredBase;

enum class E_TileState { STABLE = 0, READYTODISPOSE = 1, WAITFOREXTERNALSIGNAL = 2 };

class AbstractTileObject : public AbstractGameBoardObject {
public:
    float CalculateZOrder(float value) const override;

    const TilePropertyBase* _property = nullptr;
    E_Tiletype type = E_Tiletype::NONE;
};

class TileBase : public AbstractTileObject {
public:
    void x(float value) override;
    float x() const override { return _fx; }
    void y(float value) override;
    float y() const override { return _fy; }
    void z(float value) override;
    float z() const override { return _fz; }
    void Destroy() override;
    /// The tile's entry parameters are read by its cell.
    void SetParam(const GameBoardObjectParameter*) override {}
    void SetSkin() override;
    std::string GetSkinName() const override { return _property->skinnamebase; }
    /// Tiles are not stepped.
    void UpdateMe(float) override {}
    virtual void AssignBoardCell(BoardCell* cell);

    void DetachFromBoardCell();
    void AttachTileLayered(TileLayeredBase* layer);
    void DetachTileLayered();
    TileLayeredBase* layered() const { return _layered; }

    bool IsLayered() const { return _layered != nullptr; }
    bool IsCarpeted() const;
    bool IsSingleHammerAble() const;
    bool IsCrossHammerAble() const { return true; }
    bool IsStableState() const;
    bool IsReadyToDisposeState() const { return _enumGeneralState == E_TileState::READYTODISPOSE; }

    void SetPop();
    void SetPopByHammer() { SetPop(); }
    void SetPopByLineRemove() { SetPop(); }
    void SetPopByBomb() { SetPop(); }
    /// Lays carpet on a bare tile.
    void SetCarpet();
    void SetAsBringDownDestination(int dir);
    void PlayGlow();
    void Lock() { _enumGeneralState = E_TileState::WAITFOREXTERNALSIGNAL; }
    void Release() { _enumGeneralState = E_TileState::STABLE; }

    /// The one-shot floor or pipe animation the tile shows.
    const std::string& shownAnimation() const { return _strShownAnimation; }

protected:
    /// Plays the animation and freezes the pose when the record has a static idle.
    void ShowStill(const std::string& name, bool loop);
    void ReleaseArrow();

    E_TileState _enumGeneralState = E_TileState::STABLE;
    float _fStateTimer = 0;
    std::shared_ptr<Brimlet::PoolItemContainer> _picTileGlow;
    rt::Handle<rt::GameObject> _goTileGlow;
    rt::Handle<rt::SkeletonAnimation> _skeletonTileGlow;
    rt::EventToken _glowToken;
    bool _bGlowPlaying = false;
    int _intGlowPlayingCount = 0;
    TileLayeredBase* _layered = nullptr;  ///< owned by the object factory; destroyed with the tile
    std::shared_ptr<Brimlet::PoolItemContainer> _poolItemForBringdownIndicator;
    rt::Handle<rt::GameObject> _goBringdownIndicator;
    std::string _strShownAnimation;
    bool _bDestroyed = false;
};

class NormalTile : public TileBase {
public:
    NormalTile();
    /// The checkered floor: "BGTILE1" where column + row is even, "BGTILE2" where it is odd.
    void AssignBoardCell(BoardCell* cell) override;
};

class PipeTile : public TileBase {
public:
    PipeTile();
    void Destroy() override;
    void SetSkin() override;
    void SetSkinDirection(const std::string& direction);
    /// Joins the pipes before and after it with the same direction.
    void SetJoint();

    std::string _strDirection;
    int _vec2DirectionX = 0;
    int _vec2DirectionY = 0;
};
