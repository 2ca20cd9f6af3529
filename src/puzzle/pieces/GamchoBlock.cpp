/*
 * Runs a chain reaction through gamchos of one colour. Popping out of the last level and being
 * released both end in SetPoppingStateComplete, where _bReleased selects the handler. Either way
 * the group is released before the piece leaves its cell, because the search starts from
 * boardcell.
 */
#include "puzzle/pieces/GamchoBlock.h"

#include <vector>

#include "foundation/Utility.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/pieces/Properties.h"

GamchoBlock::GamchoBlock() {
    type = E_Blocktype::GAMCHO;
    _property = &Properties::GAMCHO_BLOCK();
}

void GamchoBlock::SetPoppingStateComplete() {
    if (_bReleased)
        HandleReleasedComplete();
    else
        HandlePopComplete();
}

void GamchoBlock::HandlePopComplete() {
    // A hit that takes health from 2 to 1 ends here; going from 1 to 0 continues into the release.
    if (health >= 1) {
        SetStableState();
        return;
    }
    // Set before ReleaseGroup, since its board-wide search can come across this very gamcho and
    // must be refused.
    _bReleased = true;
    ReleaseGroup();
    LeaveCell();
    SetReadyToDispose();
}

void GamchoBlock::HandleReleasedComplete() {
    ReleaseGroup();
    LeaveCell();
    SetReadyToDispose();
}

bool GamchoBlock::Release(int groupid) {
    if (_bReleased || groupid != color) return false;
    // This one is already leaving and will release the group itself when its pop completes.
    if (_enumGeneralState == E_BlockState::POPPING && health < 1) return false;
    health = 0;
    _bReleased = true;
    _enumGeneralState = E_BlockState::POPPING;
    _fStateTimer = GameEngineConfig::GAMCHO_RELEASE_DELAY_TIME;
    // Without an animator nothing would end a one-shot, and the gamcho would never be disposed.
    if (_aniSkin) {
        PlayAnimatorOnce("RELEASE");
        _bStateAnimationPlaying = true;
    }
    return true;
}

void GamchoBlock::ReleaseGlobalGamcho() {
    if (!boardcell) return;
    std::vector<BlockBase*> gamchos = boardcell->board()->GetBlocksByType(E_Blocktype::GAMCHO);
    Brimlet::Utility::ShuffleList(gamchos);
    for (BlockBase* block : gamchos) {
        auto* gamcho = dynamic_cast<GamchoBlock*>(block);
        if (gamcho && gamcho->Release(color)) return;
    }
}

void GamchoBlock::ReleaseGroup() {
    if (!boardcell) return;
    bool released = false;
    // Release stands left of the || so that it is called for each neighbouring gamcho; the other
    // way round, evaluation would stop after the first success.
    for (BoardCell* near : boardcell->listNearBoardCell)
        if (auto* gamcho = dynamic_cast<GamchoBlock*>(near->block)) released = gamcho->Release(color) || released;
    if (!released) ReleaseGlobalGamcho();
}
