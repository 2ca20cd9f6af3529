// What a bring-down piece at its destination fires: it repaints up to five plain pieces of other
// colours in the piece's colour, throwing a projectile at one every 0.05 s, and collects the
// piece once every projectile has landed.
#pragma once

#include <memory>
#include <vector>

#include "puzzle/skills/GameSkillBase.h"

class BoardCell;
class BringdownBlock;
class ColorBombProjectile;

class BringDownColorBombSkill : public GameSkillBase {
public:
    static constexpr int kMaxTargets = 5;
    static constexpr float kThrowInterval = 0.05f;

    using GameSkillBase::GameSkillBase;
    void SetSkill(BoardCell* origin_, BringdownBlock* block_);
    /// Chooses the targets and reserves them.
    void Ignite() override;
    /// Throws at the next target, or finishes once every projectile has landed.
    void UpdateMe(float delta_) override;
    void Destroy() override {}

    int color() const { return _intColor; }
    std::vector<BlockBase*> targets() const;
    const std::vector<std::shared_ptr<ColorBombProjectile>>& projectiles() const { return _listColorBombSkills; }

protected:
    void Finish();

    BoardCell* _origin = nullptr;
    std::weak_ptr<BlockBase> _block;
    int _intColor = 0;
    float _fTimer = 0;
    std::vector<std::weak_ptr<BlockBase>> _listTargets;
    std::vector<std::shared_ptr<ColorBombProjectile>> _listColorBombSkills;
};
