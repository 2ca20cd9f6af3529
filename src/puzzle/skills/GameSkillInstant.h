// Skills whose whole work is done in their first update after ignition: the form of the skills
// whose own behaviour comes with the rainbow, boomerang, combination and booster pieces.
#pragma once

#include "puzzle/skills/GameSkillBase.h"

class GameSkillInstant : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;
    void Ignite() override { isIgnited = true; }
    void UpdateMe(float delta_) override;
    void Destroy() override {}

protected:
    /// The work, once, in the first update.
    virtual void Act() {}
};

/// A swapped pair that collects both pieces in its first update.
class GameSkillPairInstant : public GameSkillCombination {
public:
    using GameSkillCombination::GameSkillCombination;
    void Ignite() override { isIgnited = true; }
    void UpdateMe(float delta_) override;
    void Destroy() override {}
};
