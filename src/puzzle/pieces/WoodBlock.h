// The wood box: one level per hit, hit by a neighbour's plain pop only; it stays in place.
#pragma once

#include "puzzle/pieces/LevelledObstacleBlock.h"

class WoodBlock : public LevelledObstacleBlock {
public:
    WoodBlock();
    /// The wood box effect with the level left after the hit.
    void PlayExternalPopAnimation() override;
};
