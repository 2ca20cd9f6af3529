// Matching: the search's runs, squares and inner better match, the shapes and the special piece
// each makes at its cell, the plain pop, layered origins, carpet, the combo of falls, and the
// whole-board scan against the search from every cell.
#include <gtest/gtest.h>

#include <random>

#include "BoardTestSupport.h"
#include "puzzle/engine/BoardDump.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/MatchInfo.h"
#include "puzzle/engine/MatchScan.h"
#include "puzzle/engine/MatchUtil.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/skills/GameEffects.h"

using boardtest::BoardFixture;

namespace {

/// The board string of the rows with some cells' entries replaced.
std::string WithEntries(const std::vector<std::string>& rows, const std::vector<std::tuple<int, int, std::string>>& entries) {
    // Board entries run column by column, each from the top row down, so the cell (col, row) is
    // entry col * 9 + (8 - row): (0, 0) is entry 8 and (1, 0) is entry 17. Columns must be 0 to 11
    // and rows 0 to 8, as the index is not checked.
    std::vector<std::string> cells;
    const std::string base = boardtest::BoardString(rows);
    std::size_t start = 0;
    for (std::size_t dash; (dash = base.find('-', start)) != std::string::npos; start = dash + 1) cells.push_back(base.substr(start, dash - start));
    // The loop stores what stands before each dash, so the last entry, which has none after it, is
    // added here.
    cells.push_back(base.substr(start));
    for (const auto& [col, row, entry] : entries) cells[static_cast<std::size_t>(col * 9 + (8 - row))] = entry;
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) out += (k ? "-" : "") + cells[k];
    return out;
}

char Letter(E_Blocktype type) {
    switch (type) {
        case E_Blocktype::VERTICAL: return 'D';
        case E_Blocktype::HORIZONTAL: return 'C';
        case E_Blocktype::BOMB: return 'E';
        case E_Blocktype::RAINBOW: return 'H';
        case E_Blocktype::BOOMERANG: return 'B';
        // No expected picture contains '?', so a piece of another kind makes the comparison fail
        // visibly.
        default: return '?';
    }
}

}  // namespace

class MatchTest : public BoardFixture {
protected:
    /// The lower-left cols × rows corner, top row first, rows joined by '/': ' ' off the board,
    /// '.' empty, a special piece's letter, 'p' popping, 'm' merging, else the block's colour.
    std::string Picture(int cols, int rows) const {
        return BoardFixture::Picture(cols, rows, [](const BoardCell& cell) {
            const BlockBase* b = cell.block;
            if (!cell.isUsing) return ' ';
            if (!b) return '.';
            // The kind is tested before the state, so a new special piece shows its letter
            // whatever its state, as in "mDmm".
            if (b->type != E_Blocktype::NORMAL) return Letter(b->type);
            if (b->GetState() == E_BlockState::POPPING) return 'p';
            if (b->GetState() == E_BlockState::MERGING) return 'm';
            return static_cast<char>('0' + b->color);
        });
    }

    // Searches from one cell and handles the result at once, without a tick. A Picture taken right
    // after it therefore shows pieces still popping or merging.
    void MatchFrom(int col, int row, bool isuserswap = true) {
        std::unique_ptr<MatchInfo> info = BoardUtil::FindMatch(*board, Cell(col, row));
        MatchUtil::HandleMatch(info.get(), isuserswap);
    }

    // Runs a fixed number of ticks and does not check that the board came to rest; the tests do
    // that through what they expect afterwards.
    void Settle(int ticks = 80) {
        for (int i = 0; i < ticks; ++i) Tick();
    }
};

// The counts include the origin, and a run shorter than three falls back to 1: "112" gives 1, not
// 2. A square adds its three other cells, so two squares give 6, with the shared cell listed
// twice.
TEST_F(MatchTest, RunsAndSquaresAroundTheOrigin) {
    struct Case {
        std::vector<std::string> rows;
        int col, row;
        int rowMatch, colMatch;
        std::size_t squares;
    } cases[] = {
        {{"112"}, 0, 0, 1, 1, 0},            // one on one side only
        {{"111"}, 0, 0, 3, 1, 0},            // two on one side
        {{"111"}, 1, 0, 3, 1, 0},            // one on each side
        {{"1", "1", "1", "1"}, 0, 1, 1, 4, 0},
        {{"11", "11"}, 0, 0, 1, 1, 3},
        {{"111", "111"}, 1, 0, 3, 1, 6},     // two squares share the cell above
        {{"1111", "1111"}, 1, 0, 4, 1, 0},   // a run above three leaves squares untested
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        Build(c.rows);
        std::unique_ptr<MatchInfo> info = BoardUtil::FindMatch(*board, Cell(c.col, c.row));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->rowMatch, c.rowMatch);
        EXPECT_EQ(info->colMatch, c.colMatch);
        EXPECT_EQ(info->squareBucket.size(), c.squares);
        TearDownBoard();
    }
}

