// Two swapped bombs. This form ends in its first update and collects both pieces.
#pragma once

#include "puzzle/skills/GameSkillInstant.h"

class SkillDoubleThreeByThreeCombination : public GameSkillPairInstant {
public:
    using GameSkillPairInstant::GameSkillPairInstant;
};
