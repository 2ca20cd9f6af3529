/*
 * Brings three ways of moving, drop, custom target and swap, to one destination check. There
 * FinalAction queues the colour bomb skill and holds the piece; Collect later reports it, takes it
 * off its cell and marks it for disposal. Both steps work through boardcell, so the piece must
 * keep its cell until Collect has run.
 */
#include "puzzle/pieces/BringdownBlock.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/Properties.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/GameObject.h"

BringdownBlock::BringdownBlock() {
    type = E_Blocktype::BRINGDOWN;
    _property = &Properties::BRINGDOWN_BLOCK();
}

std::string BringdownBlock::ColorSuffix(int color) {
    static const char* const kSuffixes[] = {"_RED", "_YELLOW", "_GREEN", "_MAGENTA", "_NAVY", "_BLUE"};
    // The range test comes before the table is read: colour 6 takes entry 5, while 0 or 7 gives an
    // empty suffix instead of reading outside the array.
    return color >= 1 && color <= 6 ? kSuffixes[color - 1] : "";
}

void BringdownBlock::SetParam(const GameBoardObjectParameter* param) {
    BlockBase::SetParam(param);
    if (color == 0) color = GameState::Instance()->PickColorFromDropTable();
    // Built last because it depends on the final colour. Changing color afterwards leaves the old
    // suffix in the skeleton names until SetParam runs again.
    _strAnimationBase = _property->animation_prefix + ColorSuffix(color);
}

bool BringdownBlock::AtDestination() const { return boardcell && boardcell->isBringdownDestination; }

// True means the move was used up here and the caller must skip the base completion; false means
// nothing was changed.
bool BringdownBlock::StopAtDestination() {
    if (!AtDestination()) return false;
    FinalAction();
    SetIdleMState();
    return true;
}

void BringdownBlock::SetDropMStateComplete() {
    StopAlphaScale();
    if (!StopAtDestination()) BlockBase::SetDropMStateComplete();
}

void BringdownBlock::SetCustomTargetMStateComplete() {
    if (!StopAtDestination()) BlockBase::SetCustomTargetMStateComplete();
}

void BringdownBlock::SetSwapStateComplete() {
    if (!AtDestination()) {
        BlockBase::SetSwapStateComplete();
        return;
    }
    // The base completion is skipped at a destination, so the swap effect is hidden and the depth
    // set here; row 3 gives three times OFFSET_ROW_Z. AtDestination has already proved boardcell
    // non-null.
    if (rt::GameObject* effect = _goSwapEffect.Get()) effect->SetActive(false);
    z(static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * boardcell->Row()));
    StopAtDestination();
}

void BringdownBlock::SetPop(bool, bool) { SetPopOnlyLayered(); }

void BringdownBlock::SetPopOnlyLayered() {
    if (_layered) _layered->SetPop();
}

void BringdownBlock::PlayBounceAnimation() {
    if (!_bIsAnimationControlledBySkeleton) {
        BlockBase::PlayBounceAnimation();
        return;
    }
    // Returns before the layer is reached, so neither piece nor layer bounces while a state
    // animation runs.
    if (_bStateAnimationPlaying) return;
    if (_layered) _layered->PlayBounceAnimation();
    if (PlaySkeleton(_strAnimationBase + _property->animation_bounce, false)) _bStateAnimationPlaying = true;
}

void BringdownBlock::FinalAction() {
    BoardCell* cell = boardcell;
    if (!cell) return;
    PlayPopSound();
    GameSkillManager::Instance().AddBringDownColorBombSkill(cell->board(), cell, this);
    SetHoldBySkill();
}

void BringdownBlock::Collect() {
    // Counted once: a second call would count the piece again and lower the board's count twice.
    if (_enumGeneralState == E_BlockState::READYTODISPOSE) return;
    GameState* state = GameState::Instance();
    // Takes back the increment made by GameBoardManager::AllocBlock; bringdownRemain, lowered
    // there too, stays as it is.
    state->bringdownCountOnBoard -= 1;
    state->bringdownCollectedAtThisTurn = true;
    SetIdleMState();
    if (BoardCell* cell = boardcell) {
        // Reported before LeaveCell, while the piece still stands in the cell it is reported for.
        cell->board()->OnPop(cell, this);
        LeaveCell();
    }
    SetReadyToDispose();
}
