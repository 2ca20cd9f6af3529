/*
 * Moves a point from the origin cell in a straight line and strikes each new cell it is found in.
 * SetSkill fixes the direction, speed and delay, UpdateMe moves the point, and Hit pops the
 * contents and updates the carpet state carried along the way. The sweep ends when the point finds
 * no cell or a shield stops it.
 */
#include "puzzle/skills/SkillLineRemove.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillConfig.h"

rt::Vec2 SkillLineRemove::DirectionVector(E_SkillLDirection dir) {
    switch (dir) {
        case E_SkillLDirection::SOUTH: return {0, -1};
        case E_SkillLDirection::NORTH: return {0, 1};
        case E_SkillLDirection::EAST: return {1, 0};
        case E_SkillLDirection::WEST: return {-1, 0};
    }
    return {0, 0};
}

void SkillLineRemove::SetSkill(BoardCell* origin_, E_SkillLDirection dir_, bool iscarpet, float delay, bool ignoreOrigin_,
                               bool ignoreShield_, float speed_, bool isscissor) {
    _origin = origin_;
    _enumDirection = dir_;
    _fX = origin_ ? origin_->displayX : 0;
    _fY = origin_ ? origin_->displayY : 0;
    // A speed of 0 selects the configured default.
    _fSpeed = speed_ != 0 ? speed_ : GameSkillConfig::SKILL_LINE_REMOVE_SPEED;
    if ((origin_ && origin_->IsCarpetSourceable()) || iscarpet)
        IsCarpet = true;
    else
        IsCarpet = origin_ && origin_->block && origin_->block->IsPopBySomthingCarpeted;
    _bIgnoreOrigin = ignoreOrigin_;
    _bIgnoreShield = ignoreShield_;
    _bScissor = isscissor;
    _fDelay = delay;
    v2Direction = DirectionVector(dir_);
}

void SkillLineRemove::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    // The update that uses up the delay does not move the point. With a delay of 0.05 s and
    // updates of 0.02 s, the first three updates wait and the fourth moves.
    if (_fDelay > 0) {
        _fDelay -= delta_;
        return;
    }
    _fX += v2Direction.x * _fSpeed * delta_;
    _fY += v2Direction.y * _fSpeed * delta_;
    BoardCell* cell = _board->getBoardCellByPixel(_fX, _fY);
    if (!cell) {
        isDone = true;
        return;
    }
    // The point can stay in one cell for several updates; this keeps the cell from being struck
    // again.
    if (cell == _bcPrevTarget) return;
    _bcPrevTarget = cell;
    Hit(cell);
}

void SkillLineRemove::Hit(BoardCell* cell) {
    if (cell->tile) cell->tile->PlayGlow();
    if (cell == _origin && _bIgnoreOrigin) return;
    GameEffectManager& effects = GameEffectManager::Instance();
    if (cell->IsPoppable()) {
        cell->block->SetPopByLineRemove(IsCarpet);
        if (_bScissor) effects.AddScissorPopEffect(cell->displayX, cell->displayY);
    }
    // The block is read again after the pop, so a cell that the pop has already emptied has its
    // tile struck too.
    if (cell->block) {
        if (cell->block->type == E_Blocktype::WOODBLOCK) IsCarpet = false;
    } else if (cell->tile) {
        cell->tile->SetPopByLineRemove();
        if (_bScissor) effects.AddScissorPopEffect(cell->displayX, cell->displayY);
        if (cell->block && cell->block->type == E_Blocktype::WOODBLOCK) IsCarpet = false;
    }
    // Carpet is picked up only after the cell has been struck. If a sweep without carpet crosses a
    // source cell, that cell is popped without carpet, and laying starts at the next one.
    if (IsCarpet)
        LayCarpet(cell);
    else
        IsCarpet = cell->IsCarpetSourceable();
    // Tested last, so the shield's own cell is still struck before the sweep stops there.
    if (!_bIgnoreShield && cell->block && cell->block->type == E_Blocktype::SHIELD && !cell->block->IsLayered())
        isDone = true;
}
