// The projectile a rainbow combination throws at a piece to turn it into a special piece. This
// form ends in its first update.
#pragma once

#include <memory>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillInstant.h"
#include "runtime/Math.h"

class SkillWildCombinationProjectile : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
    void SetSkill(rt::Vec2 origin_, BlockBase* target_, E_Blocktype specialtype, bool iscarpet_);

protected:
    rt::Vec2 _origin;
    std::weak_ptr<BlockBase> _target;
    E_Blocktype _specialType = E_Blocktype::NONE;
};
