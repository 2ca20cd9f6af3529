// The board's lists of tiles and blocks by kind or colour, in scan order: rows 0 to 8 and, in
// each row, columns 0 to 11.
#include <vector>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/NormalBlock.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"

namespace {

// Shared filter for the block lists. The predicate sees only existing blocks on used cells, so it
// needs no null test. A block that several cells point to is listed once for each. The result is a
// separate list, so callers may reorder it, as RunBubble does when it shuffles.
template <class Keep>
std::vector<BlockBase*> Blocks(const Board& board, Keep keep) {
    std::vector<BlockBase*> out;
    for (const auto& cell : board.GetListBoardCells())
        if (cell->isUsing && cell->block && keep(*cell->block)) out.push_back(cell->block);
    return out;
}

template <class Keep>
std::vector<TileBase*> Tiles(const Board& board, Keep keep) {
    std::vector<TileBase*> out;
    for (const auto& cell : board.GetListBoardCells())
        if (cell->isUsing && cell->tile && keep(*cell->tile)) out.push_back(cell->tile);
    return out;
}

// Decided by the object's class, not by its `type` field.
bool IsPlain(const BlockBase& block) { return dynamic_cast<const NormalBlock*>(&block) != nullptr; }

}  // namespace

std::vector<TileBase*> Board::GetTilesByType(E_Tiletype type) const {
    return Tiles(*this, [type](const TileBase& tile) { return tile.type == type; });
}

std::vector<TileBase*> Board::GetTileLayeredByType(E_TileLayeredType type) const {
    // Returns the tiles that carry the layer, not the layers; the null test has to come before the
    // kind is read.
    return Tiles(*this, [type](const TileBase& tile) { return tile.layered() && tile.layered()->type == type; });
}

std::vector<BlockBase*> Board::GetBlocksByType(E_Blocktype type) const {
    return Blocks(*this, [type](const BlockBase& block) { return block.type == type; });
}

std::vector<BlockBase*> Board::GetBlocksByColor(int color) const {
    // Compares colour alone, so blocks of any kind with that colour value are included.
    return Blocks(*this, [color](const BlockBase& block) { return block.color == color; });
}

std::vector<BlockBase*> Board::GetNormalBlocksMatchable() const {
    // Rests on IsMatchable() alone; unlike the next list, it does not test for NormalBlock.
    return Blocks(*this, [](const BlockBase& block) { return block.IsMatchable(); });
}

std::vector<BlockBase*> Board::GetNormalBlocksWithNoObstacle() const {
    return Blocks(*this, [](const BlockBase& block) { return IsPlain(block) && !block.IsLayered(); });
}

std::vector<BlockBase*> Board::GetSpecialBlocks() const {
    return Blocks(*this, [](const BlockBase& block) { return dynamic_cast<const SpecialBlockBase*>(&block) != nullptr; });
}

std::vector<BlockBase*> Board::GetNumerousColoredNormalBlocks() const {
    // Colour groups in the order the colours are first met.
    std::vector<std::vector<BlockBase*>> groups;
    // A group is created with its first block, so front() always has an element to compare. New
    // colours go to the end, which keeps the groups in scan order of first appearance.
    for (BlockBase* block : Blocks(*this, IsPlain)) {
        auto it = groups.begin();
        while (it != groups.end() && it->front()->color != block->color) ++it;
        if (it == groups.end())
            groups.push_back({block});
        else
            it->push_back(block);
    }
    const std::vector<BlockBase*>* best = nullptr;
    // On a tie the later group wins because of `>=`. If colour 2 has 5 blocks, then colour 4 has 7
    // and colour 1 has 7, the blocks of colour 1 are returned.
    for (const auto& group : groups)
        if (!best || group.size() >= best->size()) best = &group;
    // Copied out because the groups end with this call; a board without plain blocks gives an
    // empty list.
    return best ? *best : std::vector<BlockBase*>{};
}
