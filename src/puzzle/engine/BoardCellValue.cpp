// The values of the cells and the target queries that rank cells by them.
#include <vector>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardCellCalculator.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/HintSettingValues.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "runtime/Random.h"

namespace {

/// A uniform pick among the candidates, or none.
BoardCell* PickOne(const std::vector<BoardCell*>& candidates) {
    // The upper bound passed is the size itself, so the index stays in the list only because Range
    // leaves that bound out.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(rt::Random::Range(0, static_cast<int>(candidates.size())))];
}

/// Keeps the cells of the highest value offered; values below the floor never count.
class BestCells {
public:
    explicit BestCells(int floor) : _floor(floor) {}
    void Offer(BoardCell* cell, int value) {
        // The emptiness test lets the first value in even when it is below the initial _best of 0,
        // as a negative value above a floor of -100 is. Offers of 3, 7, 5 and 7 leave the two
        // cells worth 7, between which Pick chooses at random.
        if (value < _floor || (!_cells.empty() && value < _best)) return;
        if (_cells.empty() || value > _best) {
            _cells.clear();
            _best = value;
        }
        _cells.push_back(cell);
    }
    BoardCell* Pick() const { return PickOne(_cells); }

private:
    int _floor;
    int _best = 0;
    std::vector<BoardCell*> _cells;
};

/// A chain walk never visits more cells than the board has.
constexpr int kMaxChain = GameEngineConfig::MAX_BOARD_COLUMN * GameEngineConfig::MAX_BOARD_ROW;

}  // namespace

// ---- a cell's value -------------------------------------------------------------------------

void BoardCell::UpdateCellValue() {
    // Assigns rather than adds, so repeated updates do not pile up. The goal bonus is given while
    // CheckCompleteBlock is false for the block's kind and colour, and a hidden gold bar can add a
    // second one.
    _cellValue = BoardCellCalculator::CalcBlockScore(block) + BoardCellCalculator::CalcTileScore(tile);
    if (block && !GameState::Instance()->CheckCompleteBlock(block->type, block->color)) _cellValue += HintSettingValues::GOAL_BLOCK;
    _cellValue += CheckGoal_HiddenObject();
}

// Besides returning the sum it stores it in _totalValue, which GetTotalValueOfTotal reads from the
// neighbours. The cell values must be up to date before the call.
int BoardCell::GetTotalValueOf3x3() {
    int sum = _cellValue;
    for (const auto* near : {&listNearBoardCell, &listDiagnalBoardCell})
        for (const BoardCell* other : *near)
            if (other->isUsing) sum += other->_cellValue;
    _totalValue = sum;
    return sum;
}

// Starts from the cell's own value and adds the neighbours' stored 3x3 sums, so close cells count
// several times. If each cell is worth 1 and no edge is near, every 3x3 sum is 9 and the result is
// 1 + 8 * 9 = 73.
int BoardCell::GetTotalValueOfTotal() const {
    int sum = _cellValue;
    for (const auto* near : {&listNearBoardCell, &listDiagnalBoardCell})
        for (const BoardCell* other : *near)
            if (other->isUsing) sum += other->_totalValue;
    return sum;
}

int BoardCell::CheckGoal_HiddenObject() const {
    // The gold bar counts only while its tile still has a layer.
    return goldBar && tile && tile->IsLayered() ? HintSettingValues::GOAL_BLOCK : 0;
}

bool BoardCell::IsBoomerangTargetable() const {
    // Each pending target uses up one health: a block with 2 health accepts two boomerangs and
    // refuses a third. A BRINGDOWN block does not have to be poppable.
    return block && block->health > _targetingCount && (block->type == E_Blocktype::BRINGDOWN || block->IsPoppableState());
}

bool BoardCell::SetBoomerangTarget() {
    // The count must be given back through ReleaseTargeting, or the block goes on looking partly
    // spent to IsBoomerangTargetable.
    ++_targetingCount;
    return true;
}

void BoardCell::ReleaseTargeting() { --_targetingCount; }

// ---- all values and the targets -------------------------------------------------------------

void BoardUtil::UpdateAllCellValue(Board& board) {
    std::vector<BoardCell*> bringdowns;
    for (const auto& cell : board.GetListBoardCells()) {
        if (!cell->isUsing) continue;
        cell->UpdateCellValue();
        cell->ClearAdditionalValue();
        if (cell->block && cell->block->type == E_Blocktype::BRINGDOWN) bringdowns.push_back(cell.get());
    }
    // The bonuses wait until every used cell has been recalculated; given inside the loop, they
    // could be wiped when a cell further on has its values reset.
    for (BoardCell* cell : bringdowns) AddValuesToBringDownBlockBottomCells(cell);
}

