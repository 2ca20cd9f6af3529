/*
 * Chooses where a falling block goes next, finds colour matches around a cell, and recolours
 * starting blocks in search of a board where none of them matches. Falls follow the route records
 * of the cells: the straight way first, then the diagonals, ranked by the empty room beyond them.
 * Match searches read colours and states from the live blocks, so a changed colour counts in the
 * very next search. The room count uses one mark per cell, which has to be cleared before counting
 * starts.
 */
#include "puzzle/engine/BoardUtil.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "runtime/Random.h"

namespace {

constexpr int kMaxStraightDepth = 15;

bool IsNormalTile(const BoardCell* cell) { return cell->tile && cell->tile->type == E_Tiletype::NORMAL; }

BoardCell* FollowTop(const BoardCellRouteVertices& start, BoardCellRouteVertices BoardCell::*routes) {
    BoardCell* cell = start.topPrioirtyRouteVertex;
    // Pipes carry the fall on; a chain is at most the board's size, which also ends a cycle.
    for (int guard = 0; cell && guard < 108; ++guard) {
        if (IsNormalTile(cell)) return cell;
        cell = (cell->*routes).topPrioirtyRouteVertex;
    }
    return nullptr;
}

BoardCell* Unowned(BoardCell* cell) { return cell && cell->isTemporaryOwned() ? nullptr : cell; }

// Ties stay together in input order: with measures 2, 5, 5 the first 5 replaces the 2 and the
// second is appended. Without aboveZero the bar starts at -1, so a measure of 0 can win.
template <class Measure>
std::vector<BoardCell*> KeepGreatest(const std::vector<BoardCell*>& cells, Measure measure, bool aboveZero) {
    std::vector<BoardCell*> best;
    int top = aboveZero ? 0 : -1;
    for (BoardCell* cell : cells) {
        const int value = measure(cell);
        if (value > top) {
            top = value;
            best.assign(1, cell);
        } else if (value == top && (!aboveZero || value > 0)) {
            best.push_back(cell);
        }
    }
    return best;
}

// Depth-first search with backtracking, one recursion level per cell. Colours are written into the
// live blocks, so a test sees the choices made so far, the fixed blocks and the present colours of
// cells still to come.
struct ColourSearch {
    Board& board;
    const std::vector<BoardCell*>& cells;
    const std::vector<int>& colours;
    int budget = BoardUtil::kBreakMatchBudget;

    bool Matches(BoardCell* cell) const {
        std::unique_ptr<MatchInfo> info = BoardUtil::FindMatch(board, cell);
        return info && info->isMatchableSet();
    }

    bool Solve(std::size_t i) {
        if (i == cells.size()) return true;
        BlockBase* block = cells[i]->block;
        const int remembered = block->color;
        std::vector<int> order = colours;
        rt::Random::Shuffle(order.begin(), order.end());
        for (int colour : order) {
            // A try that finds the budget used up makes it negative: with 20000, the 20001st gives
            // -1. BreakPreMatch reads that sign to tell running out from having no colours left to
            // try.
            if (--budget < 0) break;
            block->color = colour;
            // The first test drops a colour before the costly recursion. Later cells have new
            // colours by the time Solve returns, so this cell is tested again against them.
            if (!Matches(cells[i]) && Solve(i + 1) && !Matches(cells[i])) return true;
            if (budget < 0) break;
        }
        block->color = remembered;
        return false;
    }
};

/// The match block count SearchFrom's result would have at the origin; -1 where it gives none.
int MatchBlockCountAt(const Board& board, BoardCell* origin) {
    if (!origin || !origin->block || !origin->block->IsMatchableState()) return -1;
    // SearchFrom's getMatchBlockCount: a run counts once it has two blocks beside the origin.
    const int color = origin->block->color, col = origin->Col(), row = origin->Row();
    const auto run = [&](int dc, int dr) {
        int n = 0;
        for (int c = col + dc, r = row + dr; BoardUtil::CheckBlock(board, c, r, color, nullptr); c += dc, r += dr) ++n;
        return n;
    };
    const int across = run(-1, 0) + run(1, 0), down = run(0, -1) + run(0, 1);
    // The origin is counted once, in the column term. Two above and two to the left give 3 + 2 =
    // 5, a row of four gives 1 + 3 = 4, and a lone neighbour adds nothing.
    return (down >= 2 ? down + 1 : 1) + (across >= 2 ? across : 0);
}

}  // namespace

