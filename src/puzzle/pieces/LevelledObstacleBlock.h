// An obstacle that shows its levels left in its animation names: the animator plays
// "IDLE_<level>" and "POP_<level>", the skeleton the record's prefix before those.
#pragma once

#include <string>

#include "puzzle/pieces/BlockBase.h"

class LevelledObstacleBlock : public BlockBase {
public:
    std::string GetIdleAnimationName() const override { return Levelled(_property->animation_idle); }
    std::string GetIdleAnimationForSkeleton() const override { return _property->animation_prefix + GetIdleAnimationName(); }
    std::string GetPopAnimationName() const override { return Levelled(_property->animation_pop); }
    std::string GetPopAnimationNameFroSkeleton() const override { return _property->animation_prefix + GetPopAnimationName(); }

protected:
    std::string Levelled(const std::string& name) const { return name + "_" + std::to_string(health); }
};
