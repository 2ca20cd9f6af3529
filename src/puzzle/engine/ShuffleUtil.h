// The board shuffle that the engine runs when no move is left: the shufflable blocks are lifted
// and put back on the same cells in an arrangement without a ready match and with a move, built
// from fixed three-block patterns or, failing those, from match shapes found by trial.
#pragma once

#include <array>
#include <optional>
#include <vector>

class Board;
class BlockBase;
class BlockCountInfo;
class BoardCell;
class ColourGrid;

/// A match shape found by trial: the pivot completes it, a target is a place for the mover.
struct PossibleMatchInfo {
    BoardCell* pivot = nullptr;
    int color = 0;
    std::vector<BoardCell*> fixedmatches;
    std::vector<BoardCell*> targets;
};

class ShuffleUtil {
public:
    using Groups = std::vector<std::vector<BlockBase*>>;
    /// A pattern's four cells at a pivot, in the pattern's order.
    using Slot = std::array<BoardCell*, 4>;
    /// The 16 patterns as (column, row) offsets from a pivot: the gap, the two cells of the line
    /// beside it, and the mover next to the gap.
    static const std::array<std::array<std::array<int, 2>, 4>, 16> THREE_MATCH_PATTERNS;
    /// Steps of the current fill; a fill fails after 999.
    static inline int recurrsioncount = 0;
    /// Placements each pass of the trial search may make. The search tries every colour on every
    /// cell and never ends on a full board otherwise; what it found by then is used.
    static constexpr int kHardSearchBudget = 2000;

    /// True when the board was rearranged (its blocks then slide to their new cells); false,
    /// with every block back on its cell as it was, when no arrangement was found.
    static bool Shuffle(Board* board);

    /// Used cells holding a shufflable block, column by column, each from row 0 up.
    static std::vector<BoardCell*> GetShuffleableBoardCells(const Board& board);
    static std::vector<BlockBase*> GetShuffleableBoardCellsWithBlock(const std::vector<BoardCell*>& cells);
    static BlockCountInfo GetBlockCountInfo(const std::vector<BlockBase*>& blocks);
    /// The pattern's four cells at the pivot when all exist and are used; else none.
    static std::optional<Slot> CheckThreeMatchPattern(const Board& board, const BoardCell* pivot, int pattern);
    static std::vector<Slot> GetThreeMatchingPatternSlot(const Board& board, const std::vector<BoardCell*>& cells);
    static bool TryPopulatePatternNoPreMatchAllowed(const Board& board, ColourGrid& grid, std::vector<Slot> slots,
                                                    std::vector<BoardCell*>& freeCells, Groups& groups);
    // The trials place blocks on the board and on the grid of colours that their match tests read.
    /// Fills the cells from `index` on with the groups' blocks, none making a match.
    static bool PopulateRemainBlocksNoMatchAllowed(ColourGrid& grid, std::vector<BoardCell*>& cells, Groups& groups,
                                                   std::size_t index);
    static std::vector<BoardCell*> GetHardShufflePatternableBoardcell(const Board& board,
                                                                      const std::vector<BoardCell*>& freeCells);
    static void SearchHardShufflePatterns(const Board& board, ColourGrid& grid, const std::vector<BoardCell*>& patternable, Groups& groups,
                                          std::ptrdiff_t index, bool forward, std::vector<PossibleMatchInfo>& candidates,
                                          int& budget);
    static bool TryPopulateHardShuffleNoPreMatchAllowed(const Board& board, ColourGrid& grid, std::vector<PossibleMatchInfo> candidates,
                                                        std::vector<BoardCell*>& freeCells, Groups& groups);
    /// The sound, then every block slides from where it was to its new cell in the same time.
    static void ShuffleDoneNormal(const std::vector<BlockBase*>& blocks);
};
