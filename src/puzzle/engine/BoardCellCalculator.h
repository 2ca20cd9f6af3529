// The value of a cell's contents, by which the boomerang, line and bomb targets are ranked.
#pragma once

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/HintModule.h"

class BlockBase;
class BoardCell;
class TileBase;

class BoardCellCalculator {
public:
    /// The kind score plus the layer score; the empty score without a block.
    static int CalcBlockScore(const BlockBase* block);
    /// By the tile layer's kind; 0 without a tile or a layer.
    static int CalcTileScore(const TileBase* tile);
    static int GetBlockTypeScore(E_Blocktype type, int health);
    static int GetBlockLayerTypeScore(E_BlockLayeredType type);
    static int GetTileLayerTypeScore(E_TileLayeredType type, bool isAlreadyCovered);
    /// The block and tile scores of the orthogonal, then the diagonal neighbours.
    static int CalcBlockScoreWithNeighbour(const BoardCell* cell);
    static int CalcBlockMatchScoreInOrder(E_MATCHTYPE type);
};
