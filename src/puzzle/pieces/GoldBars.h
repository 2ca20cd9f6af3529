// A group of gold bars of one size, from one group string of the mission data.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "puzzle/pieces/GoldBar.h"

class Board;

class GoldBars {
public:
    /// Reads "pivots:sizeX:sizeY" (pivots "col.row" joined by ",", rows counted from the top)
    /// and builds one bar per pivot on the board.
    void SetData(Board* board, std::string_view text);
    /// The number of its bars not released.
    int UnclearedCount() const;
    /// sizeX × sizeY.
    int GetSize() const { return _intSizeX * _intSizeY; }
    /// Shakes the first bar that is not released and, unless `bIgnoreCover`, not covered;
    /// whether one shook.
    bool PlayRandomShake(bool bIgnoreCover);
    void Destroy();

    const std::vector<std::unique_ptr<GoldBar>>& bars() const { return _listGoldBars; }

private:
    Board* _board = nullptr;
    int _intSizeX = 0;
    int _intSizeY = 0;
    std::vector<std::unique_ptr<GoldBar>> _listGoldBars;
};
