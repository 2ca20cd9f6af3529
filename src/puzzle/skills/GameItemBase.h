// The base of the in-level items (the hammers): a short-lived object made when the player picks
// an item, which checks the tapped cell, plays its aiming visual over it, does its work when the
// visual ends and then reports IsDone; the engine destroys it when it closes the item turn.
#pragma once

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/SkillVisual.h"

class Board;
class BoardCell;

class GameItemBase {
public:
    explicit GameItemBase(E_ItemsType type) : _type(type) {}
    virtual ~GameItemBase() = default;
    GameItemBase(const GameItemBase&) = delete;
    GameItemBase& operator=(const GameItemBase&) = delete;

    /// Gives the action visual back to the scene pools; safe to call twice.
    virtual void Destroy();
    /// The item is dropped before it acted (or while it acts): the same as Destroy.
    virtual void Cancel() { Destroy(); }
    /// The tap on `target`: false when the item refuses the cell, which changes nothing; true
    /// when the item accepted it and is at work (IsRunning).
    virtual bool TryExecute(Board* board, BoardCell* target);
    /// Whether the item may be used on the cell.
    virtual bool ValidateTarget(BoardCell* target) const;

    E_ItemsType type() const { return _type; }
    /// The item's work is done; the engine then waits for a stable board and completes the turn.
    bool IsDone = false;
    /// A target was accepted and the item is at work; further taps are ignored.
    bool IsRunning = false;

protected:
    E_ItemsType _type;
    SkillVisual _actionEffect;  ///< the pooled action visual and its skeleton
};
