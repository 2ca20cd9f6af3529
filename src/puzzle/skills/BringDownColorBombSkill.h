// What a collected bring-down piece does. This form ends in its first update.
#pragma once

#include <memory>

#include "puzzle/skills/GameSkillInstant.h"

class BoardCell;
class BringdownBlock;

class BringDownColorBombSkill : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
    void SetSkill(BoardCell* origin_, BringdownBlock* block_);

protected:
    BoardCell* _origin = nullptr;
    std::weak_ptr<BlockBase> _block;
};