BoardCell* BoardUtil::FindDropToTopPriority(const BoardCellRouteVertices& routes) {
    return FollowTop(routes, &BoardCell::dropToRouteVertices);
}

BoardCell* BoardUtil::FindDropFromTopPriority(const BoardCellRouteVertices& routes) {
    return FollowTop(routes, &BoardCell::dropFromRouteVertices);
}

// The straight cell decides first: if empty it is the only choice, and if its block is popping
// there is no target, so the falling block does not slide meanwhile. Any other block there, or no
// straight cell, opens the diagonals, which are narrowed by straight depth and then by reachable
// room.
BoardCell* BoardUtil::FindDropToBoardCell(const BoardCellRouteVertices& routes) {
    if (BoardCell* straight = FindDropToTopPriority(routes)) {
        if (!straight->block) return Unowned(straight);
        if (straight->block->IsPoppingState()) return nullptr;
    }
    if (routes.secondaryPriorityRouteVertices.empty()) return nullptr;
    std::vector<BoardCell*> candidates;
    for (BoardCell* cell : routes.secondaryPriorityRouteVertices)
        if (!cell->block && IsNormalTile(cell) && IsDropToPossibleAdjustingLookahead(cell, 0)) candidates.push_back(cell);
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return Unowned(candidates.front());
    std::vector<BoardCell*> deepest = KeepGreatest(candidates, [](BoardCell* c) { return EstimateDropToEmptyDepth(c, 0); }, false);
    if (deepest.size() == 1) return Unowned(deepest.front());
    // Every count starts from cleared marks, so a choice never depends on earlier searches.
    if (Board* board = deepest.front()->board()) ClearCheckingFlag(*board);
    std::vector<BoardCell*> widest;
    {
        std::vector<int> counts;
        // Marks stay set from one count to the next, so a cell reachable from two candidates is
        // credited to the earlier one.
        for (BoardCell* cell : deepest) counts.push_back(EstimateEmptyBoardCellCount(cell, cell, 0));
        int top = 0;
        for (std::size_t i = 0; i < deepest.size(); ++i) {
            if (counts[i] > top) {
                top = counts[i];
                widest.assign(1, deepest[i]);
            } else if (counts[i] == top && top > 0) {
                widest.push_back(deepest[i]);
            }
        }
    }
    if (widest.size() == 1) return Unowned(widest.front());
    return Unowned(candidates.front());
}

// Walks back along the straight supply route, starting at the cell itself. A droppable block or a
// generator refuses the slide; a block that cannot drop, an unused cell, the route's end or the
// lookahead limit allows it. With depth 0 and a limit of 3, three cells are examined.
bool BoardUtil::IsDropToPossibleAdjustingLookahead(BoardCell* cell, int depth) {
    BoardCell* current = cell;
    for (int count = depth; current; ++count) {
        if (count >= IngameSettings::DROP_LOOKAHEAD_DEPTH() || !current->isUsing) return true;
        if (current->block) return !current->block->IsDroppable();
        if (current->isGenerator) return false;
        current = current->dropFromRouteVertices.topPrioirtyRouteVertex;
    }
    return true;
}

int BoardUtil::EstimateDropToEmptyDepth(BoardCell* cell, int depth) {
    int count = 0;
    for (BoardCell* current = cell; current && depth + count < kMaxStraightDepth; current = current->dropToRouteVertices.topPrioirtyRouteVertex) {
        if (current->block) break;
        ++count;
    }
    return count;
}

