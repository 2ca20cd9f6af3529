/*
 * Supplies the sounds, flash position and strike for a boomerang merged with a different piece.
 * SetSkill works out the carried kind, and StrikeAndLaunch hands it to the projectile skill.
 */
#include "puzzle/skills/SkillTwoByTwoOtherCombination.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/skills/GameSkillManager.h"
#include "sound/GameSoundManager.h"

void SkillTwoByTwoOtherCombination::SetSkill(BlockBase* master_, BlockBase* slave_) {
    GameSkillCombination::SetSkill(master_, slave_);
    const bool masterIsBoomerang = master_ && master_->type == E_Blocktype::BOOMERANG;
    // The order of the swap does not matter: boomerang onto bomb and bomb onto boomerang both give
    // BOMB. If the other piece is null, the kind is NONE.
    const BlockBase* other = masterIsBoomerang ? slave_ : master_;
    _combinedtype = other ? other->type : E_Blocktype::NONE;
}

void SkillTwoByTwoOtherCombination::PlaySounds() {
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_COMBINATION_MATCH, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

rt::Vec2 SkillTwoByTwoOtherCombination::EffectPosition() const {
    return _bcOrigin ? rt::Vec2{_bcOrigin->displayX, _bcOrigin->displayY} : rt::Vec2{};
}

void SkillTwoByTwoOtherCombination::StrikeAndLaunch() {
    // Neighbours that are not in use are skipped.
    for (BoardCell* near : _bcOrigin->listNearBoardCell)
        if (near->isUsing) Strike(near);
    GameSkillManager::Instance().AddTwoByTwoCombinationProjectileSkill(_board, _bcOrigin, _combinedtype, IsCarpet);
}
