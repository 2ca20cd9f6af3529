// Two swapped rainbows: a circle grows from between them and pops every piece and every bare
// tile of the board, the cells nearest first. The player cannot move while it runs.
#pragma once

#include <vector>

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"
#include "runtime/Math.h"

class SkillDoubleWildCombination : public GameSkillCombination {
public:
    struct Target {
        BoardCell* bc = nullptr;
        float distance = 0;
        bool isChecked = false;
    };

    using GameSkillCombination::GameSkillCombination;
    ~SkillDoubleWildCombination() override;

    void SetSkill(BlockBase* master_, BlockBase* slave_);
    void Ignite() override;
    void UpdateMe(float delta_) override;
    void Destroy() override;

    float radius() const { return _radius; }
    const std::vector<Target>& targets() const { return _listTargets; }

private:
    void Grow(float delta_);

    rt::Vec3 _v2Origin;
    bool _bEffectDone = false;
    SkillVisual _goSkin;
    float _radius = 0;
    std::vector<Target> _listTargets;
};
