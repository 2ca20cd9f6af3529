/*
 * Clears the board with a growing circle. SetSkill must come before Ignite, which places the
 * animation at the stored midpoint and measures each cell's distance from it. UpdateMe waits for
 * the animation to end, then lets Grow widen the radius and strike the cells it has passed. Once
 * every cell is checked, both pieces are terminated, and the next update marks the skill done.
 */
#include "puzzle/skills/SkillDoubleWildCombination.h"

#include <algorithm>
#include <cmath>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillConfig.h"
#include "sound/GameSoundManager.h"

SkillDoubleWildCombination::~SkillDoubleWildCombination() = default;

void SkillDoubleWildCombination::SetSkill(BlockBase* master_, BlockBase* slave_) {
    GameSkillCombination::SetSkill(master_, slave_);
    const float mx = master_ ? master_->x() : 0;
    const float my = master_ ? master_->y() : 0;
    const float sx = slave_ ? slave_->x() : mx;
    const float sy = slave_ ? slave_->y() : my;
    // Halfway between the pieces: x positions of 0 and 80 give 40. Without a slave, its position
    // defaults to the master's, so the origin is the master's own position.
    _v2Origin = {(mx + sx) / 2, (my + sy) / 2, -1000};
}

void SkillDoubleWildCombination::Ignite() {
    isIgnited = true;
    _intStep = 1;
    for (BlockBase* piece : {master(), slave()}) {
        if (!piece) continue;
        piece->SetHoldBySkill();
        piece->visible(false);
    }
    _bEffectDone = false;
    _goSkin.Take("WILD_SPINE", false, _v2Origin, true);
    _goSkin.PlayOnce("WILDPOPWILD", Guarded<SkillDoubleWildCombination>([](SkillDoubleWildCombination& self) {
        self._bEffectDone = true;
        self._goSkin.Release();
    }));
    _listTargets.clear();
    if (_board)
        for (const auto& cell : _board->GetListBoardCells()) {
            // Distances are measured once, in display units, as the origin stays fixed while the
            // circle grows. The entries point to cells that the board's list owns.
            const float dx = cell->displayX - _v2Origin.x;
            const float dy = cell->displayY - _v2Origin.y;
            _listTargets.push_back({cell.get(), std::sqrt(dx * dx + dy * dy), false});
        }
    GameEffectManager::Instance().AddWildWildBGEffect(_v2Origin.x, _v2Origin.y);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_COMBINATION_DOUBLE_5X1, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

void SkillDoubleWildCombination::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    switch (_intStep) {
        case 1:
            if (!_bEffectDone) return;
            _intStep = 2;
            GameEffectManager::Instance().ShakeBoard(false, 30);
            return;
        case 2: Grow(delta_); return;
        default: isDone = true; return;
    }
}

void SkillDoubleWildCombination::Grow(float delta_) {
    _radius += GameSkillConfig::SKILL_WILDWILD_SPEED * delta_;
    GameEffectManager& effects = GameEffectManager::Instance();
    for (Target& target : _listTargets) {
        // A cell is struck once, when the radius has gone strictly past it: one at distance 50
        // waits while the radius is exactly 50. Cells passed in the same update are struck in list
        // order, not by distance.
        if (target.isChecked || !(target.distance < _radius)) continue;
        target.isChecked = true;
        BoardCell* cell = target.bc;
        if (!cell->block) {
            if (cell->tile) cell->tile->SetPop();
        } else if (cell->IsPoppable()) {
            // A piece that is not poppable is left alone, yet its cell still counts as checked, so
            // it cannot hold up the end of the skill.
            cell->block->SetPopBySkill();
            effects.ShakeBoard(false, 5);
        }
        if (cell->tile) cell->tile->PlayGlow();
        LayCarpet(cell);
    }
    // Also true for an empty list, so without a board the skill still ends.
    const bool all = std::all_of(_listTargets.begin(), _listTargets.end(), [](const Target& t) { return t.isChecked; });
    if (!all) return;
    Terminate(_bbMaster);
    Terminate(_bbSlave);
    _intStep = 3;
}

void SkillDoubleWildCombination::Destroy() { _goSkin.Release(); }
