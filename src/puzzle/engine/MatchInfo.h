// One result of the match search around an origin cell: the row and column runs through it and
// the two-by-two squares that contain it.
#pragma once

#include <vector>

class BlockBase;
class BoardCell;

enum class E_MATCHTYPE {
    COMBINATION_DOUBLEWILD = 0,
    COMBINATION_WILD_BOMB = 1,
    COMBINATION_DOUBLEBOMB = 2,
    COMBINATION_WILD_NORMAL = 3,
    NORMAL_WILD = 4,
    NORMAL_BOMB = 5,
    NORMAL_LINE = 6,
    NROMAL_PLANE = 7,
    NORMAL = 8,
    SINGLE_SPECIAL = 9,
};

class MatchInfo {
public:
    bool isMatchableSet() const { return colMatch > 2 || rowMatch > 2 || !squareBucket.empty(); }
    /// Squares do not count.
    int getMatchBlockCount() const { return (colMatch >= 3 ? colMatch : 1) + (rowMatch >= 3 ? rowMatch - 1 : 0); }
    /// Column, row, then square cells; the origin is not included.
    std::vector<BoardCell*> getMatchingBoardCells() const;
    std::vector<BlockBase*> getMatchingBlocks() const;
    bool isMatchBaordCell(const BoardCell* cell) const;
    E_MATCHTYPE GetMatchResultType() const;
    /// Moves the origin to the first matching cell whose block carries no layer, the old origin
    /// joining that cell's list; false (nothing changed) when there is none.
    bool TrySwitchOrigin();
    /// Sets IsCarpet when the origin or a counted matching cell is a carpet source.
    void PreCheckCarpet();

    BoardCell* matchOrigin = nullptr;
    int rowMatch = 1;
    std::vector<BoardCell*> rowBucket;
    int colMatch = 1;
    std::vector<BoardCell*> colBucket;
    std::vector<BoardCell*> squareBucket;
    bool IsCarpet = false;
};
