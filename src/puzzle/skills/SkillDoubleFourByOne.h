// Two swapped line pieces, in any orientation: the master slides onto the slave, the
// combination effect plays, and a vertical and a horizontal pair of sweeps leave the slave's
// cell (a cross).
#pragma once

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillCombineEffect.h"

class SkillDoubleFourByOne : public GameSkillCombination {
public:
    using GameSkillCombination::GameSkillCombination;

    void Ignite() override;
    void UpdateMe(float delta_) override;
    /// Gives the combination effect back if still held, and stops the slide.
    void Destroy() override;

    int step() const { return _intStep; }

private:
    void Step2();
    void Step3();

    SkillCombineEffect _effect;
    bool _bEffectDone = false;
    bool _bMasterTerminated = false;
    float _fTimer = 0;
};
