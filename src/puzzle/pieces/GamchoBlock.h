// The gamcho: one level per hit, hit by a neighbour's plain pop only. Its group is its colour:
// when one leaves, the gamchos of its group are released one after another, neighbours first.
#pragma once

#include "puzzle/pieces/LevelledObstacleBlock.h"

class GamchoBlock : public LevelledObstacleBlock {
public:
    GamchoBlock();

    void SetPoppingStateComplete() override;
    void HandlePopComplete();
    void HandleReleasedComplete();
    /// Starts leaving without a report when `groupid` is its group; false when it is already
    /// released, of another group or popping out of its last level.
    bool Release(int groupid);
    /// Releases one random gamcho of the group elsewhere on the board.
    void ReleaseGlobalGamcho();

    bool released() const { return _bReleased; }

private:
    /// The neighbours of the group first, else one elsewhere on the board.
    void ReleaseGroup();

    bool _bReleased = false;
};
