// The big plate: one piece over four cells, its anchor and the cells below and to the right.
// Every hit takes a level and counts for its clear target; the last one clears all four cells.
#pragma once

#include <vector>

#include "puzzle/pieces/LevelledObstacleBlock.h"

class BoardCell;

class BigPlateBlock : public LevelledObstacleBlock {
public:
    BigPlateBlock();

    /// Once the board is built: takes the three other cells, removing what stands there uncounted.
    void SetAdditionalData() override;
    void SetPop(bool affectnear, bool byskill) override;
    void SetPoppingStateComplete() override;
    bool IsKnockBackable() const override { return false; }

    const std::vector<BoardCell*>& coveredCells() const { return _listBoardCell; }

protected:
    /// Leaves every covered cell that still holds the plate, however the plate goes.
    void LeaveCell() override;

private:
    std::vector<BoardCell*> _listBoardCell;
    bool _bInited = false;
};
