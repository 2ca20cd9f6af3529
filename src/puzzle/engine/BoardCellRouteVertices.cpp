/*
 * Collects a cell's fall routes, one preferred vertex and a list of others, and the range of
 * depths reported for it.
 */
#include "puzzle/engine/BoardCellRouteVertices.h"

#include <algorithm>

void BoardCellRouteVertices::clear() { *this = BoardCellRouteVertices(); }

void BoardCellRouteVertices::addVertex(BoardCell* cell, bool isSecondary) {
    if (!isSecondary && !topPrioirtyRouteVertex) {
        topPrioirtyRouteVertex = cell;
        return;
    }
    auto& list = secondaryPriorityRouteVertices;
    if (std::find(list.begin(), list.end(), cell) == list.end()) list.push_back(cell);
}

bool BoardCellRouteVertices::IsNormalVertex(const BoardCell* cell) const {
    // Without a top vertex a null cell would equal it, hence the extra test.
    if (cell == topPrioirtyRouteVertex) return cell != nullptr;
    const auto& list = secondaryPriorityRouteVertices;
    return std::find(list.begin(), list.end(), cell) != list.end();
}

void BoardCellRouteVertices::SetTopPriorityDepthFromGenerator(int depth) {
    isblockpopulatablelinearly = true;
    // The defaults 99 and -1 let the first depth set both ends: depths 4, then 2, give 2 and 4.
    mintopdepthfromgenerator = std::min(mintopdepthfromgenerator, depth);
    maxtopdepthfromgenerator = std::max(maxtopdepthfromgenerator, depth);
}
