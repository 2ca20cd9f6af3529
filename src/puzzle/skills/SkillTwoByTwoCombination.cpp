/*
 * Holds the parts of a combination that strikes the cells around its origin and launches three
 * planes. StrikeAndLaunch needs _bcOrigin to be set, while EffectPosition manages without it,
 * preferring the slave piece, then the cell, then a default position.
 */
#include "puzzle/skills/SkillTwoByTwoCombination.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillManager.h"
#include "sound/GameSoundManager.h"

void SkillTwoByTwoCombination::PlaySounds() {
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_PLANE_LAUNCH, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

rt::Vec2 SkillTwoByTwoCombination::EffectPosition() const {
    if (BlockBase* s = slave()) return {s->x(), s->y()};
    return _bcOrigin ? rt::Vec2{_bcOrigin->displayX, _bcOrigin->displayY} : rt::Vec2{};
}

void SkillTwoByTwoCombination::StrikeAndLaunch() {
    // Orthogonal and diagonal neighbours are kept in separate lists, so both loops are needed to
    // cover the ring around the origin.
    for (BoardCell* near : _bcOrigin->listNearBoardCell)
        if (near->isUsing) Strike(near);
    for (BoardCell* near : _bcOrigin->listDiagnalBoardCell)
        if (near->isUsing) Strike(near);
    // The take-off is added once here, ahead of the loop, and not once for each plane.
    GameEffectManager::Instance().AddPlaneTakeOffEffect(_bcOrigin->displayX, _bcOrigin->displayY, true);
    GameSkillManager& skills = GameSkillManager::Instance();
    for (int i = 0; i < 3; ++i) skills.AddNormalPlaneSkill(_board, _bcOrigin, IsCarpet, true);
}
