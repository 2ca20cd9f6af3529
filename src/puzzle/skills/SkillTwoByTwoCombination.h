// Two swapped boomerangs: after the merge, the eight cells around the meeting cell are struck
// and three boomerangs leave it in the same step.
#pragma once

#include "puzzle/skills/SkillTwoByTwoCombinationBase.h"

class SkillTwoByTwoCombination : public SkillTwoByTwoCombinationBase {
public:
    using SkillTwoByTwoCombinationBase::SkillTwoByTwoCombinationBase;

protected:
    void PlaySounds() override;
    /// The slave's present position.
    rt::Vec2 EffectPosition() const override;
    void StrikeAndLaunch() override;
};
