/*
 * Binds the wood box to its block type and property record, and shows its pop as an effect at the
 * block's position.
 */
#include "puzzle/pieces/WoodBlock.h"

#include "puzzle/pieces/Properties.h"
#include "puzzle/skills/GameEffectManager.h"

WoodBlock::WoodBlock() {
    type = E_Blocktype::WOODBLOCK;
    _property = &Properties::WOODBLOCK_BLOCK();
}

void WoodBlock::PlayExternalPopAnimation() { GameEffectManager::Instance().AddWoodBoxPopEffect(_fx, _fy, health); }
