/*
 * Turns the popping of a special piece into a request to the board for its skill. Depending on the
 * record's post-affect flag, the request goes out in SetPoppingState or in
 * SetPoppingStateComplete, so one pop does not ask in both. The rainbow adds two routes of its
 * own, a finished swap and a hit by a skill, and then stays held until SetDone releases it.
 */
#include "puzzle/pieces/SpecialBlockBase.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/Properties.h"
#include "runtime/GameObject.h"

bool SpecialBlockBase::IsActivatableByDoubleClick() const {
    const SpecialBlockPropertyBase* record = special();
    return record && record->isActivatableByDoubleClick;
}

bool SpecialBlockBase::IsPostAffect() const {
    const SpecialBlockPropertyBase* record = special();
    return record && record->isPostAffect;
}

void SpecialBlockBase::SetPoppingState() {
    BlockBase::SetPoppingState();
    // Set after the base call so that the piece's own delay wins: 0.3 for the line pieces, 0 for
    // those that do not set one.
    _fStateTimer = _specialBlcokDelay;
    // The state is tested again because the base call need not have led to popping, and a piece
    // with health left must not fire.
    if (!IsPostAffect() && _enumGeneralState == E_BlockState::POPPING && health <= 0 && boardcell) {
        Board* board = boardcell->board();
        board->OnSpecialPop(boardcell, this);
        board->OnPoppedBySkill(boardcell);
    }
}

void SpecialBlockBase::SetPoppingStateComplete() {
    // Asked before the base call ends the popping, while the cell is still at hand to pass on.
    if (IsPostAffect() && health <= 0 && boardcell) boardcell->board()->OnSpecialPop(boardcell, this);
    BlockBase::SetPoppingStateComplete();
}

void SpecialBlockBase::SetSkinWithMake() {
    BlockBase::SetSkin();
    // Pieces placed while the board is built stay silent.
    if (GameState::Instance()->IsLevelStarted) {
        PlayMakeSound();
        PlayMakeAnimation();
    }
}

VerticalBlock::VerticalBlock() {
    type = E_Blocktype::VERTICAL;
    _property = &Properties::VERTICAL_BLOCK();
    _specialBlcokDelay = 0.3f;
}

HorizontalBlock::HorizontalBlock() {
    type = E_Blocktype::HORIZONTAL;
    _property = &Properties::HORIZONTAL_BLOCK();
    _specialBlcokDelay = 0.3f;
}

BombBlock::BombBlock() {
    type = E_Blocktype::BOMB;
    _property = &Properties::BOMB_BLOCK();
}

BonusBombBlock::BonusBombBlock() {
    type = E_Blocktype::BONUSBOMB;
    _property = &Properties::BONUSBOMB_BLOCK();
}

BigBonusBombBlock::BigBonusBombBlock() {
    type = E_Blocktype::BIGBONUSBOMB;
    _property = &Properties::BIGBONUSBOMB_BLOCK();
}

RainbowBlock::RainbowBlock() {
    type = E_Blocktype::RAINBOW;
    _property = &Properties::RAINBOW_BLOCK();
}

void RainbowBlock::SetParam(const GameBoardObjectParameter* param) {
    BlockBase::SetParam(param);
    // Drops any colour the parameter brought; a rainbow gets one only when IgniteBySkill draws it.
    color = 0;
}

void RainbowBlock::SetSwapStateComplete() {
    if (rt::GameObject* effect = _goSwapEffect.Get()) effect->SetActive(false);
    if (!boardcell) return;
    PlayPopSound();
    // This route fires without SetPop and takes no health here, which is why SetDone may still
    // have to report the pop.
    boardcell->board()->OnSpecialPop(boardcell, this);
    SetHoldBySkill();
}

void RainbowBlock::SetPopByLineRemove(bool iscarpet) {
    // The carpet flag stays for the skill that this hit adds.
    IsPopBySomthingCarpeted = iscarpet;
    IgniteBySkill();
}

void RainbowBlock::SetPopByBomb2(bool iscarpet) {
    IsPopBySomthingCarpeted = iscarpet;
    IgniteBySkill();
}

void RainbowBlock::IgniteBySkill() {
    SetPop(false, false);
    // A hit that did not start the popping leaves the colour and the hold untouched.
    if (_enumGeneralState != E_BlockState::POPPING) return;
    color = GameState::Instance()->PickColorFromDropTable();
    if (boardcell) SetHoldBySkill();
}

void RainbowBlock::SetDone() {
    if (isDone) return;
    if (BoardCell* cell = boardcell) {
        // A rainbow ignited by a hit was reported when its last health went.
        if (health > 0) cell->board()->OnPop(cell, this);
        // The cell is left before disposal, so the board does not keep a piece that is going away.
        LeaveCell();
    }
    isDone = true;
    SetReadyToDispose();
}

BoomerangBlock::BoomerangBlock() {
    type = E_Blocktype::BOOMERANG;
    _property = &Properties::BOOMERANG_BLOCK();
}
