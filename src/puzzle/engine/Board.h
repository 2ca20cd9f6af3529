// The puzzle board of one level: the fixed 12 × 9 grid of cells built from the level's board
// string, the queues of cells whose blocks finished a swap or a fall or that became empty, and
// the reports of its pieces. Created, built, stepped and destroyed by the engine.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameLevelData.h"
#include "runtime/Event.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

namespace rt {
class Transform;
}

class AbstractGameBoardObject;
class BlockBase;
class BoardCell;
class TileBase;
class TileLayeredBase;
class BlockLayeredBase;
class BeltSystem;
class GeneratorSystem;
class GoldBarMission;

class Board {
public:
    Board();
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    /// The board container (its parent is scaled) and the touch layer the colliders go under.
    /// Either may be none (a board without a scene, as in tests).
    void SetContainers(rt::Transform* boardContainer, rt::Transform* touchLayer);
    void SetMapData(const GameLevelData& leveldata) { _leveldata = leveldata; }
    const GameLevelData& leveldata() const { return _leveldata; }
    const std::vector<std::unique_ptr<BoardCell>>& GetListBoardCells() const { return _listBoardCells; }

    /// Builds the board from the level record. A board string that the level checks refuse is
    /// logged and gives an empty board (no used cell).
    void Init();
    void Destroy();

    BoardCell* getBoardCellByPos(int col, int row) const;
    BoardCell* getBoardCellByPixel(float x, float y) const;

    void UpdateMe(float delta);
    void onSwapComplete(BoardCell* cell) { _listSwapComplete.push_back(cell); }
    void onDropComplete(BoardCell* cell) { _listDropComplete.push_back(cell); }
    void onEmpty(BoardCell* cell) { _listEmpty.push_back(cell); }
    void SetTouchEnabled(bool enabled);
    void UpdateGoldbar(float delta);

    /// Refill or pull blocks into an emptied cell.
    void handleEmpty(BoardCell* cell);
    /// The blocks the generators have been asked for since the board was made.
    std::int64_t refills() const { return _refills; }
    /// The first falls of a level: rows 8 to 0, every block in a droppable state checks its fall.
    void CheckPreDrop();
    void initDroppingGrid();
    void InitDropGridDepth();
    void InitPresetData(const std::string& presetPart);
    /// Builds the belts and generators from the system string and the gold bars from the
    /// mission string; a string the level checks refuse is logged and builds nothing.
    void InitSystems();

    // The obstacle turn, asked by the engine between the player's moves.
    /// The jack-in-the-box trucks act; true when any did.
    bool RunObstacle();
    bool RunJackInTheBox();
    /// One bubble spreads unless a bubble popped since the last reset.
    bool RunPreUserTurnObstacles();
    bool RunBubble();
    void ResetObstacles() { isBubblePopped = false; }
    /// Pops every bonus bomb and big bonus bomb; true when there was one.
    bool CheckAndPopBonusBomb();

    // Reports of the pieces.
    void OnPop(BoardCell* cell, BlockBase* block);
    void OnAffectNear(BoardCell* cell);
    void OnPoppedBySkill(BoardCell* cell);
    void OnSpecialPop(BoardCell* cell, BlockBase* block);
    void OnBlockLayeredRemoved(BoardCell* cell, BlockLayeredBase* layer);
    void OnTileLayeredRemoved(BoardCell* cell, TileLayeredBase* layer);
    void OnMissionCollected(BoardCell* cell, AbstractGameBoardObject* data);

    // Queries of the skills, items, hints and the engine; lists keep the board's scan order.
    std::vector<TileBase*> GetTilesByType(E_Tiletype type) const;
    std::vector<TileBase*> GetTileLayeredByType(E_TileLayeredType type) const;
    std::vector<BlockBase*> GetBlocksByType(E_Blocktype type) const;
    std::vector<BlockBase*> GetBlocksByColor(int color) const;
    std::vector<BlockBase*> GetNormalBlocksMatchable() const;
    std::vector<BlockBase*> GetNormalBlocksWithNoObstacle() const;
    std::vector<BlockBase*> GetSpecialBlocks() const;
    std::vector<BlockBase*> GetNumerousColoredNormalBlocks() const;
    BoardCell* GetBestLine(bool isCol) const;
    BoardCell* GetBestCellByValue(const std::vector<int>& cells) const;
    BoardCell* GetBestCellForBomb() const;
    BoardCell* GetBestCellForBomb2() const;

    rt::Transform* touchLayer() const;
    const std::vector<BoardCell*>& swapQueue() const { return _listSwapComplete; }
    const std::vector<BoardCell*>& dropQueue() const { return _listDropComplete; }
    const std::vector<BoardCell*>& emptyQueue() const { return _listEmpty; }

    /// The centring of the used area, set by the placement step; the board container stands at
    /// these plus the fixed offsets of the board within the scene.
    static inline float BOARD_POSITION_OFFSET_X = 0;
    static inline float BOARD_POSITION_OFFSET_Y = 0;
    static constexpr float GAMEBOARD_POSITION_OFFSET_X = 60;
    static constexpr float GAMEBOARD_POSITION_OFFSET_Y = 0;

    int colCount = GameEngineConfig::MAX_BOARD_COLUMN;
    int rowCount = GameEngineConfig::MAX_BOARD_ROW;
    std::array<std::array<int, GameEngineConfig::MAX_BOARD_ROW>, GameEngineConfig::MAX_BOARD_COLUMN> _listColCells{};
    std::array<std::array<int, GameEngineConfig::MAX_BOARD_COLUMN>, GameEngineConfig::MAX_BOARD_ROW> _listRowCells{};
    bool isBubblePopped = false;
    bool isReverseGravity = false;
    /// The belt, generator and gold-bar systems; none when the level has none.
    std::unique_ptr<BeltSystem> _sysBelt;
    std::unique_ptr<GeneratorSystem> _sysGenerator;
    std::unique_ptr<GoldBarMission> _missionGoldBar;

private:
    void constructDroppingGrid(BoardCell* cell);
    void ConstructDropGridDepth(BoardCell* cell, int depth);
    void Place(int mincol, int maxcol, int minrow, int maxrow);

    GameLevelData _leveldata;
    std::vector<std::unique_ptr<BoardCell>> _listBoardCells;
    std::vector<BoardCell*> _listSwapComplete;
    std::vector<BoardCell*> _listDropComplete;
    std::vector<BoardCell*> _listEmpty;
    std::int64_t _refills = 0;
    std::vector<rt::EventToken> _missionTokens;
    rt::Handle<rt::Transform> _boardContainer;
    rt::Handle<rt::Transform> _touchLayer;
};
