// The single hammer: clears what one cell holds. Its block pops by the hammer (a layered block
// loses one layer level instead); without a block, its grass loses one level.
#pragma once

#include "puzzle/skills/GameItemBase.h"
#include "runtime/tween/Tween.h"

class SingleHammerGameItem : public GameItemBase {
public:
    /// Seconds from the end of the aiming animation to the hit.
    static constexpr float kHitDelay = 0.8f;

    SingleHammerGameItem() : GameItemBase(E_ItemsType::SINGLEHAMMER) {}
    ~SingleHammerGameItem() override;

    void Destroy() override;
    /// On a valid cell: the "ERASER" visual over the cell plays "TARGETING", then "CLEAN", and
    /// the hit comes kHitDelay seconds later.
    bool TryExecute(Board* board, BoardCell* target) override;
    /// A used cell with a normal tile whose block may be single-hammered, or without a block
    /// a tile that carries a single-hammerable layer (grass).
    bool ValidateTarget(BoardCell* target) const override;

    BoardCell* target() const { return _bcTarget_; }

private:
    void OnEffectComplete();
    void Hit();

    BoardCell* _bcTarget_ = nullptr;
    rt::TweenHandle _hit;
};
