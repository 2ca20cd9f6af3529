// A bomb swapped with a line piece, a bonus bomb or a big bonus bomb: the plain pieces around
// the slave's cell are drawn into it and kept out of reach, three rows are swept from the slave's
// row and the rows beside it, 0.3 s later three columns, and the gathered pieces go with the
// columns. The cells around stay owned until 0.45 s after the columns.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillCombineEffect.h"

class SkillThreeByThreePlusFourByOne : public GameSkillCombination {
public:
    using GameSkillCombination::GameSkillCombination;

    void Ignite() override;
    void UpdateMe(float delta_) override;
    /// Gives the flash back if still held and stops the slide and the gathering tweens.
    void Destroy() override;

    int step() const { return _intStep; }
    const std::vector<BoardCell*>& ownedCells() const { return _listOwned.cells(); }

private:
    struct Suspended {
        std::weak_ptr<BlockBase> block;
        rt::TweenHandle scale, x, y;
    };

    void Gather();
    void Step2();
    void Step3();
    void Step4();
    /// The cell at the offset from the slave's cell, or none off the board.
    BoardCell* At(int col, int row) const;
    void KillGathering();

    bool _bEffectDone = false;
    float _fTimer = 0;
    std::vector<Suspended> _listSuspended;
    OwnedCells _listOwned;
    SkillCombineEffect _effect;
};
