// The step machine that both boomerang combinations share: the board freezes for the tuning's
// combine delay, the master slides onto the slave, both merge into the combination flash, the
// meeting cell's neighbours are struck and boomerangs launched, and a second later the skill ends
// and lets the board go at the latest.
#pragma once

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillCombineEffect.h"
#include "runtime/Math.h"

class SkillTwoByTwoCombinationBase : public GameSkillCombination {
public:
    using GameSkillCombination::GameSkillCombination;

    void Ignite() override;
    void UpdateMe(float delta_) override;
    /// Gives the flash back if still held, and stops the slide.
    void Destroy() override;

    int step() const { return _intStep; }

protected:
    virtual void PlaySounds() = 0;
    /// Where the flash plays.
    virtual rt::Vec2 EffectPosition() const = 0;
    /// Strikes around the meeting cell and launches; only called when the cell exists.
    virtual void StrikeAndLaunch() = 0;
    /// A poppable piece on the cell pops by the combination; the tile glows and takes carpet.
    void Strike(BoardCell* cell) const;

private:
    void Step1();
    void Step2();
    void Step3();
    void Finish();

    float _fTimer = 0;
    SkillCombineEffect _effect;
};
