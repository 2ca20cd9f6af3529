// A bomb swapped with a line piece, a bonus bomb or a big bonus bomb. This form ends in its
// first update and collects both pieces.
#pragma once

#include "puzzle/skills/GameSkillInstant.h"

class SkillThreeByThreePlusFourByOne : public GameSkillPairInstant {
public:
    using GameSkillPairInstant::GameSkillPairInstant;
};
