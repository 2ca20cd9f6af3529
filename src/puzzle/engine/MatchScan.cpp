/*
 * Finds all matched cells of a board with bit operations. BuildPlanes turns the cells into one bit
 * mask per colour and row, MarkPlane marks the runs and squares of one colour, and MatchedCells
 * joins the marks of all colours; HasMatch only asks whether any bit is left. Nothing on the board
 * is changed.
 */
#include "puzzle/engine/MatchScan.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"

namespace {

constexpr int kBoardRows = GameEngineConfig::MAX_BOARD_ROW;
// Colours beyond the six of play still match each other in the search; they get slots too.
constexpr int kColourSlots = 8;

using Planes = std::array<MatchScan::Mask, kColourSlots>;

Planes BuildPlanes(const Board& board) {
    Planes planes{};
    // The cell list is in index order (col + row * 12), so place comes from the position.
    const auto& cells = board.GetListBoardCells();
    std::size_t i = 0;
    for (std::size_t row = 0; row < static_cast<std::size_t>(kBoardRows); ++row) {
        for (unsigned col = 0; col < static_cast<unsigned>(GameEngineConfig::MAX_BOARD_COLUMN) && i < cells.size(); ++col, ++i) {
            const BoardCell& cell = *cells[i];
            const BlockBase* block = cell.block;
            // A cell skipped here or below sets no bit in any plane, so it breaks a run just as
            // another colour does.
            if (!block || !cell.isUsing) continue;
            const int colour = block->color;
            if (colour < 0 || colour >= kColourSlots || !block->IsMatchableState()) continue;
            planes[static_cast<std::size_t>(colour)][row] |= static_cast<std::uint16_t>(1u << col);
        }
    }
    return planes;
}

void MarkPlane(const MatchScan::Mask& m, MatchScan::Mask& out) {
    for (int r = 0; r < kBoardRows; ++r) {
        const unsigned row = m[static_cast<std::size_t>(r)];
        // A bit stays when it and the next two columns are set, marking the start of a run of
        // three; the shifts below spread it back. Columns 2 to 5 set leave starts 2 and 3, which
        // spread to 2 to 5 again.
        const unsigned across = row & (row >> 1) & (row >> 2);
        out[static_cast<std::size_t>(r)] |= static_cast<std::uint16_t>(across | (across << 1) | (across << 2));
        if (r + 1 >= kBoardRows) continue;
        const unsigned next = m[static_cast<std::size_t>(r + 1)];
        // Marks the left column of each two-by-two square; the pair is then set in both rows.
        const unsigned square = row & (row >> 1) & next & (next >> 1);
        const auto pair = static_cast<std::uint16_t>(square | (square << 1));
        out[static_cast<std::size_t>(r)] |= pair;
        out[static_cast<std::size_t>(r + 1)] |= pair;
        // The second last row can still start a square but not a vertical run of three, so this
        // test comes after the square.
        if (r + 2 >= kBoardRows) continue;
        const unsigned down = row & next & m[static_cast<std::size_t>(r + 2)];
        for (int k = 0; k < 3; ++k) out[static_cast<std::size_t>(r + k)] |= static_cast<std::uint16_t>(down);
    }
}

}  // namespace

MatchScan::Mask MatchScan::MatchedCells(const Board& board) {
    const Planes planes = BuildPlanes(board);
    Mask out{};
    // Each colour is marked by itself, so neighbours of different colours cannot form a run
    // together.
    for (const Mask& plane : planes) MarkPlane(plane, out);
    return out;
}

bool MatchScan::HasMatch(const Board& board) {
    const Mask cells = MatchedCells(board);
    for (std::uint16_t row : cells)
        if (row) return true;
    return false;
}
