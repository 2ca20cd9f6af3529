// Shows at the level's start where pieces enter the board and which way they fall: a wave of
// arrows runs from the generator cells along the drop routes, one step of depth every 0.05 s,
// and the skill ends a second after the last arrow. A board where everything falls south shows
// nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzle/skills/GameSkillBase.h"
#include "puzzle/skills/SkillVisual.h"

class SkillShowGravity : public GameSkillBase {
public:
    static constexpr float kTick = 0.05f;

    using GameSkillBase::GameSkillBase;
    void Ignite() override;
    void UpdateMe(float delta_) override;
    /// Gives every arrow back and forgets the shown cells.
    void Destroy() override;

    /// The arrow's animation for a cell's drop direction.
    static const char* ArrowAnimation(const std::string& dropDirection);
    /// The cells that have shown their arrow, in the order they did.
    const std::vector<BoardCell*>& shownCells() const { return _listAlreadyShown; }

private:
    void Tick();
    bool AlreadyShown(const BoardCell* cell) const;
    void ShowArrow(BoardCell* cell);

    std::vector<BoardCell*> _listNextLinearTarget;
    std::vector<BoardCell*> _listNextDiagnalTarget;
    std::vector<BoardCell*> _listAlreadyShown;
    int _intCurrentDepth = 0;
    float _fTimer = 0;
    bool _fShowingDone = false;
    std::vector<std::unique_ptr<SkillVisual>> _listEffect;
};