// Floods over straight and diagonal routes. A cell with a block adds 0 but is still passed
// through, so room beyond it counts too. Marking a cell before recursing keeps joining or looping
// routes from counting it twice.
int BoardUtil::EstimateEmptyBoardCellCount(BoardCell* current, BoardCell* origin, float depth) {
    if (!current || !current->isUsing || current->checkingflag || (current == origin && depth != 0)) return 0;
    current->checkingflag = true;
    int count = EstimateEmptyBoardCellCount(current->dropToRouteVertices.topPrioirtyRouteVertex, origin, depth + 1);
    for (BoardCell* next : current->dropToRouteVertices.secondaryPriorityRouteVertices)
        count += EstimateEmptyBoardCellCount(next, origin, depth + 1);
    return count + (current->block ? 0 : 1);
}

void BoardUtil::ClearCheckingFlag(Board& board) {
    for (const auto& cell : board.GetListBoardCells()) cell->checkingflag = false;
}

// The scanning loops have no bounds check of their own; they end because this returns false where
// no usable, matchable block of the colour is found.
bool BoardUtil::CheckBlock(const Board& board, int col, int row, int color, std::vector<BoardCell*>* bucket) {
    BoardCell* cell = board.getBoardCellByPos(col, row);
    if (!cell || !cell->isUsing || !cell->block) return false;
    if (cell->block->color != color || !cell->block->IsMatchableState()) return false;
    if (bucket) bucket->push_back(cell);
    return true;
}

// Scans outwards on both sides and leaves the origin out. With the origin at column 4 and its
// colour at 2, 3 and 5, the bucket holds columns 3, 2, 5 and rowMatch grows by 3.
void BoardUtil::GetRowMatchInfo(const Board& board, int col, int row, int color, MatchInfo& info) {
    std::vector<BoardCell*> bucket;
    for (int c = col - 1; CheckBlock(board, c, row, color, &bucket); --c) {
    }
    for (int c = col + 1; CheckBlock(board, c, row, color, &bucket); ++c) {
    }
    if (bucket.size() < 2) return;
    info.rowMatch += static_cast<int>(bucket.size());
    info.rowBucket = std::move(bucket);
}

void BoardUtil::GetColMatchInfo(const Board& board, int col, int row, int color, MatchInfo& info) {
    std::vector<BoardCell*> bucket;
    for (int r = row - 1; CheckBlock(board, col, r, color, &bucket); --r) {
    }
    for (int r = row + 1; CheckBlock(board, col, r, color, &bucket); ++r) {
    }
    if (bucket.size() < 2) return;
    info.colMatch += static_cast<int>(bucket.size());
    info.colBucket = std::move(bucket);
}

// Tries the four squares with the origin as a corner; each complete one adds its other three
// cells. A cell shared by two squares is added twice.
void BoardUtil::GetTwoByTwoMatchInfo(const Board& board, int col, int row, int color, MatchInfo& info) {
    for (int side : {-1, 1}) {
        if (!CheckBlock(board, col + side, row, color, nullptr)) continue;
        for (int vertical : {1, -1}) {
            if (CheckBlock(board, col, row + vertical, color, nullptr) && CheckBlock(board, col + side, row + vertical, color, nullptr)) {
                info.squareBucket.push_back(board.getBoardCellByPos(col + side, row));
                info.squareBucket.push_back(board.getBoardCellByPos(col, row + vertical));
                info.squareBucket.push_back(board.getBoardCellByPos(col + side, row + vertical));
            }
        }
    }
}

std::unique_ptr<MatchInfo> BoardUtil::SearchFrom(const Board& board, BoardCell* origin) {
    if (!origin || !origin->block || !origin->block->IsMatchableState()) return nullptr;
    auto info = std::make_unique<MatchInfo>();
    info->matchOrigin = origin;
    const int color = origin->block->color;
    GetRowMatchInfo(board, origin->Col(), origin->Row(), color, *info);
    GetColMatchInfo(board, origin->Col(), origin->Row(), color, *info);
    // The counts leave the origin out, so 3 is a line of four; a line of five or more skips the
    // squares.
    if (info->colMatch <= 3 && info->rowMatch <= 3) GetTwoByTwoMatchInfo(board, origin->Col(), origin->Row(), color, *info);
    return info;
}

