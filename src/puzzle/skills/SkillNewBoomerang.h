// A boomerang projectile that flies to the most valuable target. This form ends in its first
// update.
#pragma once

#include "puzzle/skills/GameSkillInstant.h"

class BoardCell;

class SkillNewBoomerang : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
    void SetSkill(BoardCell* origin_, bool afterblow, bool iscarpet_);

protected:
    BoardCell* _origin = nullptr;
    bool _bAfterBlow = false;
};
