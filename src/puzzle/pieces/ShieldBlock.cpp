/*
 * Ties the shield to its record and plays its pop effect at the piece's own position.
 */
#include "puzzle/pieces/ShieldBlock.h"

#include "puzzle/pieces/Properties.h"
#include "puzzle/skills/GameEffectManager.h"

ShieldBlock::ShieldBlock() {
    type = E_Blocktype::SHIELD;
    _property = &Properties::SHIELD_BLOCK();
}

void ShieldBlock::PlayExternalPopAnimation() { GameEffectManager::Instance().AddShieldPopEffect(_fx, _fy); }