std::unique_ptr<MatchInfo> BoardUtil::FindMatch(const Board& board, BoardCell* origin) {
    return FindInnerBetterMatch(board, SearchFrom(board, origin));
}

bool BoardUtil::MakesMatch(const Board& board, BoardCell* origin) {
    if (!origin || !origin->block || !origin->block->IsMatchableState()) return false;
    // The test of SearchFrom's result without building it: a line of three or a square.
    const int color = origin->block->color, col = origin->Col(), row = origin->Row();
    const auto same = [&](int c, int r) { return CheckBlock(board, c, r, color, nullptr); };
    const auto run = [&](int dc, int dr) {
        int n = 0;
        for (int c = col + dc, r = row + dr; n < 2 && same(c, r); c += dc, r += dr) ++n;
        return n;
    };
    if (run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2) return true;
    for (int side : {-1, 1}) {
        if (!same(col + side, row)) continue;
        for (int vertical : {1, -1})
            if (same(col, row + vertical) && same(col + side, row + vertical)) return true;
    }
    return false;
}

// Looks through the match for a cell whose own match is larger. From the end of a row of four,
// counting 4, a cell inside it with two more blocks below counts 3 + 3 = 6 and takes over. The
// caller gives up the result passed in and gets back one of the two.
std::unique_ptr<MatchInfo> BoardUtil::FindInnerBetterMatch(const Board& board, std::unique_ptr<MatchInfo> result) {
    if (!result || !result->isMatchableSet()) return result;
    std::unique_ptr<MatchInfo> best;
    // Starting at 3, only a cell counting 4 or more gets a full search; among equals the first
    // found stays.
    int bestCount = 3;
    // The count is read from the runs alone; a full search is built only for a better cell.
    const auto better = [&](BoardCell* cell) {
        const int count = MatchBlockCountAt(board, cell);
        if (count <= bestCount) return;
        bestCount = count;
        best = SearchFrom(board, cell);
    };
    if (result->colMatch > 2)
        for (BoardCell* cell : result->colBucket) better(cell);
    if (result->rowMatch > 2)
        for (BoardCell* cell : result->rowBucket) better(cell);
    for (BoardCell* cell : result->squareBucket) better(cell);
    return best && bestCount > result->getMatchBlockCount() ? std::move(best) : std::move(result);
}

// Collects normal blocks on normal tiles whose level entry has C at -1 or 0. Other blocks keep
// their colour and enter the search only as neighbours. With nothing collected, Solve succeeds at
// once.
bool BoardUtil::BreakPreMatch(Board& board) {
    std::vector<BoardCell*> cells;
    for (int row = 0; row < board.rowCount; ++row) {
        for (int col = 0; col < board.colCount; ++col) {
            BoardCell* cell = board.getBoardCellByPos(col, row);
            if (!cell->isUsing || !cell->block || !cell->tile || cell->tile->type != E_Tiletype::NORMAL) continue;
            const auto& entry = cell->initialBoardCellData;
            if (!entry || entry->blocktype != E_Blocktype::NORMAL || !entry->blockparam) continue;
            if (entry->blockparam->C == -1 || entry->blockparam->C == 0) cells.push_back(cell);
        }
    }
    const std::vector<int>& colours = board.leveldata().drop_colors;
    ColourSearch search{board, cells, colours};
    if (!search.Solve(0)) {
        if (search.budget < 0) Brimlet::Debug::LogWarning("BreakPreMatch: the starting-colour search ran out of tries; the colours stay");
        return false;
    }
    // The search writes only the colours, so the skins are brought in line once, after it
    // succeeds.
    for (BoardCell* cell : cells) cell->block->RefreshSkin();
    return true;
}
