// Places the chosen start boosters on the board. This form places none: it marks the boosters
// handed over and ends in its first update.
#pragma once

#include "puzzle/skills/GameSkillInstant.h"

class SkillApplyBooster : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;

protected:
    void Act() override;
};
