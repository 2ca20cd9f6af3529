// Two swapped line pieces, in any orientation: the master slides onto the slave, the
// combination effect plays, and a vertical and a horizontal pair of sweeps leave the slave's
// cell (a cross).
#pragma once

#include <memory>

#include "puzzle/skills/GameSkillBase.h"

namespace Brimlet {
class PoolItemContainer;
}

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
    void OnEffectComplete();
    void ReleaseEffect();

    std::shared_ptr<Brimlet::PoolItemContainer> _poolItem;
    bool _bEffectDone = false;
    bool _bMasterTerminated = false;
    float _fTimer = 0;
};
