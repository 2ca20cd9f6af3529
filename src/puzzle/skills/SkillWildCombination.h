// A rainbow swapped with another special piece. This form ends in its first update and
// collects both pieces.
#pragma once

#include "puzzle/skills/GameSkillInstant.h"

class SkillWildCombination : public GameSkillPairInstant {
public:
    using GameSkillPairInstant::GameSkillPairInstant;
};