// The piece does not always appear at the searched cell. Lines and squares put it there, but a
// crossing puts it where the arms meet: the L searched from (2, 0) gets its bomb at (0, 0), and
// the T searched from (1, 0) gets it at (1, 2). A crossing also wins over a run of four.
TEST_F(MatchTest, ShapesMakeTheirPieceAtTheirCell) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int col, row;  // the searched cell
        const char* after;
    } cases[] = {
        {"three", {"111"}, 0, 0, "ppp"},
        {"two", {"112"}, 0, 0, "112"},
        {"four across", {"1111"}, 1, 0, "mDmm"},
        {"four down", {"1", "1", "1", "1"}, 0, 2, "m/C/m/m"},
        {"five", {"11111"}, 2, 0, "mmHmm"},
        {"five from its end", {"11111"}, 0, 0, "Hmmmm"},
        {"L from an arm's end", {"1  ", "1  ", "111"}, 2, 0, "m  /m  /Emm"},
        {"T from the stem", {"111", " 1 ", " 1 "}, 1, 0, "mEm/ m / m "},
        {"four and a crossing three", {"1   ", "1   ", "1111"}, 3, 0, "m   /m   /Emmm"},
        {"square", {"11", "11"}, 0, 0, "mm/Bm"},
        {"square and one in line", {"11 ", "111"}, 0, 0, "mm /Bmm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        MatchFrom(c.col, c.row);
        EXPECT_EQ(Picture(static_cast<int>(c.rows.front().size()), static_cast<int>(c.rows.size())), c.after);
        TearDownBoard();
    }
}

TEST_F(MatchTest, MergedPieceStaysAloneAndTheMembersAreGone) {
    Build({"1111"});
    MatchFrom(1, 0);
    // The merge plays its board effect on the new piece's cell.
    const auto& effects = GameEffectManager::Instance().independentEffects();
    // Exactly one effect: the merged members add no pop effects of their own. The assertion also
    // protects the front() below.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NE(dynamic_cast<SpecialBlockMergeEffect*>(effects.front().get()), nullptr);
    Settle();
    EXPECT_EQ(Picture(4, 1), ".D..");
    // Checks the manager's list as well as the cells, since a member could leave its cell and
    // still be kept alive there.
    EXPECT_EQ(GameBoardManager::Instance().blocks().size(), 1u);
    EXPECT_TRUE(Cell(1, 0)->block->IsStableState());
    for (const std::string& p : problems()) ADD_FAILURE() << p;
}

TEST_F(MatchTest, EveryPoppedPlainPieceAddsThePopEffectOfItsColour) {
    // Reads the effects as they are now, skipping other kinds, so it has to be called before they
    // finish.
    const auto pops = [] {
        std::vector<std::string> out;
        for (const auto& effect : GameEffectManager::Instance().independentEffects())
            if (auto* pop = dynamic_cast<NormalPopEffect*>(effect.get())) out.push_back(pop->_strSkeletonName);
        return out;
    };
    const char* const names[] = {"REDPOP", "YELLOWPOP", "GREENPOP", "PURPLEPOP", "BLUEPOP", "PINKPOP"};
    for (int colour = 1; colour <= 6; ++colour) {
        SCOPED_TRACE(colour);
        Build({std::string(3, static_cast<char>('0' + colour))});
        MatchFrom(1, 0);
        // One effect for each of the three pieces. The exact count also requires that effects of
        // the previous colour are gone once its board is torn down.
        EXPECT_EQ(pops(), std::vector<std::string>(3, names[colour - 1]));
        TearDownBoard();
    }
    // An iced piece loses its ice, not its last hit: no pop of its own.
    BuildString(WithEntries({"111"}, {{0, 0, "TA:BA.C1:LC.L1"}}));
    MatchFrom(1, 0);
    EXPECT_EQ(pops().size(), 2u);
}

