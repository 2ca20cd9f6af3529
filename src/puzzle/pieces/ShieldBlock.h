// The shield: one level per hit, hit by a neighbour's plain pop only; it falls and swaps.
#pragma once

#include "puzzle/pieces/LevelledObstacleBlock.h"

class ShieldBlock : public LevelledObstacleBlock {
public:
    ShieldBlock();
    void PlayExternalPopAnimation() override;
};
