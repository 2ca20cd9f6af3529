/*
 * Answers questions about one found match from its run lengths and cell lists. Run lengths count
 * the origin while the lists leave it out, and a run matters only from three cells on; squares
 * have no such threshold. TrySwitchOrigin and PreCheckCarpet change the match, the other methods
 * only read it.
 */
#include "puzzle/engine/MatchInfo.h"

#include <algorithm>

#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"

std::vector<BoardCell*> MatchInfo::getMatchingBoardCells() const {
    std::vector<BoardCell*> out;
    if (colMatch > 2) out.insert(out.end(), colBucket.begin(), colBucket.end());
    if (rowMatch > 2) out.insert(out.end(), rowBucket.begin(), rowBucket.end());
    out.insert(out.end(), squareBucket.begin(), squareBucket.end());
    return out;
}

// Blocks are copied unchecked, so the result can hold nulls, and a cell in both a run and a square
// gives its block twice.
std::vector<BlockBase*> MatchInfo::getMatchingBlocks() const {
    std::vector<BlockBase*> out;
    const auto add = [&](const std::vector<BoardCell*>& cells) {
        for (BoardCell* cell : cells) out.push_back(cell->block);
    };
    if (colMatch > 2) add(colBucket);
    if (rowMatch > 2) add(rowBucket);
    if (matchOrigin) out.push_back(matchOrigin->block);
    add(squareBucket);
    return out;
}

// Looks in the lists whatever the run lengths are, so a cell of a run of two is found too; the
// origin is not.
bool MatchInfo::isMatchBaordCell(const BoardCell* cell) const {
    for (const auto* list : {&rowBucket, &colBucket, &squareBucket})
        if (std::find(list->begin(), list->end(), cell) != list->end()) return true;
    return false;
}

E_MATCHTYPE MatchInfo::GetMatchResultType() const {
    // Strongest result first: a row of five crossing a column of three is a wild, not a bomb.
    if (rowMatch > 4 || colMatch >= 5) return E_MATCHTYPE::NORMAL_WILD;
    if (rowMatch > 2 && colMatch > 2) return E_MATCHTYPE::NORMAL_BOMB;
    if (rowMatch > 3 || colMatch > 3) return E_MATCHTYPE::NORMAL_LINE;
    if (!squareBucket.empty()) return E_MATCHTYPE::NROMAL_PLANE;
    return E_MATCHTYPE::NORMAL;
}

bool MatchInfo::TrySwitchOrigin() {
    for (std::vector<BoardCell*>* list : {colMatch > 2 ? &colBucket : nullptr, rowMatch > 2 ? &rowBucket : nullptr, &squareBucket}) {
        if (!list) continue;
        const auto found = std::find_if(list->begin(), list->end(), [](const BoardCell* cell) {
            return cell->block && !cell->block->IsLayered();
        });
        if (found == list->end()) continue;
        // The pointer is taken out before the erase, which invalidates the iterator. One cell
        // leaves the list and one joins it, so the run lengths still hold.
        BoardCell* next = *found;
        list->erase(found);
        list->push_back(matchOrigin);
        matchOrigin = next;
        return true;
    }
    return false;
}

void MatchInfo::PreCheckCarpet() {
    const auto any = [](const std::vector<BoardCell*>& cells) {
        return std::any_of(cells.begin(), cells.end(), [](const BoardCell* cell) { return cell->IsCarpetSourceable(); });
    };
    IsCarpet = (matchOrigin && matchOrigin->IsCarpetSourceable()) || (colMatch > 2 && any(colBucket)) ||
               (rowMatch > 2 && any(rowBucket)) || any(squareBucket);
}
