// What a boomerang piece does when it pops by itself. This form ends in its first update.
#pragma once

#include "puzzle/skills/GameSkillInstant.h"

class BoardCell;

class SkillNormalPlane : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
    void SetSkill(BoardCell* origin_, bool iscarpet_, bool noeffect_);

protected:
    BoardCell* _origin = nullptr;
    bool _bNoEffect = false;
};
