// The bubble: one level per hit, hit by a neighbour's plain pop only. In the obstacle turn it
// spreads into a neighbouring cell: an empty one first, then a plain piece, then a special one.
#pragma once

#include "puzzle/pieces/BlockBase.h"

class BoardCell;

class BubbleBlock : public BlockBase {
public:
    BubbleBlock();

    void SetSkin() override;
    void OnAnimationCompleteForSkeleton() override;
    std::string GetIdleAnimationName() const override { return _property->animation_idle + "_" + std::to_string(health); }

    /// Spreads into a shuffled neighbour that the priority allows: 0 an empty normal tile, 1 a
    /// plain piece without a layer, 2 a special piece without a layer. True when it spread.
    bool RunBubble(int priority);
    /// Replaces whatever stands in the target, without a pop or a report, by a new bubble.
    void CreateBubble(BoardCell* target);
    /// The spreading animation from `from`; it freezes the board while it plays.
    void PlayGenAnimation(const BoardCell* from);
};
