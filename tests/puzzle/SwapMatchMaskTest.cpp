// The whole-board swap test against the pair-by-pair one it stands for: every swap of a mover
// with a target next to it, the two colours exchanged, a line of three or a square through
// either cell.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "puzzle/engine/SwapMatchMask.h"

namespace {

/// A board by rows: a digit is a movable block of that colour, a letter (a = 1) a block of that
/// colour that stays put, '.' an empty cell, '#' a cell no block can enter.
struct Grid {
    // All rows must have the same length and there must be at least one, since Cols() reads the
    // length of the first and At() indexes every row by it.
    std::vector<std::string> rows;

    int Cols() const { return static_cast<int>(rows[0].size()); }
    int Rows() const { return static_cast<int>(rows.size()); }
    char At(int col, int row) const {
        // A position off the board reads as '#', which is neither mover nor target, so callers may
        // look one cell past an edge without checking.
        return col < 0 || row < 0 || col >= Cols() || row >= Rows() ? '#' : rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    // Digits give their own value, so '0' is colour 0, and letters start at 1, so '2' and 'b' are
    // the same colour. Empty cells and walls give -1.
    static int ColourOf(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'i') return c - 'a' + 1;
        return -1;
    }
    static bool Mover(char c) { return c >= '0' && c <= '9'; }
    // A letter has a colour but is neither mover nor target: it can complete a line for another
    // block but takes no part in a swap. An empty cell is a target only, so two empty cells never
    // make a pair.
    static bool Target(char c) { return Mover(c) || c == '.'; }

    // Each cell is entered under up to three roles, independent of each other: 'a' adds only a
    // colour, '.' only a target, '1' all three, and '#' nothing.
    SwapMatchMask Mask() const {
        SwapMatchMask mask;
        for (int row = 0; row < Rows(); ++row)
            for (int col = 0; col < Cols(); ++col) {
                const char c = At(col, row);
                const auto bit = SwapMatchMask::CellBit(col, row);
                if (Mover(c)) mask.AddMover(bit);
                if (Target(c)) mask.AddTarget(bit);
                if (ColourOf(c) >= 0) {
                    // EXPECT, not ASSERT, because a fatal assertion returns without a value and
                    // cannot be used in a function that returns the mask.
                    EXPECT_TRUE(mask.AddColour(bit, ColourOf(c)));
                }
            }
        return mask;
    }