TEST_F(MatchTest, LayeredOriginMovesThePieceOrPopsPlainly) {
    const std::string ice = "TA:BA.C1:LC.L1";
    // Only the searched cell is iced, so the special piece has to find another place in the run.
    BuildString(WithEntries({"1111"}, {{1, 0, ice}}));
    MatchFrom(1, 0);
    // The first unlayered cell of the row, nearest on the left, takes the piece; the iced block
    // loses its layer and stays.
    EXPECT_EQ(Picture(4, 1), "D1mm");
    TearDownBoard();

    // With every cell layered there is no place for a special piece, so nothing merges and each
    // block only takes a hit on its ice.
    BuildString(WithEntries({"1111"}, {{0, 0, ice}, {1, 0, ice}, {2, 0, ice}, {3, 0, ice}}));
    MatchFrom(1, 0);
    EXPECT_EQ(Picture(4, 1), "1111");
    // No tick has run yet, so the layers are still attached and only their state shows the hit.
    for (int col = 0; col < 4; ++col) EXPECT_NE(Cell(col, 0)->block->layered()->GetState(), E_BlockLayeredState::STABLE) << col;
}

TEST_F(MatchTest, RemovedLayersCountForTheirTarget) {
    auto target = std::make_shared<CollectData>();
    target->ParseData("LC:9");
    GameState::Instance()->collectTargets = {target};
    const std::string ice = "TA:BA.C1:LC.L1";
    BuildString(WithEntries({"1111"}, {{0, 0, ice}, {1, 0, ice}, {2, 0, ice}, {3, 0, ice}}));
    MatchFrom(1, 0);
    Settle();
    // Four layers removed from a target of nine leave five.
    EXPECT_EQ(target->currentRealCount, 5);
}

TEST_F(MatchTest, CarpetSpreadsFromACarpetedMatchCell) {
    // The carpet lies at (0, 0) while the search starts at (2, 0): any cell of the match can bring
    // it, not just the origin.
    BuildString(WithEntries({"1112"}, {{0, 0, "TA:YB:BA.C1"}}));
    MatchFrom(2, 0);
    EXPECT_EQ(Picture(4, 1), "ppp2");
    // The layer text has 13 characters a row, top row first, so 13 * 8 is the start of the bottom
    // row. The three matched cells now have carpet; the unmatched fourth does not.
    EXPECT_EQ(BoardDump::Layer(*board, "tilelayer").substr(13 * 8, 4), "BBB.");
}

TEST_F(MatchTest, FallsIntoAMatchAddToTheComboAndSwapsDoNot) {
    GameState::Instance()->isCountingCombo = true;
    GameState::Instance()->SetCurrentCombo(0);
    Build({"111"});
    board->onSwapComplete(Cell(1, 0));
    Tick();
    EXPECT_EQ(Picture(3, 1), "ppp");
    EXPECT_EQ(GameState::Instance()->CurrentCombo(), 0);
    TearDownBoard();

    // The piece at (0, 1) falls into the empty cell below it and completes three in the bottom
    // row. The combo is still 0 from the swap, so the 1 expected below comes from this fall alone.
    Build({"1  ", "#11"});
    board->CheckPreDrop();
    Settle();
    EXPECT_EQ(Picture(3, 2), ".  /...");
    EXPECT_EQ(GameState::Instance()->CurrentCombo(), 1);
}

TEST_F(MatchTest, WholeBoardScanAgreesWithTheSearchFromEveryCell) {
    // A fixed seed, used without a distribution, gives the same forty boards on each run, so a
    // failing round can be repeated.
    std::mt19937 random(14);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> rows(9, std::string(12, ' '));
        for (auto& row : rows)
            for (char& ch : row) {
                const int v = static_cast<int>(random() % 10);
                // Values 0 to 6 give one of three colours, 7 and 8 an empty cell, 9 a cell off the
                // board: 5 becomes '3'. So few colours make matches frequent, while the holes
                // break up runs.
                ch = v < 7 ? static_cast<char>('1' + v % 3) : v < 9 ? '#' : ' ';
            }
        Build(rows);
        const MatchScan::Mask mask = MatchScan::MatchedCells(*board);
        bool any = false;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 12; ++col) {
                std::unique_ptr<MatchInfo> info = BoardUtil::FindMatch(*board, Cell(col, row));
                // A search may return nothing, which counts as no match.
                const bool expected = info && info->isMatchableSet();
                any = any || expected;
                // The mask has one number per row and one bit per column, so the cell (3, 2) is
                // bit 3 of mask[2].
                EXPECT_EQ(((mask[static_cast<std::size_t>(row)] >> col) & 1u) != 0, expected) << round << ": " << col << "," << row;
            }
        // The quick yes-or-no test must agree too, including on boards where no cell matches.
        EXPECT_EQ(MatchScan::HasMatch(*board), any);
        TearDownBoard();
    }
}
