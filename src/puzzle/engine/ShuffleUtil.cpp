/*
 * Rearranges the blocks by trial and undo. Shuffle lifts them all and first tries to plant three
 * of one colour in a fixed pattern, then fill the remaining cells without a match. If no pattern
 * works, it searches for match shapes and plants one of those together with a mover. Cells, colour
 * groups and the ColourGrid must stay in step, so a trial that fails puts back what it took before
 * the next begins. Blocks are bound to their new cells only once an arrangement succeeds;
 * otherwise Shuffle restores the saved layout.
 */
#include "puzzle/engine/ShuffleUtil.h"

#include <algorithm>
#include <cmath>

#include "foundation/Utility.h"
#include "puzzle/engine/BlockCountInfo.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/ColourGrid.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockBase.h"
#include "runtime/Random.h"
#include "sound/GameSoundManager.h"

namespace {

using Groups = ShuffleUtil::Groups;
using Slot = ShuffleUtil::Slot;
using Cells = std::vector<BoardCell*>;

// Counts calls, not cells: call 999 of a fill still runs and call 1000 fails. Without a limit the
// backtracking could grow exponentially with the number of cells.
constexpr int kFillSteps = 999;

bool Contains(const Cells& cells, const BoardCell* cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

void Remove(Cells& cells, const BoardCell* cell) {
    if (auto at = std::find(cells.begin(), cells.end(), cell); at != cells.end()) cells.erase(at);
}

/// A trial placement and its undoing, on the cell and on the grid.
void Place(ColourGrid& grid, BoardCell* cell, BlockBase* block) {
    // Cell and grid must change together: FindMatch is asked with the board and MatchAt with the
    // grid, so a placement missing from one would make their answers differ.
    cell->AttachBlockOnTrial(block);
    grid.Update(*cell);
}

void Lift(ColourGrid& grid, BoardCell* cell) {
    cell->DetachBlock();
    grid.Update(*cell);
}

/// A shuffled list of the groups themselves, so that blocks taken through it leave their group.
/// The fill asks for one at every cell: a board's few colours fit in place, without allocating;
/// the draws are those of Utility::ShuffleList.
class ShuffledGroups {
public:
    // Up to 12 groups use the array inside the object, 13 or more the vector. _data then points
    // into the object's own storage, so a copy would still point at the source. The callers build
    // it as the range of a for loop, which keeps the temporary alive until the loop ends.
    explicit ShuffledGroups(Groups& groups) : _count(groups.size()) {
        if (_count > _fixed.size()) _more.resize(_count);
        _data = _count > _fixed.size() ? _more.data() : _fixed.data();
        for (std::size_t i = 0; i < _count; ++i) _data[i] = &groups[i];
        const int n = static_cast<int>(_count);
        // Each position swaps with one drawn from itself onward. Only the pointers move; the
        // groups keep their order, so nested fills can each shuffle their own list.
        for (int i = 0; i < n; ++i) std::swap(_data[i], _data[rt::Random::Range(i, n)]);
    }
    std::vector<BlockBase*>** begin() { return _data; }
    std::vector<BlockBase*>** end() { return _data + _count; }

private:
    std::size_t _count;
    // Left unset: only the first `_count` are written and read.
    std::array<std::vector<BlockBase*>*, 12> _fixed;
    std::vector<std::vector<BlockBase*>*> _more;
    std::vector<BlockBase*>** _data = nullptr;
};

/// The arrangement kept: each block is told its cell and takes the cell's depth.
void Bind(const Cells& cells) {
    for (BoardCell* cell : cells)
        if (cell->block) {
            cell->block->AssignBoardCell(cell);
            cell->UpdateBlockDepth();
        }
}

/// The neighbours of the pivot outside the match that are patternable: places for the mover.
Cells GetMakePatternTargetList(const BoardCell* pivot, const MatchInfo& match, const Cells& patternable) {
    Cells out;
    for (BoardCell* near : pivot->listNearBoardCell) {
        // A match may run across, down and in a square at once, so all three buckets are tested. A
        // cell of the match already has its part in the shape and cannot also be where the mover
        // starts.
        if (Contains(match.colBucket, near) || Contains(match.rowBucket, near) || Contains(match.squareBucket, near)) continue;
        if (Contains(patternable, near)) out.push_back(near);
    }
    return out;
}

}  // namespace

// The order inside a pattern matters: entry 0 is the gap, while entries 1 to 3 receive three
// blocks of one colour. The first pattern puts them at (0,0), (2,0) and (1,-1); swapping the last
// into the gap at (1,0) lines up three. Offsets run from -1 to 3 in both directions, and the
// margin in GetThreeMatchingPatternSlot depends on that range.
const std::array<std::array<std::array<int, 2>, 4>, 16> ShuffleUtil::THREE_MATCH_PATTERNS = {{
    {{{1, 0}, {0, 0}, {2, 0}, {1, -1}}},
    {{{0, 0}, {1, 0}, {2, 0}, {0, -1}}},
    {{{2, 0}, {0, 0}, {1, 0}, {2, -1}}},
    {{{1, 0}, {0, 0}, {2, 0}, {1, 1}}},
    {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
    {{{2, 0}, {0, 0}, {1, 0}, {2, 1}}},
    {{{0, 0}, {0, 1}, {0, 2}, {1, 0}}},
    {{{0, 1}, {0, 0}, {0, 2}, {1, 1}}},
    {{{0, 2}, {0, 0}, {0, 1}, {1, 2}}},
    {{{0, 0}, {0, 1}, {0, 2}, {-1, 0}}},
    {{{0, 1}, {0, 0}, {0, 2}, {-1, 1}}},
    {{{0, 2}, {0, 0}, {0, 1}, {-1, 2}}},
    {{{1, 0}, {2, 0}, {3, 0}, {0, 0}}},
    {{{2, 0}, {0, 0}, {1, 0}, {3, 0}}},
    {{{0, 1}, {0, 2}, {0, 3}, {0, 0}}},
    {{{0, 2}, {0, 0}, {0, 1}, {0, 3}}},
}};

bool ShuffleUtil::Shuffle(Board* board) {
    if (!board) return false;
    const Cells cells = GetShuffleableBoardCells(*board);
    if (cells.empty()) return false;
    Cells freeCells = cells;
    // Lift every block, remembering where it came from.
    const std::vector<BlockBase*> blocks = GetShuffleableBoardCellsWithBlock(cells);
    // Runs parallel to cells and blocks: index i means the same place in all three, which the
    // restore at the end relies on.
    std::vector<BoardCell*> cameFrom;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Read before the detaching, so that the restore has the value from before the shuffle.
        cameFrom.push_back(blocks[i]->lastboardcell);
        blocks[i]->DetachFromBoardCell();
        cells[i]->DetachBlock();
    }
    // Made after the lifting, so it starts from the board without these blocks. The slot search
    // below needs the lifting too, as it accepts only empty cells.
    ColourGrid grid(*board);
    BlockCountInfo info = GetBlockCountInfo(blocks);
    if (info.IsPossibleToMakeThreeMatchPattern()) {
        // The hard search is also reached only when at least one slot exists; with none, control
        // goes straight to the restore.
        std::vector<Slot> slots = GetThreeMatchingPatternSlot(*board, cells);
        if (!slots.empty()) {
            Groups& groups = info.listofsamecolorblocklist;
            // On failure freeCells holds the same cells again, perhaps in another order, and the
            // groups are as they were, so the hard search can start from both.
            bool done = TryPopulatePatternNoPreMatchAllowed(*board, grid, std::move(slots), freeCells, groups);
            if (!done) {
                const Cells patternable = GetHardShufflePatternableBoardcell(*board, freeCells);
                std::vector<PossibleMatchInfo> candidates;
                int budget = kHardSearchBudget;
                // Two passes, one from each end of the list, each with a full budget. The search
                // goes deep first, so one pass may spend its budget before the cells it started
                // with have seen other colours; the second varies the opposite end. Both add to
                // the same candidates.
                SearchHardShufflePatterns(*board, grid, patternable, groups, 0, true, candidates, budget);
                budget = kHardSearchBudget;
                SearchHardShufflePatterns(*board, grid, patternable, groups, static_cast<std::ptrdiff_t>(patternable.size()) - 1,
                                          false, candidates, budget);
                done = TryPopulateHardShuffleNoPreMatchAllowed(*board, grid, candidates, freeCells, groups);
            }
            if (done) {
                ShuffleDoneNormal(blocks);
                return true;
            }
        }
    }
    // Clears what the cells still hold before the original blocks are attached again.
    for (BoardCell* cell : cells)
        if (cell->block) cell->DetachBlock();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->AttachBlock(blocks[i]);
        blocks[i]->AssignBoardCell(cells[i]);
        // Written after attaching and assigning, so that the saved value is the one that remains.
        blocks[i]->lastboardcell = cameFrom[i];
    }
    return false;
}

