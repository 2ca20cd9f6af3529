// The matchable colour of every block by cell, read once from the board: whether a cell is in a
// line of three or a square is then asked of the grid, as BoardUtil::MakesMatch would answer it.
// A border of two cells of no colour around the board spares the tests their bounds checks.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <utility>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/pieces/BlockBase.h"

class ColourGrid {
public:
    static constexpr int kNone = INT_MIN;

    explicit ColourGrid(const Board& board) {
        _colour.fill(kNone);
        for (const auto& owned : board.GetListBoardCells()) Update(*owned);
    }

    /// The cell's colour read again, after its block changed.
    void Update(const BoardCell& cell) {
        const BlockBase* block = cell.block;
        _colour[Index(cell.Col(), cell.Row())] = cell.isUsing && block && block->IsMatchableState() ? block->color : kNone;
    }

    bool MatchAt(const BoardCell& cell) const { return MatchAt(Index(cell.Col(), cell.Row())); }

    /// Whether exchanging the two cells' blocks makes a match at either; the cells by column and row.
    bool SwapMakesMatch(int colA, int rowA, int colB, int rowB) {
        const std::size_t first = Index(colA, rowA), second = Index(colB, rowB);
        std::swap(_colour[first], _colour[second]);
        const bool found = MatchAt(first) || MatchAt(second);
        std::swap(_colour[first], _colour[second]);
        return found;
    }

private:
    static constexpr int kBorder = 2;
    static constexpr std::ptrdiff_t kWidth = GameEngineConfig::MAX_BOARD_COLUMN + 2 * kBorder;

    static std::size_t Index(int col, int row) { return static_cast<std::size_t>((col + kBorder) + (row + kBorder) * kWidth); }

    bool MatchAt(std::size_t at) const {
        const int* here = _colour.data() + at;
        const int colour = *here;
        if (colour == kNone) return false;
        const auto same = [&](std::ptrdiff_t offset) { return here[offset] == colour; };
        const auto run = [&](std::ptrdiff_t step) { return same(step) ? (same(2 * step) ? 2 : 1) : 0; };
        if (run(-1) + run(1) >= 2 || run(-kWidth) + run(kWidth) >= 2) return true;
        for (std::ptrdiff_t side : {-1, 1}) {
            if (!same(side)) continue;
            for (std::ptrdiff_t vertical : {kWidth, -kWidth})
                if (same(vertical) && same(side + vertical)) return true;
        }
        return false;
    }

    std::array<int, (GameEngineConfig::MAX_BOARD_COLUMN + 2 * kBorder) * (GameEngineConfig::MAX_BOARD_ROW + 2 * kBorder)> _colour{};
};
