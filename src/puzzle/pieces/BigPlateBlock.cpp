#include "puzzle/pieces/BigPlateBlock.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/pieces/Properties.h"

namespace {
// From the anchor to the centre of the four cells.
constexpr float kCentreOffset = 50;
}  // namespace

BigPlateBlock::BigPlateBlock() {
    type = E_Blocktype::BIGPLATE;
    _property = &Properties::BIGPLATE_BLOCK();
    health = _property->default_level;
}

void BigPlateBlock::SetAdditionalData() {
    if (_bInited || !boardcell) return;
    _bInited = true;
    Board* board = boardcell->board();
    const int col = boardcell->Col(), row = boardcell->Row();
    _listBoardCell = {boardcell};
    for (auto [c, r] : {std::pair{col, row - 1}, {col + 1, row}, {col + 1, row - 1}}) {
        BoardCell* cell = board->getBoardCellByPos(c, r);
        if (!cell || !cell->isUsing) continue;
        if (BlockBase* other = cell->block) other->SetTerminate(false);
        cell->AttachBlock(this);
        _listBoardCell.push_back(cell);
    }
    x(boardcell->displayX + kCentreOffset);
    y(boardcell->displayY - kCentreOffset);
    z(static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * row));
}

// Several hits in one step each count: there is no guard of a popping state, and layers are
// ignored.
void BigPlateBlock::SetPop(bool, bool) {
    if (health < 1) return;
    PlayPopAnimation();
    if (health == 1) {
        PlayPopSound();
        SetPoppingState();
        return;
    }
    --health;
    if (!_listBoardCell.empty()) _listBoardCell.front()->board()->OnPop(_listBoardCell.front(), this);
}

void BigPlateBlock::SetPoppingStateComplete() {
    LeaveCell();
    SetReadyToDispose();
}

void BigPlateBlock::LeaveCell() {
    // Before the plate has taken its cells it stands on its anchor alone.
    if (_listBoardCell.empty() && boardcell) _listBoardCell = {boardcell};
    for (BoardCell* cell : _listBoardCell) {
        if (cell->block != this) continue;
        cell->DetachBlock();
        cell->board()->onEmpty(cell);
    }
    _listBoardCell.clear();
    boardcell = nullptr;
}
