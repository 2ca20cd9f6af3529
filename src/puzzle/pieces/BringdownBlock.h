// The bring-down piece: it falls and swaps like a block but never pops; hits only reach its
// layer. When a move ends on a destination cell it fires the bring-down colour bomb there and
// waits held until the bomb collects it.
#pragma once

#include <string>

#include "puzzle/pieces/BlockBase.h"

class BringdownBlock : public BlockBase {
public:
    BringdownBlock();

    /// Colour 0 draws one from the drop table; the animation names carry the colour.
    void SetParam(const GameBoardObjectParameter* param) override;
    void SetDropMStateComplete() override;
    void SetCustomTargetMStateComplete() override;
    void SetSwapStateComplete() override;
    void SetPop(bool affectnear, bool byskill) override;
    void SetPopByLineRemove(bool) override { SetPopOnlyLayered(); }
    void SetPopByBomb(bool) override { SetPopOnlyLayered(); }
    void SetPopByBomb2(bool) override { SetPopOnlyLayered(); }
    void SetPopByMarble() override { SetPopOnlyLayered(); }
    std::string GetIdleAnimationName() const override { return _property->animation_idle + "_" + std::to_string(color); }
    std::string GetIdleAnimationForSkeleton() const override { return _strAnimationBase + _property->animation_idle; }
    void PlayBounceAnimation() override;

    /// A hit reaches the layer, if there is one, and nothing else.
    void SetPopOnlyLayered();
    /// At the destination: the pop sound, the colour bomb on this cell, and the hold.
    void FinalAction();
    /// Leaves the board counted, once; called by the colour bomb when it ends.
    void Collect();
    void SetDone() { Collect(); }

    /// "_RED" to "_BLUE" for colours 1 to 6; nothing for any other colour.
    static std::string ColorSuffix(int color);

    std::string _strAnimationBase;

private:
    bool AtDestination() const;
    /// At a destination: the final action, and no further fall or report.
    bool StopAtDestination();
};