void BoardUtil::AddValuesToBringDownBlockBottomCells(BoardCell* cell) {
    BoardCell* below = cell ? cell->dropToRouteVertices.topPrioirtyRouteVertex : nullptr;
    // The walk follows the straight route down and ends at the destination, which still gets its
    // share. The guard ends it even if the routes form a loop.
    for (int guard = 0; below && guard < kMaxChain; ++guard) {
        // Only cells holding some other block gain the bonus; empty cells and other bring-downs
        // add 0. A cell below two bring-downs gains it once from each.
        const bool plain = below->block && below->block->type != E_Blocktype::BRINGDOWN;
        below->AddCellValue(plain ? HintSettingValues::BlockTypeScore_BRINGDOWN_BOTTOM : 0);
        if (below->isBringdownDestination) break;
        below = below->dropToRouteVertices.topPrioirtyRouteVertex;
    }
}

BoardCell* BoardUtil::GetBoomerangTarget(Board& board, BoardCell* formerCell, bool) {
    UpdateAllCellValue(board);
    // The low floor keeps cells with slightly negative values in play. The chosen cell is not
    // reserved here; that is left to SetBoomerangTarget.
    BestCells best(-100);
    for (const auto& cell : board.GetListBoardCells())
        if (cell->isUsing && cell.get() != formerCell && cell->IsBoomerangTargetable()) best.Offer(cell.get(), cell->CellValue());
    return best.Pick();
}

BoardCell* BoardUtil::GetBoomerangTargetByLine(Board& board, E_Blocktype type, bool) {
    UpdateAllCellValue(board);
    // Any kind other than VERTICAL is treated as a row.
    return board.GetBestLine(type == E_Blocktype::VERTICAL);
}

BoardCell* BoardUtil::GetBoomerangTargetForBomb(Board& board, E_Blocktype, bool) {
    UpdateAllCellValue(board);
    return board.GetBestCellForBomb2();
}

bool BoardUtil::IsBringDownBottomBlock(BoardCell* cell) {
    // The search starts above the cell, so a bring-down on the cell itself does not count.
    BoardCell* above = cell ? cell->dropFromRouteVertices.topPrioirtyRouteVertex : nullptr;
    for (int guard = 0; above && guard < kMaxChain; ++guard) {
        if (above->block && above->block->type == E_Blocktype::BRINGDOWN) return true;
        above = above->dropFromRouteVertices.topPrioirtyRouteVertex;
    }
    return false;
}

BoardCell* BoardUtil::DoubleCheckOwned(BoardCell* cell) { return cell && !cell->isTemporaryOwned() ? cell : nullptr; }

BoardCell* Board::GetBestLine(bool isCol) const {
    const int lines = isCol ? colCount : rowCount;
    const int length = isCol ? rowCount : colCount;
    // Hides the direction: `line` is the column and `k` the row for columns, and the other way
    // round for rows.
    auto at = [&](int line, int k) { return isCol ? getBoardCellByPos(line, k) : getBoardCellByPos(k, line); };
    int bestSum = -9999;
    std::vector<int> bestLines;
    for (int line = 0; line < lines; ++line) {
        int sum = 0;
        for (int k = 0; k < length; ++k) sum += at(line, k)->CellValue();
        if (sum < bestSum) continue;
        if (sum > bestSum) bestLines.clear();
        bestSum = sum;
        bestLines.push_back(line);
    }
    if (bestLines.empty()) return nullptr;
    const int line = bestLines[static_cast<std::size_t>(rt::Random::Range(0, static_cast<int>(bestLines.size())))];
    BoardCell* bestCell = nullptr;
    int bestValue = -1;
    // Cells off the playing area add their kept values to the line's sum but are never a target.
    for (int k = 0; k < length; ++k) {
        BoardCell* cell = at(line, k);
        // The first of equal cells wins. As bestValue starts at -1, a line whose used cells are
        // all below 0 gives null.
        if (cell->isUsing && cell->CellValue() > bestValue) {
            bestValue = cell->CellValue();
            bestCell = cell;
        }
    }
    return bestCell;
}

BoardCell* Board::GetBestCellByValue(const std::vector<int>& cells) const {
    BoardCell* bestCell = nullptr;
    for (int index : cells) {
        // Indices off the board are skipped, and ties keep the cell listed first.
        if (index < 0 || index >= static_cast<int>(_listBoardCells.size())) continue;
        BoardCell* cell = _listBoardCells[static_cast<std::size_t>(index)].get();
        if (cell->isUsing && (!bestCell || cell->CellValue() > bestCell->CellValue())) bestCell = cell;
    }
    return bestCell;
}

BoardCell* Board::GetBestCellForBomb() const {
    // Areas with a sum below 0 are never picked, so the result can be null although used cells
    // exist.
    BestCells best(0);
    for (const auto& cell : _listBoardCells)
        if (cell->isUsing) best.Offer(cell.get(), cell->GetTotalValueOf3x3());
    return best.Pick();
}

BoardCell* Board::GetBestCellForBomb2() const {
    // This pass refreshes _totalValue on every used cell before the second pass reads it from
    // neighbours. In a single loop, sums would mix new totals with old ones.
    for (const auto& cell : _listBoardCells)
        if (cell->isUsing) cell->GetTotalValueOf3x3();
    BestCells best(0);
    for (const auto& cell : _listBoardCells)
        if (cell->isUsing) best.Offer(cell.get(), cell->GetTotalValueOfTotal());
    return best.Pick();
}
