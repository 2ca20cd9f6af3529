#include "puzzle/pieces/BoxBlock.h"

#include "puzzle/pieces/Properties.h"
#include "puzzle/skills/GameEffectManager.h"
#include "sound/GameSoundManager.h"

BoxBlock::BoxBlock() {
    type = E_Blocktype::BOX;
    _property = &Properties::BOX_BLOCK();
}

// Asked before the level is taken, so the effect shows the level the hit removes.
void BoxBlock::PlayPopAnimation() {
    BlockBase::PlayPopAnimation();
    GameEffectManager::Instance().AddJellyPopEffect(_fx, _fy, health);
}

void BoxBlock::PlayPopSound() {
    if (_property->SFX_POP != E_SoundType::NONE) GameSoundManager::Instance().PlaySFX(_property->SFX_POP, health);
}