std::vector<BoardCell*> ShuffleUtil::GetShuffleableBoardCells(const Board& board) {
    Cells out;
    for (int col = 0; col < board.colCount; ++col)
        for (int row = 0; row < board.rowCount; ++row) {
            BoardCell* cell = board.getBoardCellByPos(col, row);
            if (cell->isUsing && cell->IsBlockShufflable()) out.push_back(cell);
        }
    return out;
}

// Adds one entry per cell, even a null one for an empty cell, so the result can be paired with the
// list by index.
std::vector<BlockBase*> ShuffleUtil::GetShuffleableBoardCellsWithBlock(const std::vector<BoardCell*>& cells) {
    std::vector<BlockBase*> out;
    for (BoardCell* cell : cells) out.push_back(cell->block);
    return out;
}

BlockCountInfo ShuffleUtil::GetBlockCountInfo(const std::vector<BlockBase*>& blocks) {
    BlockCountInfo info;
    info.Count(blocks);
    return info;
}

// For a pivot at (4,2), pattern 0 gives (5,2), (4,2), (6,2) and (5,1). Whether the cells are empty
// is not tested here, unlike in GetThreeMatchingPatternSlot. The pattern must be 0 to 15, as it
// indexes the table directly.
std::optional<ShuffleUtil::Slot> ShuffleUtil::CheckThreeMatchPattern(const Board& board, const BoardCell* pivot, int pattern) {
    Slot slot{};
    std::size_t i = 0;
    for (const auto& [dc, dr] : THREE_MATCH_PATTERNS[static_cast<std::size_t>(pattern)]) {
        BoardCell* cell = board.getBoardCellByPos(pivot->Col() + dc, pivot->Row() + dr);
        if (!cell || !cell->isUsing) return std::nullopt;
        slot[i++] = cell;
    }
    return slot;
}

