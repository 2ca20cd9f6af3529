// A boomerang piece that pops: it strikes its orthogonal neighbours, shows its take-off and
// launches one flying boomerang. Done within its ignition.
#pragma once

#include "puzzle/skills/GameSkillBase.h"

class SkillNormalPlane : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;
    void SetSkill(BoardCell* origin_, bool iscarpet_, bool noeffect_);
    void Ignite() override;
    void UpdateMe(float) override {}
    void Destroy() override {}

private:
    BoardCell* _origin = nullptr;
    bool _bNoEffect = false;
};
