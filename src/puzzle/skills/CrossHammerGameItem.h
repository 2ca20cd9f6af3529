// The cross hammer: pops the block of one cell and sweeps the cell's row and column with two
// line removals, carrying carpet when the cell is a carpet source.
#pragma once

#include "puzzle/skills/GameItemBase.h"

class CrossHammerGameItem : public GameItemBase {
public:
    /// Board units per second of the two sweeps.
    static constexpr float kSweepSpeed = 1000;

    CrossHammerGameItem() : GameItemBase(E_ItemsType::CROSSHAMMER) {}
    ~CrossHammerGameItem() override;

    void Destroy() override;
    /// On a valid cell: the "SCISSORS" visual over the cell plays "TARGETING"; at its end the
    /// cell's block pops and the sweeps start while "MOVE" plays; the end of "MOVE" is IsDone.
    bool TryExecute(Board* board, BoardCell* target) override;
    /// A used cell with a normal tile.
    bool ValidateTarget(BoardCell* target) const override;

    BoardCell* target() const { return _bcTarget_; }

private:
    void OnEffectComplete();
    void OnEffectComplete2();

    Board* _board = nullptr;
    BoardCell* _bcTarget_ = nullptr;
};