std::vector<ShuffleUtil::Slot> ShuffleUtil::GetThreeMatchingPatternSlot(const Board& board, const std::vector<BoardCell*>& cells) {
    // The used and empty cells, and which of them can hold a block, read once for the sixteen
    // patterns of every pivot, on a grid with a margin as wide as the patterns reach: a cell off
    // the board is no open cell, and needs no test of its own.
    constexpr int kBefore = 1, kAfter = 3;
    // One column before and three after match the lowest offset, -1, and the highest, 3. A pattern
    // reaching further needs a wider margin, or its reads would wrap into another row or leave the
    // arrays.
    constexpr int kWidth = GameEngineConfig::MAX_BOARD_COLUMN + kBefore + kAfter;
    constexpr int kHeight = GameEngineConfig::MAX_BOARD_ROW + kBefore + kAfter;
    const auto at = [](int col, int row) { return static_cast<std::ptrdiff_t>(col + kBefore + (row + kBefore) * kWidth); };
    // A board larger than the arrays yields no slots, which makes Shuffle restore it and return
    // false.
    if (board.colCount > GameEngineConfig::MAX_BOARD_COLUMN || board.rowCount > GameEngineConfig::MAX_BOARD_ROW) return {};
    std::array<BoardCell*, kWidth * kHeight> open{};
    std::array<bool, kWidth * kHeight> occupiable{};
    for (int col = 0; col < board.colCount; ++col)
        for (int row = 0; row < board.rowCount; ++row) {
            BoardCell* cell = board.getBoardCellByPos(col, row);
            if (!cell || !cell->isUsing || !cell->IsEmpty()) continue;
            open[static_cast<std::size_t>(at(col, row))] = cell;
            occupiable[static_cast<std::size_t>(at(col, row))] = cell->IsTileOccupiable();
        }
    // Each (column, row) step becomes a single index step: (1,-1) turns into 1 - kWidth. Added to
    // a pivot's address, it reaches the cell without a new lookup.
    std::array<std::array<std::ptrdiff_t, 4>, THREE_MATCH_PATTERNS.size()> offsets{};
    for (std::size_t p = 0; p < THREE_MATCH_PATTERNS.size(); ++p)
        for (std::size_t i = 0; i < 4; ++i) offsets[p][i] = THREE_MATCH_PATTERNS[p][i][0] + THREE_MATCH_PATTERNS[p][i][1] * kWidth;
    std::vector<Slot> slots;
    slots.reserve(cells.size() * THREE_MATCH_PATTERNS.size());
    for (const BoardCell* pivot : cells) {
        BoardCell* const* base = open.data() + at(pivot->Col(), pivot->Row());
        const bool* baseOccupiable = occupiable.data() + at(pivot->Col(), pivot->Row());
        for (const auto& offset : offsets) {
            // A gap that cannot hold a block (a pipe) could never take the mover.
            if (!base[offset[0]] || !base[offset[1]] || !base[offset[2]] || !base[offset[3]] || !baseOccupiable[offset[0]]) continue;
            slots.push_back({base[offset[0]], base[offset[1]], base[offset[2]], base[offset[3]]});
        }
    }
    return slots;
}

