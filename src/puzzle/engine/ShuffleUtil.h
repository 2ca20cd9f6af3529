// The board shuffle that the engine runs when no move is left.
#pragma once

class Board;

class ShuffleUtil {
public:
    /// Rearranges the shufflable blocks so that a move exists; false when no arrangement is
    /// found, the board then as it was. This form finds none: the engine searches for a move
    /// again and, finding none, ends the level.
    static bool Shuffle(Board& board);
};
