// A debug console's examiner of how well one colour's pieces in a rectangle of the board pack
// into the special-piece shapes: an exhaustive search that logs every packing better than the
// best so far. Nothing on the board changes.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "foundation/SingletonForGameObject.h"

class Board;
class BoardCell;

class ColorBombUtil : public Brimlet::SingletonForGameObject<ColorBombUtil> {
public:
    static constexpr int SCORE_FOUR_BY_ONE = 1;
    static constexpr int SCORE_FIVE_BY_ONE = 5;
    static constexpr int SCORE_TWO_BY_TWO = 1;
    static constexpr int SCORE_THREE_BY_THREE = 1;
    /// The most search steps one pass takes; a larger area is searched only that far.
    static constexpr long kSearchBudget = 2000000;

    /// A shape: its cells as (column, row) offsets from its pivot, and what it scores.
    struct Shape {
        std::vector<std::pair<int, int>> cells;
        int score = 1;
    };
    /// One placement of the best packing: where the pivot is, which shape, and whether taken.
    struct STRUCT_VALIDPATTERN {
        int pivot = 0;
        int shape = 0;
        bool expired = false;
    };

    /// Packs the colour's pieces of the colCount × rowCount rectangle whose lower-left cell is
    /// the pivot: first the seven-cell shapes, then, on what they leave, the smaller ones.
    /// Answers the best score of the second pass.
    int ExamineArea(const Board& board, const BoardCell* pivot, int colCount, int rowCount, int color);

    /// The grid of the last pass's best packing: −1 unavailable, 0 free, n taken by shape n − 1.
    const std::vector<int>& bestGrid() const { return _bestGrid; }
    int bestCount() const { return _bestCount; }
    const std::array<STRUCT_VALIDPATTERN, 100>& validPatterns() const { return _validPatterns; }

    static const std::vector<Shape>& FirstPassShapes();
    static const std::vector<Shape>& SecondPassShapes();

private:
    void Search(std::vector<int>& grid, int from, int score, int count);
    bool Fits(const std::vector<int>& grid, int index, const Shape& shape) const;
    void Mark(std::vector<int>& grid, int index, const Shape& shape, int value) const;
    void Pass(std::vector<int> grid, const std::vector<Shape>& shapes);

    int _w = 0;
    int _h = 0;
    const std::vector<Shape>* _shapes = nullptr;
    std::vector<std::pair<int, int>> _placed;
    std::vector<int> _bestGrid;
    int _bestScore = 0;
    int _bestCount = 0;
    long _steps = 0;
    std::array<STRUCT_VALIDPATTERN, 100> _validPatterns{};
};
