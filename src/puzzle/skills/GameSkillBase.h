// The base of every skill: a plain object that acts on the board over a number of fixed steps,
// owned and stepped by the skill manager. Also the pieces shared by several skills: the cells a
// skill owns so the board does not refill them, the carpet and hold-and-slide openings of the
// swapped pairs.
#pragma once

#include <memory>
#include <vector>

#include "runtime/tween/Tween.h"

class BlockBase;
class Board;
class BoardCell;

enum class E_SkillLDirection { SOUTH = 0, NORTH = 1, EAST = 2, WEST = 3 };

class GameSkillBase : public std::enable_shared_from_this<GameSkillBase> {
public:
    explicit GameSkillBase(Board* board) : _board(board) {}
    virtual ~GameSkillBase() = default;
    GameSkillBase(const GameSkillBase&) = delete;
    GameSkillBase& operator=(const GameSkillBase&) = delete;

    // Called by the manager, in this order.
    /// Once, right after the skill is listed.
    virtual void Ignite() = 0;
    /// Once per fixed step while listed; sets isDone when finished.
    virtual void UpdateMe(float delta_) = 0;
    /// Once, after the pass in which the skill reported done, or when the manager is cleared.
    /// Gives back what the skill still holds and stops its tweens.
    virtual void Destroy() = 0;

    Board* _board;
    bool isIgnited = false;
    bool isDone = false;
    /// The carpet flag: while set, the skill lays carpet on the carpetable cells it reaches;
    /// the pieces it pops carry carpet in turn.
    bool IsCarpet = false;

protected:
    /// Lays carpet on the cell's tile when the flag is set and the cell is carpetable.
    void LayCarpet(BoardCell* cell) const;
    /// A callback that runs `fn` on this skill only while the skill still lives.
    template <class Skill, class Fn>
    auto Guarded(Fn fn) {
        std::weak_ptr<GameSkillBase> weak = weak_from_this();
        return [weak, fn](auto&&... args) {
            if (auto self = weak.lock()) fn(static_cast<Skill&>(*self), args...);
        };
    }
};

/// The cells a skill works on, marked so that the board does not refill them while it runs.
class OwnedCells {
public:
    void Own(BoardCell* cell);
    /// Unmarks each cell in order and reports to the board those no skill owns any longer.
    void Release();
    const std::vector<BoardCell*>& cells() const { return _cells; }

private:
    std::vector<BoardCell*> _cells;
};

/// The opening of a swapped pair: both pieces kept, the carpet flag from the master's cell, or
/// else the slave's, laid on both cells; the combination fires on the slave's cell.
class GameSkillCombination : public GameSkillBase {
public:
    using GameSkillBase::GameSkillBase;
    void SetSkill(BlockBase* master_, BlockBase* slave_);

    /// The pieces while they still live; none once the board has disposed of them.
    BlockBase* master() const { return _bbMaster.lock().get(); }
    BlockBase* slave() const { return _bbSlave.lock().get(); }
    BoardCell* origin() const { return _bcOrigin; }

protected:
    /// Holds both pieces (unless `hold` is off) and slides the master onto the slave, or both to
    /// their midpoint, in 0.1 s; the end of the master's slide sets `_bStepDone`.
    void HoldAndSlide(bool toMidpoint = false, bool hold = true);
    /// Both pieces shown or hidden, when they still live.
    void ShowPieces(bool show);
    /// Terminates the piece as collected, once, unless it is gone.
    static void Terminate(std::weak_ptr<BlockBase>& piece);
    /// Stops the slide's tweens.
    void KillSlide();

    std::weak_ptr<BlockBase> _bbMaster;
    std::weak_ptr<BlockBase> _bbSlave;
    BoardCell* _bcOrigin = nullptr;
    int _intStep = 0;
    bool _bStepDone = false;
    rt::TweenHandle _tweenX;
    rt::TweenHandle _tweenY;
    rt::TweenHandle _tweenSlaveX;
    rt::TweenHandle _tweenSlaveY;
};

/// The board object factory's own reference to the piece, for callbacks that may outlive it.
std::weak_ptr<BlockBase> WeakBlock(BlockBase* block);
