/*
 * Runs a whole skill inside Ignite: the origin and its neighbours in use get their carpet,
 * poppable neighbours are popped, and GameSkillManager receives the projectile that flies on.
 * SetSkill has to come first, because it fixes the origin and the carpet flag handed to that
 * projectile; without an origin Ignite only marks the skill done.
 */
#include "puzzle/skills/SkillNormalPlane.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillManager.h"

void SkillNormalPlane::SetSkill(BoardCell* origin_, bool iscarpet_, bool noeffect_) {
    _origin = origin_;
    IsCarpet = (origin_ && origin_->IsCarpetSourceable()) || iscarpet_ ||
               (origin_ && origin_->block && origin_->block->IsPopBySomthingCarpeted);
    _bNoEffect = noeffect_;
}

void SkillNormalPlane::Ignite() {
    isIgnited = true;
    if (_origin) {
        if (!_bNoEffect) GameEffectManager::Instance().AddPlaneTakeOffEffect(_origin->displayX, _origin->displayY, false);
        LayCarpet(_origin);
        for (BoardCell* near : _origin->listNearBoardCell) {
            if (!near->isUsing) continue;
            if (near->tile) near->tile->PlayGlow();
            LayCarpet(near);
            // Glow and carpet do not depend on this test; only the pop does.
            if (near->IsPoppable()) near->block->SetPopBySkill();
        }
        GameSkillManager::Instance().AddTwoByTwoProjectileSkill(_board, _origin, false, IsCarpet);
    }
    isDone = true;
}
