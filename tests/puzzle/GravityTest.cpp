// Gravity on hand-made boards: the next cell a block falls to (straight first, diagonal slides
// with the look-ahead, pipes, reserved cells, popping targets, ties), and settled boards with
// generators for each of the four drop directions.
#include <gtest/gtest.h>

#include <optional>

#include "BoardTestSupport.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/pieces/TileBase.h"

using boardtest::BoardFixture;

namespace {

/// The board string of the rows with every tile falling in `direction` (0 S, 1 E, 2 N, 3 W);
/// 'g' is a generator tile holding a block of colour 1.
std::string Directed(const std::vector<std::string>& rows, int direction) {
    // The swap is made in a copy because `rows` itself is read again below to find which generator
    // cells were written as 'g'.
    std::vector<std::string> plain = rows;
    for (auto& row : plain)
        for (char& ch : row)
            if (ch == 'g') ch = 'G';
    std::string s = boardtest::BoardString(plain);
    std::string out;
    std::size_t start = 0;
    int k = 0;
    // Entries arrive column by column, nine to a column, top row first: k = 0 is column 0, row 8,
    // and k = 10 is column 1, row 7. The rows sit in the lower-left corner, so with two rows, row
    // 1 reads rows[0], while row 8 gives i = -7 and matches nothing.
    const auto emit = [&](std::string entry) {
        const int col = k / 9, row = 8 - k % 9;
        const int height = static_cast<int>(rows.size());
        const int i = height - 1 - row;
        if (entry != "O") {
            // The direction belongs to the tile part, which ends at the first ':'. For direction
            // 2, "TA:BA.C1" becomes "TA.D2:BA.C1"; an entry without a block gets it at its end.
            const std::size_t tileEnd = entry.find(':');
            entry.insert(tileEnd == std::string::npos ? entry.size() : tileEnd, ".D" + std::to_string(direction));
            if (i >= 0 && i < height && col < static_cast<int>(rows[static_cast<std::size_t>(i)].size()) &&
                rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(col)] == 'g')
                entry += ":BA.C1";
        }
        out += (k ? "-" : "") + entry;
        ++k;
    };
    // No dash follows the last entry, so the loop leaves it for the separate call below.
    for (std::size_t dash; (dash = s.find('-', start)) != std::string::npos; start = dash + 1) emit(s.substr(start, dash - start));
    emit(s.substr(start));
    return out;
}

/// New blocks all of one colour.
void DrawOnly(int colour) {
    // Weights, running sums and total are set together so that they agree: colour 3 gives weights
    // 0,0,1,0,0,0, sums 0,0,1,1,1,1 and total 1. `colour` must be 1 to 6, since it indexes the
    // table.
    GameLevelData& level = GameState::Instance()->leveldata;
    level.drop_data = {0, 0, 0, 0, 0, 0};
    level.drop_data[static_cast<std::size_t>(colour - 1)] = 1;
    for (std::size_t k = 0; k < 6; ++k) level.drop_cumulative[k] = static_cast<int>(k) + 1 >= colour ? 1 : 0;
    level.droptotal = 1;
}

}  // namespace

class GravityTest : public BoardFixture {
protected:
    /// The lower-left cols × rows corner, top row first, rows joined by '/': ' ' off the board,
    /// 'P' a pipe, '.' no block, 'X' a box, else the block's colour.
    std::string Picture(int cols, int rows) const {
        // The order of the checks matters: a pipe is recognised before the block test, or an empty
        // one would show as '.'. Colours must stay below 10 to fit one character.
        return BoardFixture::Picture(cols, rows, [](const BoardCell& cell) {
            if (!cell.isUsing) return ' ';
            if (cell.tile && cell.tile->type == E_Tiletype::PIPE) return 'P';
            if (!cell.block) return '.';
            if (cell.block->type == E_Blocktype::BOX) return 'X';
            return static_cast<char>('0' + cell.block->color);
        });
    }

    // Asks the route search directly, without stepping the board; no next cell becomes nullopt,
    // which a case can expect like any other result.
    std::optional<std::pair<int, int>> Target(int col, int row) const {
        BoardCell* next = BoardUtil::FindDropToBoardCell(Cell(col, row)->dropToRouteVertices);
        if (!next) return std::nullopt;
        return std::pair{next->Col(), next->Row()};
    }
};

