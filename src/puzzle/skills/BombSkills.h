// The skills that clear an area around a cell: SkillBomb2 for a bomb or big bonus bomb popped by
// itself (the eight neighbours, then a second ring 0.13 s later), SkillBomb for one blast of the
// double bomb (the eight neighbours and a push of the ring two cells away), SkillBonusBomb for a
// bonus bomb (the four orthogonal neighbours). None pops its own cell; every cell hit stays
// owned, and so is not refilled, until the skill ends.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "puzzle/skills/GameSkillBase.h"

/// A (column, row) offset; row +1 is the row above.
using BombOffset = std::pair<int, int>;

class BombSkillBase : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;
    /// Counts down, and ends the skill when the countdown runs out.
    void UpdateMe(float delta_) override;
    void Destroy() override {}

    BoardCell* origin() const { return origin_; }
    const std::vector<BoardCell*>& targetCells() const { return _listTargetCells.cells(); }

protected:
    void SetOrigin(BoardCell* cell);
    /// The origin looked up again by its column and row.
    BoardCell* OriginCell() const;
    /// The cell at an offset from the origin, or none off the board.
    BoardCell* At(const BombOffset& offset) const;
    /// Owns the cell, lets its tile glow (a bare tile takes the bomb), pops its piece with the
    /// skill's reaction, and lays carpet when `carpet` and the flag allow.
    void HitCell(BoardCell* cell, bool carpet = true);
    /// The origin's tile glows, and gets carpet when `carpet` and the flag allow.
    void GlowOrigin(bool carpet);
    /// The piece's reaction to this skill.
    virtual void React(BlockBase* block) = 0;
    /// Done, then the owned cells are released.
    void Finish();

    int _intOriginCol = 0;
    int _intOriginRow = 0;
    BoardCell* origin_ = nullptr;
    OwnedCells _listTargetCells;
    float _fTimer = 0;
};

class SkillBomb : public BombSkillBase {
public:
    static const std::array<BombOffset, 8> kCells;
    static const std::array<BombOffset, 16> kKnockbacks;
    static constexpr float kKnockBackPower = 800;

    using BombSkillBase::BombSkillBase;
    void SetSkill(BoardCell* origin_, bool iscarpet_);
    void Ignite() override;

protected:
    void React(BlockBase* block) override;
};

class SkillBomb2 : public BombSkillBase {
public:
    static const std::array<BombOffset, 8> kFirstRing;
    /// The outer cells behind each first-ring cell, in the order they are queued.
    static const std::array<std::vector<BombOffset>, 8> kSecondRing;

    using BombSkillBase::BombSkillBase;
    void SetSkill(BoardCell* origin_, bool iscarpet);
    void Ignite() override;
    void UpdateMe(float delta_) override;
    void Destroy() override;

    const std::vector<BoardCell*>& secondTargets() const { return _listSecondTarget; }

protected:
    void React(BlockBase* block) override;

private:
    void SecondPhase();

    std::vector<BoardCell*> _listSecondTarget;
    std::vector<BoardCell*> _listSecondCarpetable;
    bool _bSecondPhaseDone = false;
};

class SkillBonusBomb : public BombSkillBase {
public:
    static const std::array<BombOffset, 4> kCells;

    using BombSkillBase::BombSkillBase;
    void SetSkill(BoardCell* origin_);
    void Ignite() override;

protected:
    void React(BlockBase* block) override;
};
