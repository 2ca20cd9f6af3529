// Two swapped bombs: the master slides onto the slave, the combination flash plays, and
// three-by-three blasts go off around the slave's cell about 0.06 s apart: two cells away to the
// north, south, west and east, then on the four diagonals.
#pragma once

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillCombineEffect.h"

class SkillDoubleThreeByThreeCombination : public GameSkillCombination {
public:
    using GameSkillCombination::GameSkillCombination;

    void Ignite() override;
    void UpdateMe(float delta_) override;
    /// Gives the flash back if still held, and stops the slide.
    void Destroy() override;

    int step() const { return _intStep; }

private:
    void PlayStep();
    /// A blast at the offset from the slave's cell; false when that cell is off the board.
    bool Blast(int col, int row);

    SkillCombineEffect _effect;
    float _fTimer = 0;
};
