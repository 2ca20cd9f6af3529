// One of the 108 cells of the board: its place, whether it is part of the playing area, its
// tile and block, its drop direction and routes, its neighbours, its collider and its events.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/engine/BoardCellData.h"
#include "puzzle/engine/BoardCellRouteVertices.h"
#include "runtime/Event.h"
#include "runtime/Math.h"

namespace Brimlet {
class PoolItemContainer;
}

class AbstractGameBoardObject;
class Board;
class BlockBase;
class BoardCellCollider;
class Generator;
class GoldBar;
class TileBase;

enum class E_BoardCellEvent { TILELAYERED_REMOVED = 0, MISSION_COLLECTED = 1, JACKINTHEBOX_REMOVED = 2 };

/// Listeners receive the cell and the object the event is about.
using BoardCellEvent = rt::Event<class BoardCell*, AbstractGameBoardObject*>;

/// A drop direction as a (column, row) step.
struct BoardCellStep {
    int x = 0;
    int y = 0;
};

class BoardCell {
public:
    BoardCell(Board* board, int col, int row);
    virtual ~BoardCell();
    BoardCell(const BoardCell&) = delete;
    BoardCell& operator=(const BoardCell&) = delete;

    virtual int Col() const { return _col; }
    virtual void Col(int value) { _col = value; }
    virtual int Row() const { return _row; }
    virtual void Row(int value) { _row = value; }

    /// Builds the cell from its board-string entry: tile, tile layer, block, block layer, collider.
    void Init(std::string_view entry);
    /// The blocks this generator cell produces first, "O" skipped; replaces an earlier list.
    void InitPresetData(const std::vector<std::string_view>& entries);
    /// Releases the entry, destroys the block, then the tile and the collider, and returns the
    /// outline pieces to the scene pools.
    void Destroy();

    void AttachBlock(BlockBase* block);
    /// AttachBlock without setting the block's depth, for a placement that may be taken back;
    /// the placement kept is given its depth by UpdateBlockDepth. False when the cell is taken.
    bool AttachBlockOnTrial(BlockBase* block);
    void UpdateBlockDepth();
    void DetachBlock();
    void ResetPosition();
    void SetOwned() { ++_intTemporaryOwnedCount; }
    void SetDeOwned() { --_intTemporaryOwnedCount; }
    bool isTemporaryOwned() const { return _intTemporaryOwnedCount > 0; }

    bool IsTileOccupiable() const;
    bool IsUserSwappable() const;
    bool IsMatchable() const;
    bool IsPoppable() const;
    bool IsBlockShufflable() const;
    bool IsEmpty() const { return block == nullptr; }
    bool IsActivatableByDoubleClick() const;
    bool IsCarpetable() const;
    bool IsCarpetSourceable() const;
    bool IsBubbleable() const;
    bool IsJackInTheBoxable() const;
    bool IsSingleHammerAble() const;
    bool IsCrossHammerAble() const;
    int GetBlockHealth() const;

    rt::EventToken AddEventListner(E_BoardCellEvent type, BoardCellEvent::Handler listener);
    void RemoveEventListener(E_BoardCellEvent type, rt::EventToken token);
    void DispatchEvent(E_BoardCellEvent type, AbstractGameBoardObject* data);

    /// The world position of the collider; (0, 0, 0) without one.
    rt::Vec3 GetWorldPosition() const;
    void SetTouchEnabled(bool enabled);
    void ChangePosition(int col, int row, bool refresh);
    void RefreshPosition();
    void ClearPositionalRelatedProperties();
    void ClearDroppingGrid();
    void InitDynamicData();
    void recordPreviousBlockSpeed(float speed) { _fPreviousBlockSpeed = speed; }
    void ClearAdditionalValue() { _additionalCellValue = 0; }
    void AddCellValue(int value) { _additionalCellValue = value; }
    // Values that the target queries rank cells by.
    void UpdateCellValue();
    int CellValue() const { return _cellValue + _additionalCellValue; }
    int GetTotalValueOf3x3();
    int GetTotalValueOfTotal() const;
    int CheckGoal_HiddenObject() const;
    bool IsBoomerangTargetable() const;
    bool SetBoomerangTarget();
    void ReleaseTargeting();
    /// Draws the outline pieces of the playing area around the cell.
    void DrawOutlines();
    /// Creates the next block of a generator cell, one cell upstream.
    void setNewBlock();

    Board* board() const { return _board; }
    const std::vector<std::shared_ptr<Brimlet::PoolItemContainer>>& outlines() const { return _outlines; }

    std::optional<BoardCellData> initialBoardCellData;
    float displayX = 0;
    float displayY = 0;
    bool isUsing = true;
    TileBase* tile = nullptr;    ///< owned by the object factory
    BlockBase* block = nullptr;  ///< owned by the object factory
    bool isGenerator = false;
    Generator* generator = nullptr;  ///< owned by the board's generator system
    std::vector<BoardCellData> _presetData;
    bool isBringdownDestination = false;
    std::string dropDirection = "S";
    BoardCellStep v2DropDirectionVector{0, -1};
    BoardCellRouteVertices dropToRouteVertices;
    BoardCellRouteVertices dropFromRouteVertices;
    std::vector<BoardCell*> listNearBoardCell;
    std::vector<BoardCell*> listDiagnalBoardCell;
    bool dropgridflag = false;
    bool checkingflag = false;
    float _fPreviousBlockSpeed = 0;
    int _intTemporaryOwnedCount = 0;
    int _cellValue = 0;
    int _additionalCellValue = 0;
    int _totalValue = 0;
    int _targetingCount = 0;
    int countTargeted = 0;
    GoldBar* goldBar = nullptr;  ///< owned by the board's gold-bar mission

private:
    void ComputeDisplayPosition();
    void AddOutline(bool corner, rt::Vec2 position, std::optional<float> rotation);

    Board* _board;
    int _col;
    int _row;
    std::unique_ptr<BoardCellCollider> _bccCollider;
    std::map<E_BoardCellEvent, std::unique_ptr<BoardCellEvent>> _bcEvents;
    std::vector<std::shared_ptr<Brimlet::PoolItemContainer>> _outlines;
};
