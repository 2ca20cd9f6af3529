// What a rainbow piece does when it pops by itself. This form ends in its first update and
// lets the rainbow piece go.
#pragma once

#include <memory>

#include "puzzle/skills/GameSkillInstant.h"

class BoardCell;
class RainbowBlock;

class SkillRainbow3 : public GameSkillInstant {
public:
    using GameSkillInstant::GameSkillInstant;
    void SetSkill(BoardCell* origin_, RainbowBlock* block_, bool iscarpet_);

protected:
    void Act() override;

    BoardCell* _origin = nullptr;
    std::weak_ptr<BlockBase> _block;
};