bool ShuffleUtil::TryPopulatePatternNoPreMatchAllowed(const Board& board, ColourGrid& grid, std::vector<Slot> slots, std::vector<BoardCell*>& freeCells,
                                                      Groups& groups) {
    // The first slot that can be filled wins, so the random order decides where the move will be.
    Brimlet::Utility::ShuffleList(slots);
    for (const Slot& slot : slots) {
        const Cells three{slot[1], slot[2], slot[3]};
        // A slot may include cells that are empty but were not lifted from; only cells in the free
        // list may receive the three blocks. The gap is not checked, as nothing is placed there on
        // purpose: if it is free, the fill gives it a block like any other cell.
        if (!std::all_of(three.begin(), three.end(), [&](const BoardCell* cell) { return Contains(freeCells, cell); }))
            continue;
        for (BoardCell* cell : three) Remove(freeCells, cell);
        bool filled = false;
        for (std::vector<BlockBase*>* group : ShuffledGroups(groups)) {
            if (group->size() < 3) continue;
            const std::vector<BlockBase*> taken(group->begin(), group->begin() + 3);
            group->erase(group->begin(), group->begin() + 3);
            for (std::size_t i = 0; i < 3; ++i) Place(grid, three[i], taken[i]);
            // Tested before the fill, which looks only at the cells it places: the three may
            // already match with blocks that were never lifted.
            const bool matched = std::any_of(three.begin(), three.end(), [&](BoardCell* cell) { return grid.MatchAt(*cell); });
            if (!matched) {
                // The counter is static and shared by the whole recursion, so it restarts here;
                // otherwise the steps of earlier attempts would count against this fill.
                recurrsioncount = 0;
                Cells rest = freeCells;
                filled = PopulateRemainBlocksNoMatchAllowed(grid, rest, groups, 0);
            }
            if (filled) break;
            for (BoardCell* cell : three) Lift(grid, cell);
            // Put back at the front, where they were taken, so the next attempt meets the group in
            // its old order.
            group->insert(group->begin(), taken.begin(), taken.end());
        }
        // Runs after success and failure alike. The cells come back at the end, so membership is
        // kept but order is not, and later fills visit the cells in another order.
        freeCells.insert(freeCells.end(), three.begin(), three.end());
        if (filled) {
            Bind(GetShuffleableBoardCells(board));
            return true;
        }
    }
    return false;
}