    /// The reference: each pair tried in turn on a copy of the colours.
    bool AnySwapMakesMatch() const {
        std::vector<std::vector<int>> colour(static_cast<std::size_t>(Rows()), std::vector<int>(static_cast<std::size_t>(Cols())));
        for (int row = 0; row < Rows(); ++row)
            for (int col = 0; col < Cols(); ++col) colour[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = ColourOf(At(col, row));
        // Colours off the board read as -1, which matchAt never accepts as a colour, so lines and
        // squares stop at the edges.
        const auto get = [&](int col, int row) {
            return col < 0 || row < 0 || col >= Cols() || row >= Rows() ? -1 : colour[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        };
        const auto matchAt = [&](int col, int row) {
            const int c = get(col, row);
            if (c < 0) return false;
            const auto same = [&](int dc, int dr) { return get(col + dc, row + dr) == c; };
            // Counts up to two neighbours of the same colour in one direction, stopping at the
            // first that differs. Opposite directions are added, so a cell in the middle of a line
            // (1 + 1) and one at its end (2 + 0) both reach the 2 needed.
            const auto run = [&](int dc, int dr) { return same(dc, dr) ? (same(2 * dc, 2 * dr) ? 2 : 1) : 0; };
            if (run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2) return true;
            // The cell may be any corner of a square, so all four diagonal sides are tried.
            for (int side : {-1, 1})
                for (int vertical : {-1, 1})
                    if (same(side, 0) && same(0, vertical) && same(side, vertical)) return true;
            return false;
        };
        // Looking only right and down from each cell visits every neighbouring pair once; the role
        // test below accepts a mover on either side of it.
        for (int row = 0; row < Rows(); ++row)
            for (int col = 0; col < Cols(); ++col)
                for (auto [dc, dr] : {std::pair{1, 0}, {0, 1}}) {
                    const char a = At(col, row), b = At(col + dc, row + dr);
                    // This also guards the two references below: past the last column or row b is
                    // '#', so the pair is skipped before colour is indexed out of range.
                    if (!((Mover(a) && Target(b)) || (Target(a) && Mover(b)))) continue;
                    int& first = colour[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                    int& second = colour[static_cast<std::size_t>(row + dr)][static_cast<std::size_t>(col + dc)];
                    std::swap(first, second);
                    // Both ends are tested because the line may form at either. In "1121",
                    // swapping the last two gives "1112", and the match is at the left cell of the
                    // pair.
                    const bool found = matchAt(col, row) || matchAt(col + dc, row + dr);
                    // Undone before the result is used, so that the next pair starts from the
                    // original colours.
                    std::swap(first, second);
                    if (found) return true;
                }
        return false;
    }
};

}  // namespace

// Small boards with a known answer, each for one rule. In the last, row 0 ends in "11" and row 1
// begins with "1": three in a row if cells are counted on from one row to the next, but no line on
// the board.
TEST(SwapMatchMaskTest, NamedBoards) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool move;
    } cases[] = {
        {"a gap in a line", {"1121", "3434"}, true},
        {"a piece slid in from above", {"1213", "3131"}, true},
        {"stripes with nothing to swap into line", {"123456123456", "345612345612", "561234561234"}, false},
        {"a square closed, with no line", {"aa", "a2", "#1"}, true},
        {"a block that stays put completes the line", {"aa21", "3434"}, true},
        {"a block that stays put is not moved", {"112", "34a"}, false},
        {"a move into an empty cell", {"11.1", "3434"}, true},
        {"a wall in the way", {"11#1", "3434"}, false},
        {"two of a colour swapped over a line already there", {"1112"}, true},
        {"the swapped-out cell no longer counts", {"1124"}, false},
        {"lines at the board's edges do not wrap", {"2311", "1456"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid grid{c.rows};
        // The reference is held to the written answer first, so a failure on the next line points
        // at the mask and not at the case.
        ASSERT_EQ(grid.AnySwapMakesMatch(), c.move) << "the reference disagrees with the case";
        EXPECT_EQ(grid.Mask().AnySwapMakesMatch(), c.move);
    }
}

TEST(SwapMatchMaskTest, AgreesWithThePairByPairTestOnSeededBoards) {
    // The seed is fixed and the sequence of mt19937 is set by the standard, so board n is the same
    // on every run.
    std::mt19937 random(20261230);
    // The order matters, as a board draws from the first kindCount characters: 3 gives only the
    // movers "123", 8 adds the empty cell and 9 the wall.
    const std::string kinds = "1234abc.#";
    int withMove = 0, without = 0;
    for (int n = 0; n < 20000; ++n) {
        // Sizes run from 2 up to the full kColumns, and likewise for rows, so boards that reach
        // the mask's last column and row are covered.
        const int cols = 2 + static_cast<int>(random() % (SwapMatchMask::kColumns - 1));
        const int rows = 2 + static_cast<int>(random() % (SwapMatchMask::kRows - 1));
        // Few colours and few kinds on most boards, so that near misses are common.
        const std::size_t kindCount = 3 + random() % (kinds.size() - 2);
        Grid grid;
        for (int row = 0; row < rows; ++row) {
            std::string line;
            for (int col = 0; col < cols; ++col) line += kinds[random() % kindCount];
            grid.rows.push_back(line);
        }
        const bool expected = grid.AnySwapMakesMatch();
        // Stops at the first disagreement and prints its rows, which can be copied into the named
        // boards above.
        ASSERT_EQ(grid.Mask().AnySwapMakesMatch(), expected) << "board " << n << ": " << testing::PrintToString(grid.rows);
        (expected ? withMove : without) += 1;
    }
    // Both answers are well represented.
    EXPECT_GT(withMove, 1000);
    // Without these two floors, a generator that gave nearly always the same answer would let a
    // mask that always returns it pass almost unnoticed.
    EXPECT_GT(without, 1000);
}

// AddColour reports through its result whether the colour was taken. kColourLimit itself is
// already outside, while colour 0 is valid, here on the cell of the last column and row.
TEST(SwapMatchMaskTest, AColourOutsideTheMasksIsRefused) {
    SwapMatchMask mask;
    EXPECT_FALSE(mask.AddColour(SwapMatchMask::CellBit(0, 0), SwapMatchMask::kColourLimit));
    EXPECT_FALSE(mask.AddColour(SwapMatchMask::CellBit(0, 0), -1));
    EXPECT_TRUE(mask.AddColour(SwapMatchMask::CellBit(SwapMatchMask::kColumns - 1, SwapMatchMask::kRows - 1), 0));
}
