// The whole board at once: which cells a match search would find in a matchable set (a run of
// three or more, or a two-by-two square, of one colour). Works on one bit mask per colour and
// row instead of searching from every cell, so the engine and the tests can ask it each step.
#pragma once

#include <array>
#include <cstdint>

#include "puzzle/engine/GameEngineConfig.h"

class Board;

class MatchScan {
public:
    /// Bit `col` of entry `row` is set when the cell's block belongs to a match.
    using Mask = std::array<std::uint16_t, GameEngineConfig::MAX_BOARD_ROW>;

    static Mask MatchedCells(const Board& board);
    static bool HasMatch(const Board& board);
};
