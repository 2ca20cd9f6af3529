// Shows the drop directions at the start of a level. This form ends in its first update.
#pragma once

#include "puzzle/skills/GameSkillInstant.h"

class SkillShowGravity : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
};