TEST_F(GravityTest, NextCellOfAFallingBlock) {
    using P = std::optional<std::pair<int, int>>;
    // Columns and rows count from the lower left, while `rows` lists the top row first. In "the
    // deeper diagonal" the block at (1,2) stands over a box; (0,1) has a box beneath it but (2,1)
    // has a free cell, so (2,1) is expected.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int direction;
        int col, row;
        P expected;
        void (*prepare)(Board&);
    } cases[] = {
        {"straight before a free diagonal", {"1 ", "##"}, 0, 0, 1, P{{0, 0}}, nullptr},
        {"blocked straight slides when nothing comes", {"1#", "X#"}, 0, 0, 1, P{{1, 0}}, nullptr},
        {"no slide when a block will come straight", {"11", "X#"}, 0, 0, 1, std::nullopt, nullptr},
        {"no slide under a generator", {"1G", "X#"}, 0, 0, 1, std::nullopt, nullptr},
        {"a block that cannot fall lets the slide go", {"1X", "X#"}, 0, 0, 1, P{{1, 0}}, nullptr},
        {"equal diagonals: the first in route order", {" 1 ", "#X#"}, 0, 1, 1, P{{0, 0}}, nullptr},
        {"the deeper diagonal", {" 1 ", "#X#", "X##"}, 0, 1, 2, P{{2, 1}}, nullptr},
        {"through a pipe", {"1", "P", "#"}, 0, 0, 2, P{{0, 0}}, nullptr},
        {"reserved straight target", {"1", "#"}, 0, 0, 1, std::nullopt,
         [](Board& b) { b.getBoardCellByPos(0, 0)->SetOwned(); }},
        {"reserved diagonal target", {"1#", "X#"}, 0, 0, 1, std::nullopt,
         [](Board& b) { b.getBoardCellByPos(1, 0)->SetOwned(); }},
        {"popping straight target waits", {"1#", "2#"}, 0, 0, 1, std::nullopt,
         [](Board& b) { b.getBoardCellByPos(0, 0)->block->SetPop(false, false); }},
        {"north", {"#", "1"}, 2, 0, 0, P{{0, 1}}, nullptr},
        {"east", {"1#"}, 1, 0, 0, P{{1, 0}}, nullptr},
        {"west", {"#1"}, 3, 1, 0, P{{0, 0}}, nullptr},
        {"east, blocked, slides up first", {"##", "1X", "##"}, 1, 0, 1, P{{1, 2}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildString(Directed(c.rows, c.direction));
        // Reservations and pops need the built cells, and must be in place before the search looks
        // at them.
        if (c.prepare) c.prepare(*board);
        EXPECT_EQ(Target(c.col, c.row), c.expected);
        TearDownBoard();
    }
}

TEST_F(GravityTest, SettledBoardsForEachDirection) {
    // Laid blocks have colours 1 and 2, so a 3 in the picture marks a newly made one.
    DrawOnly(3);
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int direction;
        // In the last case the 2 drops through the pipe to (0,0), then the generator's first block
        // slides past the box to (1,1). The cell above the box stays empty.
        const char* settled;
    } cases[] = {
        {"south", {"g", "2", "#", "#"}, 0, "3/3/1/2"},
        {"north", {"#", "#", "2", "g"}, 2, "2/1/3/3"},
        {"east", {"g2##"}, 1, "3312"},
        {"west", {"##2g"}, 3, "2133"},
        {"south past a box and a pipe", {"g#", "2X", "P#", "#1"}, 0, "3./3X/P1/21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildString(Directed(c.rows, c.direction));
        board->CheckPreDrop();
        for (int i = 0; i < 200; ++i) Tick();
        // The picture alone does not prove rest: a block belongs to its target cell while still
        // travelling there, hence the stability check as well.
        EXPECT_EQ(Picture(static_cast<int>(c.rows.front().size()), static_cast<int>(c.rows.size())), c.settled);
        EXPECT_TRUE(GameBoardManager::Instance().IsStable());
        TearDownBoard();
    }
}

TEST_F(GravityTest, EmptiedGeneratorGetsItsBlockOneCellUpstreamOnTheNextStep) {
    DrawOnly(3);
    BuildString(Directed({"g", "#"}, 0));
    BlockBase* first = Cell(0, 1)->block;
    board->CheckPreDrop();
    // The bound of 50 makes a block that never leaves fail the test instead of hanging it.
    int ticks = 0;
    while (Cell(0, 1)->block == first && ticks < 50) Tick(), ++ticks;
    EXPECT_EQ(Cell(0, 1)->block, nullptr);
    // Exactly one step separates the empty cell from the new block, so the refill is shown not to
    // happen in the step that empties it.
    board->UpdateMe(kStep);
    BlockBase* made = Cell(0, 1)->block;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->color, 3);
    // The tile drops south, so upstream is up: the new block starts 100 above the cell's resting
    // height.
    EXPECT_FLOAT_EQ(made->y(), Cell(0, 1)->displayY + 100);
    // The first block is still on its way down.
    EXPECT_EQ(first->boardcell, Cell(0, 0));
    // Passes if the block is either unstable or not idle; only both at rest would fail.
    EXPECT_FALSE(first->IsStableState() && first->GetMovingState() == E_BlockMovingState::IDLE);
}
