// Set-up of the skills that end in their first update: each keeps what its callers hand it.
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/ObstacleBlocks.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/skills/BringDownColorBombSkill.h"
#include "puzzle/skills/ColorBombProjectile.h"

void ColorBombProjectile::SetSkill(rt::Vec2 origin_, BlockBase* target_, E_Blocktype type_, int color_) {
    _origin = origin_;
    _target = WeakBlock(target_);
    _type = type_;
    _color = color_;
}

void BringDownColorBombSkill::SetSkill(BoardCell* origin_, BringdownBlock* block_) {
    _origin = origin_;
    _block = WeakBlock(block_);
}