// Depth-first backtracking: each call settles one cell, tries one block per colour and recurses to
// the next. Blocks within a group are treated as interchangeable, so only the last one is tried.
bool ShuffleUtil::PopulateRemainBlocksNoMatchAllowed(ColourGrid& grid, std::vector<BoardCell*>& cells, Groups& groups,
                                                     std::size_t index) {
    // Once the limit is passed, every further call fails at once, and the pending levels lift
    // their blocks as they return.
    if (++recurrsioncount > kFillSteps) return false;
    if (index >= cells.size()) return true;
    bool any = false;
    for (const auto& group : groups) any = any || !group.empty();
    // Running out of blocks is success too; the remaining cells stay empty.
    if (!any) return true;
    for (std::vector<BlockBase*>* group : ShuffledGroups(groups)) {
        if (group->empty()) continue;
        BlockBase* block = group->back();
        group->pop_back();
        Place(grid, cells[index], block);
        // Testing only the new cell is enough: a match among placed blocks is found at the cell
        // that completes it.
        if (!grid.MatchAt(*cells[index]) && PopulateRemainBlocksNoMatchAllowed(grid, cells, groups, index + 1)) {
            // The group gets its block back on success too, while the block stays on its cell. The
            // callers then return without reading the groups again.
            group->push_back(block);
            return true;
        }
        Lift(grid, cells[index]);
        group->push_back(block);
    }
    return false;
}

// Collects the free cells of the first pattern that fits at each pivot, without duplicates. The
// order of the result is the order in which SearchHardShufflePatterns walks it.
std::vector<BoardCell*> ShuffleUtil::GetHardShufflePatternableBoardcell(const Board& board,
                                                                        const std::vector<BoardCell*>& freeCells) {
    Cells out;
    for (BoardCell* pivot : freeCells) {
        for (int pattern = 0; pattern < static_cast<int>(THREE_MATCH_PATTERNS.size()); ++pattern) {
            const std::optional<Slot> slot = CheckThreeMatchPattern(board, pivot, pattern);
            if (!slot) continue;
            for (BoardCell* cell : *slot)
                if (Contains(freeCells, cell) && !Contains(out, cell)) out.push_back(cell);
            if (!Contains(out, pivot)) out.push_back(pivot);
            // One fitting pattern is enough for this pivot; the others are not collected.
            break;
        }
    }
    return out;
}

// Places a block, records any match it completes, and recurses with the block still in place, so
// deeper levels see ever fuller boards. Ready matches are welcome here, since they are the shapes
// to learn; each placement is undone on return, leaving board, grid and groups unchanged.
void ShuffleUtil::SearchHardShufflePatterns(const Board& board, ColourGrid& grid, const std::vector<BoardCell*>& patternable, Groups& groups,
                                            std::ptrdiff_t index, bool forward, std::vector<PossibleMatchInfo>& candidates,
                                            int& budget) {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(patternable.size())) return;
    BoardCell* cell = patternable[static_cast<std::size_t>(index)];
    for (std::vector<BlockBase*>* group : ShuffledGroups(groups)) {
        if (group->empty()) continue;
        // Checked before a block is taken, so returning here leaves nothing to undo. The budget is
        // shared by reference, so once it is spent the outer levels stop at their next placement
        // as well.
        if (--budget < 0) return;
        BlockBase* block = group->back();
        group->pop_back();
        Place(grid, cell, block);
        if (const std::unique_ptr<MatchInfo> match = BoardUtil::FindMatch(board, cell); match && match->isMatchableSet()) {
            PossibleMatchInfo found{cell, block->color, {}, GetMakePatternTargetList(cell, *match, patternable)};
            // A square's cells may also be in a run: each cell is fixed once.
            for (BoardCell* member : match->getMatchingBoardCells())
                if (Contains(patternable, member) && !Contains(found.fixedmatches, member)) found.fixedmatches.push_back(member);
            // Shapes with the same pivot, colour and list sizes count as one, even if their cells
            // differ. This keeps the many repeats from the recursion out of the list.
            const bool listed = std::any_of(candidates.begin(), candidates.end(), [&](const PossibleMatchInfo& c) {
                return c.pivot == found.pivot && c.color == found.color && c.fixedmatches.size() == found.fixedmatches.size() &&
                       c.targets.size() == found.targets.size();
            });
            if (!listed) candidates.push_back(std::move(found));
        }
        SearchHardShufflePatterns(board, grid, patternable, groups, forward ? index + 1 : index - 1, forward, candidates, budget);
        Lift(grid, cell);
        group->push_back(block);
    }
}

