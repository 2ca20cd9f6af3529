// Where a block on a cell may fall to, or from where blocks may fall into it: the straight
// neighbour first, then the others, with the depth of the straight chains below generators.
#pragma once

#include <vector>

class BoardCell;

class BoardCellRouteVertices {
public:
    /// Back to the defaults.
    void clear();
    /// The first straight vertex becomes the top one; any other goes to the secondary list once.
    void addVertex(BoardCell* cell, bool isSecondary);
    /// The cell is the top vertex or a secondary one.
    bool IsNormalVertex(const BoardCell* cell) const;
    void SetTopPriorityDepthFromGenerator(int depth);

    BoardCell* topPrioirtyRouteVertex = nullptr;
    std::vector<BoardCell*> secondaryPriorityRouteVertices;
    bool isblockpopulatablelinearly = false;
    int mintopdepthfromgenerator = 99;
    int maxtopdepthfromgenerator = -1;
};
