// The boomerang of a boomerang combination that carries the other piece's skill to its target.
// This form ends in its first update.
#pragma once

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillInstant.h"

class BoardCell;

class SkillTwoByTwoCombinationBoomerang : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
    void SetSkill(BoardCell* origin_, E_Blocktype combinedtype_, bool iscarpet_);

protected:
    BoardCell* _origin = nullptr;
    E_Blocktype _combinedType = E_Blocktype::NONE;
};
