// The projectile of a bring-down colour bomb that repaints a piece. This form ends in its first
// update.
#pragma once

#include <memory>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillInstant.h"
#include "runtime/Math.h"

class ColorBombProjectile : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
    void SetSkill(rt::Vec2 origin_, BlockBase* target_, E_Blocktype type_, int color_);

protected:
    rt::Vec2 _origin;
    std::weak_ptr<BlockBase> _target;
    E_Blocktype _type = E_Blocktype::NONE;
    int _color = 0;
};
