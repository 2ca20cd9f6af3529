// One sweep of a line piece: a point that leaves a cell's centre in one board direction and hits
// every cell it enters, once each, until it leaves the board or is stopped by a bare shield.
#pragma once

#include "puzzle/skills/GameSkillBase.h"
#include "runtime/Math.h"

class SkillLineRemove : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;

    /// `speed_` 0 means the default line speed; `delay` seconds pass before the point moves.
    void SetSkill(BoardCell* origin_, E_SkillLDirection dir_, bool iscarpet, float delay, bool ignoreOrigin_,
                  bool ignoreShield_, float speed_, bool isscissor);
    void Ignite() override { isIgnited = true; }
    void UpdateMe(float delta_) override;
    /// The sweep holds no visuals.
    void Destroy() override {}

    /// The unit vector of a direction, in board display space (y up).
    static rt::Vec2 DirectionVector(E_SkillLDirection dir);

    E_SkillLDirection direction() const { return _enumDirection; }
    BoardCell* origin() const { return _origin; }

private:
    /// The hits on a cell the point has just entered.
    void Hit(BoardCell* cell);

    E_SkillLDirection _enumDirection = E_SkillLDirection::SOUTH;
    float _fX = 0;
    float _fY = 0;
    float _fSpeed = 0;
    float _fDelay = 0;
    BoardCell* _origin = nullptr;
    rt::Vec2 v2Direction;
    BoardCell* _bcPrevTarget = nullptr;
    bool _bIgnoreShield = false;
    bool _bIgnoreOrigin = false;
    bool _bScissor = false;
};
