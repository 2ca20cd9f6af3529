// Whether any swap of two neighbouring cells would line up three or close a square, asked of the
// whole board at once: a bit mask per colour, one bit per cell, so that a board with no move is
// told in a few hundred operations instead of a walk of every pair.
#pragma once

#include <array>
#include <cstddef>

#include "puzzle/engine/GameEngineConfig.h"

class SwapMatchMask {
public:
    static constexpr int kColumns = GameEngineConfig::MAX_BOARD_COLUMN;
    static constexpr int kRows = GameEngineConfig::MAX_BOARD_ROW;
    /// Colours are told apart from 0 up to this; a board with another is left to the walk.
    static constexpr int kColourLimit = 16;

    static bool Fits(int colCount, int rowCount) { return colCount <= kColumns && rowCount <= kRows; }

    using Bits = unsigned __int128;

    /// A cell's bit, for a cell inside a board that Fits. The next cell of a row is the bit one up.
    static Bits CellBit(int col, int row) { return Bits{1} << (col + row * kStride); }
    /// From the last cell of a row to the first of the next.
    static Bits NextRow(Bits lastOfRow, int colCount) { return lastOfRow << (kStride - colCount + 1); }

    /// A cell whose block the player may move: its swaps with every target next to it are tried.
    void AddMover(Bits cell) { _movers |= cell; }
    /// A cell a block may be swapped into: empty, or holding a block the player may move.
    void AddTarget(Bits cell) { _targets |= cell; }
    /// The matchable colour of the cell's block. False for a colour outside the masks.
    bool AddColour(Bits cell, int colour) {
        if (colour < 0 || colour >= kColourLimit) return false;
        _colours[static_cast<std::size_t>(colour)] |= cell;
        _present |= 1u << colour;
        return true;
    }
    /// True when a tried swap makes a match at either of its cells, as the board would find it
    /// with the two blocks exchanged.
    bool AnySwapMakesMatch() const;

private:
    // Two empty bits after each row keep a shift by one or two columns from reaching the next row.
    static constexpr int kStride = kColumns + 2;
    static_assert(kStride * kRows <= 128, "the board must fit one mask");

    static bool CanMatch(Bits colour, Bits across, Bits down);

    Bits _movers = 0;
    Bits _targets = 0;
    std::array<Bits, kColourLimit> _colours{};
    unsigned _present = 0;
};
