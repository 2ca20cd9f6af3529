/*
 * Searches by backtracking for the highest-scoring packing of one colour's cells into fixed
 * shapes, in two passes over a flat grid. ExamineArea builds the grid from the board and runs Pass
 * twice. Pass resets the best-so-far members and starts the recursive Search, which tries shapes
 * with Fits, writes and erases them with Mark, and copies each improvement into those members. A
 * cell's index is column + row × _w, so _w and _h must be set before Pass runs.
 */
#include "puzzle/skills/ColorBombUtil.h"

#include <string>

#include "foundation/Debug.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"

const std::vector<ColorBombUtil::Shape>& ColorBombUtil::FirstPassShapes() {
    // Search writes an entry's position + 1 into the grid, so reordering the entries changes what
    // the grid and the patterns mean. Every shape holds {0, 0}, its pivot.
    static const std::vector<Shape> shapes = {
        {{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, -2}}, 1},
        {{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, 1},
        {{{0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, -2}, {0, 1}, {0, 2}}, 1},
        {{{0, 0}, {-1, 0}, {-2, 0}, {0, -1}, {0, -2}, {0, 1}, {0, 2}}, 1},
    };
    return shapes;
}

const std::vector<ColorBombUtil::Shape>& ColorBombUtil::SecondPassShapes() {
    static const std::vector<Shape> shapes = {
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, SCORE_FOUR_BY_ONE},
        {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, SCORE_FOUR_BY_ONE},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, SCORE_FIVE_BY_ONE},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, SCORE_TWO_BY_TWO},
        {{{0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, -2}}, SCORE_THREE_BY_THREE},
        {{{0, 0}, {-1, 0}, {-2, 0}, {0, -1}, {0, -2}}, SCORE_THREE_BY_THREE},
        {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, SCORE_THREE_BY_THREE},
        {{{0, 0}, {-1, 0}, {-2, 0}, {0, 1}, {0, 2}}, SCORE_THREE_BY_THREE},
        {{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, -2}}, SCORE_THREE_BY_THREE},
        {{{0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, 1}}, SCORE_THREE_BY_THREE},
        {{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, 2}}, SCORE_THREE_BY_THREE},
        {{{0, 0}, {-1, 0}, {-2, 0}, {0, 1}, {0, -1}}, SCORE_THREE_BY_THREE},
    };
    return shapes;
}

int ColorBombUtil::ExamineArea(const Board& board, const BoardCell* pivot, int colCount, int rowCount, int color) {
    _validPatterns = {};
    if (!pivot || colCount <= 0 || rowCount <= 0) return 0;
    _w = colCount;
    _h = rowCount;
    std::vector<int> grid(static_cast<std::size_t>(_w * _h), -1);
    for (int r = 0; r < _h; ++r)
        for (int c = 0; c < _w; ++c) {
            const BoardCell* cell = board.getBoardCellByPos(pivot->Col() + c, pivot->Row() + r);
            if (cell && cell->block && cell->block->color == color) grid[static_cast<std::size_t>(c + r * _w)] = 0;
        }
    Pass(grid, FirstPassShapes());
    // What the big shapes took stays taken for the second pass.
    std::vector<int> second = _bestGrid;
    for (int& entry : second)
        if (entry > 0) entry = -1;
    Pass(second, SecondPassShapes());
    return _bestScore;
}

void ColorBombUtil::Pass(std::vector<int> grid, const std::vector<Shape>& shapes) {
    _shapes = &shapes;
    _placed.clear();
    // If no shape fits, this copy of the input stays the answer, with score 0.
    _bestGrid = grid;
    _bestScore = 0;
    _bestCount = 0;
    _steps = 0;
    Search(grid, 0, 0, 0);
    if (_steps >= kSearchBudget) Brimlet::Debug::LogWarning("ColorBombUtil: the area is too large to search whole");
}

bool ColorBombUtil::Fits(const std::vector<int>& grid, int index, const Shape& shape) const {
    const int col = index % _w;
    const int row = index / _w;
    for (const auto& [dc, dr] : shape.cells) {
        const int c = col + dc;
        const int r = row + dr;
        // The column is checked on its own because a flat index would wrap: with _w = 5, column 5
        // of row 2 is index 15, which is column 0 of row 3.
        if (c < 0 || r < 0 || c >= _w || r >= _h || grid[static_cast<std::size_t>(c + r * _w)] != 0) return false;
    }
    return true;
}

void ColorBombUtil::Mark(std::vector<int>& grid, int index, const Shape& shape, int value) const {
    const int col = index % _w;
    const int row = index / _w;
    for (const auto& [dc, dr] : shape.cells) grid[static_cast<std::size_t>(col + dc + (row + dr) * _w)] = value;
}

void ColorBombUtil::Search(std::vector<int>& grid, int from, int score, int count) {
    if (++_steps > kSearchBudget) return;
    // Only a strictly higher score replaces the best, so of equal packings the first found stays.
    // In a 5 × 1 area of free cells, shape 0 of the second pass scores 1 first, then shape 2
    // scores 5 and leaves 3 in all five entries.
    if (score > _bestScore) {
        _bestScore = score;
        _bestCount = count;
        _bestGrid = grid;
        _validPatterns = {};
        for (std::size_t i = 0; i < _placed.size() && i < _validPatterns.size(); ++i)
            _validPatterns[i] = {_placed[i].first, _placed[i].second, false};
        Brimlet::Debug::Log("패턴 완료 score = " + std::to_string(score) + " count = " + std::to_string(count));
    }
    const int size = _w * _h;
    for (int index = from; index < size; ++index) {
        if (grid[static_cast<std::size_t>(index)] != 0) continue;
        for (std::size_t s = 0; s < _shapes->size(); ++s) {
            const Shape& shape = (*_shapes)[s];
            if (!Fits(grid, index, shape)) continue;
            Mark(grid, index, shape, static_cast<int>(s) + 1);
            _placed.emplace_back(index, static_cast<int>(s));
            // Going on from index + 1 keeps the pivots in rising order, so one set of placements
            // is not tried again in another order.
            Search(grid, index + 1, score + shape.score, count + 1);
            _placed.pop_back();
            // Fits accepted only free cells, so writing 0 restores the grid exactly for the next
            // shape.
            Mark(grid, index, shape, 0);
        }
    }
}