// Plants a found shape in its colour without completing it, then tries each target as the mover's
// place and fills the rest. The first arrangement without a match is kept.
bool ShuffleUtil::TryPopulateHardShuffleNoPreMatchAllowed(const Board& board, ColourGrid& grid, std::vector<PossibleMatchInfo> candidates,
                                                          std::vector<BoardCell*>& freeCells, Groups& groups) {
    Brimlet::Utility::ShuffleList(candidates);
    for (const PossibleMatchInfo& candidate : candidates) {
        if (candidate.targets.empty()) continue;
        std::vector<BlockBase*>* group = nullptr;
        for (std::vector<BlockBase*>* g : ShuffledGroups(groups))
            if (!g->empty() && g->front()->color == candidate.color) {
                group = g;
                break;
            }
        // One block more than the fixed cells is needed for the mover: two fixed cells take three
        // blocks.
        if (!group || group->size() < candidate.fixedmatches.size() + 1) continue;
        // Back in the reverse order of taking, so the group is as it was.
        auto undo = [&] {
            for (auto it = candidate.fixedmatches.rbegin(); it != candidate.fixedmatches.rend(); ++it) {
                // The block is read from the cell before Lift detaches it. If c and then b were
                // taken from a, b, c, pushing b and then c restores that order.
                group->push_back((*it)->block);
                Lift(grid, *it);
                freeCells.push_back(*it);
            }
        };
        for (BoardCell* cell : candidate.fixedmatches) {
            Place(grid, cell, group->back());
            group->pop_back();
            Remove(freeCells, cell);
        }
        // The fixed cells may match with each other or with blocks around them before the mover is
        // placed; such a candidate is dropped.
        if (std::any_of(candidate.fixedmatches.begin(), candidate.fixedmatches.end(),
                        [&](BoardCell* cell) { return grid.MatchAt(*cell); })) {
            undo();
            continue;
        }
        for (BoardCell* target : candidate.targets) {
            if (group->empty()) break;
            BlockBase* block = group->back();
            group->pop_back();
            Place(grid, target, block);
            Remove(freeCells, target);
            // A mover that matches where it stands would leave a ready match, so the fill is not
            // even tried.
            if (!grid.MatchAt(*target)) {
                recurrsioncount = 0;
                Cells rest = freeCells;
                if (PopulateRemainBlocksNoMatchAllowed(grid, rest, groups, 0)) {
                    freeCells.push_back(target);
                    Bind(GetShuffleableBoardCells(board));
                    return true;
                }
            }
            Lift(grid, target);
            group->push_back(block);
            freeCells.push_back(target);
        }
        undo();
    }
    return false;
}

void ShuffleUtil::ShuffleDoneNormal(const std::vector<BlockBase*>& blocks) {
    GameSoundManager::Instance().PlaySFX(E_SoundType::SLIDE_SHUFFLE, 0);
    for (BlockBase* block : blocks) {
        block->PlayAlphaScale(0.99f, 1, true);
        const BoardCell* cell = block->boardcell;
        if (!cell) continue;
        // Measured from the block's present position, so this must run before the block is moved.
        const float dx = cell->displayX - block->x(), dy = cell->displayY - block->y();
        const float d = std::sqrt(dx * dx + dy * dy);
        // Speed grows with distance, so that all blocks arrive together: one twice as far away
        // gets twice the speed.
        block->SetMoveToMyBoardCellPosition(
            IngameSettings::BELT_VELOCITY() * d / static_cast<float>(GameEngineConfig::BOARDCELL_HEIGHT) * 0.25f, 0);
    }
}
