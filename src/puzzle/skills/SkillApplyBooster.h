// Turns the start boosters chosen before the level into special pieces on random plain pieces
// free of obstacles, one every 0.15 s. A kind that finds no such piece goes back to the game
// state's list, to be tried again at a later booster step.
#pragma once

#include <vector>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillBase.h"

class SkillApplyBooster : public GameSkillBase {
public:
    static constexpr float kInterval = 0.15f;

    using GameSkillBase::GameSkillBase;
    /// Collects the chosen boosters behind those still pending; done at once without any.
    void Ignite() override;
    void UpdateMe(float delta_) override;
    void Destroy() override {}

    const std::vector<E_Blocktype>& pending() const { return _listBooster; }

    /// Puts a new piece of the kind, made by the object factory, in place of the cell's piece,
    /// which is let go; none when the kind cannot be made.
    static BlockBase* ReplaceBlock(BoardCell* cell, E_Blocktype type);

private:
    void PlaceNext();
    /// Replaces a random plain piece free of obstacles by a new piece of the kind.
    bool TryPlace(E_Blocktype type);

    float _fTimer = 0;
    std::vector<E_Blocktype> _listBooster;
};
