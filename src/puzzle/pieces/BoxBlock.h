// The box: one level per hit, hit by a neighbour's plain pop and by a neighbour popped by a
// skill; it stays in place. Its pop shows the jelly effect of the level it had.
#pragma once

#include "puzzle/pieces/LevelledObstacleBlock.h"

class BoxBlock : public LevelledObstacleBlock {
public:
    BoxBlock();
    void PlayPopAnimation() override;
    /// The record's pop sound with the level as its variant.
    void PlayPopSound() override;
};
