/*
 * Strikes the cells around an origin. SetSkill stores the origin's column and row and the carpet
 * flag, Ignite hits the first cells and starts a timer, and UpdateMe runs it down to Finish, which
 * releases the cells. HitCell does the shared work and leaves the piece to React, so the skills
 * differ in offsets, timing and the pop they call. SkillBomb2 adds a phase: Ignite queues outer
 * cells, and the first expiry of its timer strikes them.
 */
#include "puzzle/skills/BombSkills.h"

#include <algorithm>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"

const std::array<BombOffset, 8> SkillBomb::kCells = {{{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// These 16 offsets are the full border of the 5 by 5 square around the origin, corners included.
const std::array<BombOffset, 16> SkillBomb::kKnockbacks = {{{-2, 2},
                                                            {-2, 1},
                                                            {-2, 0},
                                                            {-2, -1},
                                                            {-2, -2},
                                                            {2, 2},
                                                            {2, 1},
                                                            {2, 0},
                                                            {2, -1},
                                                            {2, -2},
                                                            {-1, 2},
                                                            {0, 2},
                                                            {1, 2},
                                                            {-1, -2},
                                                            {0, -2},
                                                            {1, -2}}};
const std::array<BombOffset, 8> SkillBomb2::kFirstRing = {{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
// Entry i lies behind kFirstRing[i], so both tables must keep the same order: {-1, 1} at index 0
// leads to {-2, 1} and {-1, 2}. Diagonal neighbours have two cells behind them and straight ones
// have one, 12 in all without repeats; the corners of the 5 by 5 square are left out.
const std::array<std::vector<BombOffset>, 8> SkillBomb2::kSecondRing = {{{{-2, 1}, {-1, 2}},
                                                                         {{0, 2}},
                                                                         {{1, 2}, {2, 1}},
                                                                         {{-2, 0}},
                                                                         {{2, 0}},
                                                                         {{-2, -1}, {-1, -2}},
                                                                         {{0, -2}},
                                                                         {{1, -2}, {2, -1}}}};
const std::array<BombOffset, 4> SkillBonusBomb::kCells = {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

// ---- shared ---------------------------------------------------------------------------------

void BombSkillBase::SetOrigin(BoardCell* cell) {
    origin_ = cell;
    _intOriginCol = cell ? cell->Col() : 0;
    _intOriginRow = cell ? cell->Row() : 0;
}

BoardCell* BombSkillBase::OriginCell() const { return _board->getBoardCellByPos(_intOriginCol, _intOriginRow); }

BoardCell* BombSkillBase::At(const BombOffset& offset) const {
    return _board->getBoardCellByPos(_intOriginCol + offset.first, _intOriginRow + offset.second);
}

void BombSkillBase::HitCell(BoardCell* cell, bool carpet) {
    // Owned before the pop, so the cell cannot be refilled between losing its piece and the end of
    // the skill.
    _listTargetCells.Own(cell);
    if (cell->tile) {
        cell->tile->PlayGlow();
        // A tile under a piece only glows here; the bomb reaches it directly when nothing lies on
        // it.
        if (!cell->block) cell->tile->SetPopByBomb();
    }
    if (cell->IsPoppable()) React(cell->block);
    if (carpet) LayCarpet(cell);
}

void BombSkillBase::GlowOrigin(bool carpet) {
    BoardCell* cell = OriginCell();
    // The pointer is refreshed and may become null, but the offsets keep working from the stored
    // column and row.
    origin_ = cell;
    if (!cell) return;
    if (cell->tile) cell->tile->PlayGlow();
    if (carpet) LayCarpet(cell);
}

void BombSkillBase::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    _fTimer -= delta_;
    if (_fTimer <= 0) Finish();
}

void BombSkillBase::Finish() {
    isDone = true;
    _listTargetCells.Release();
}

// ---- SkillBomb ------------------------------------------------------------------------------

void SkillBomb::SetSkill(BoardCell* origin, bool iscarpet_) {
    SetOrigin(origin);
    IsCarpet = iscarpet_;
}

void SkillBomb::Ignite() {
    GlowOrigin(true);
    for (const BombOffset& offset : kCells)
        if (BoardCell* cell = At(offset)) HitCell(cell);
    // Pieces here are pushed, not popped, and their cells are not owned. The offset itself is the
    // direction and is not normalised, so {-2, 2} is passed as it stands.
    for (const BombOffset& offset : kKnockbacks) {
        BoardCell* cell = At(offset);
        if (cell && cell->block)
            cell->block->SetKnockBack({static_cast<float>(offset.first), static_cast<float>(offset.second)}, kKnockBackPower);
    }
    isIgnited = true;
    isDone = false;
    _fTimer = 0.4f;
}

void SkillBomb::React(BlockBase* block) { block->SetPopByBomb(IsCarpet); }

// ---- SkillBomb2 -----------------------------------------------------------------------------

void SkillBomb2::SetSkill(BoardCell* origin, bool iscarpet) {
    SetOrigin(origin);
    // Carpet can come from the caller, from the origin cell, or from the origin's piece having
    // been popped by something carpeted. With no origin, the caller's flag alone decides.
    if (iscarpet || (origin && origin->IsCarpetSourceable()))
        IsCarpet = true;
    else
        IsCarpet = origin && origin->block && origin->block->IsPopBySomthingCarpeted;
}

void SkillBomb2::Ignite() {
    GlowOrigin(true);
    for (size_t i = 0; i < kFirstRing.size(); ++i) {
        BoardCell* cell = At(kFirstRing[i]);
        // A missing neighbour also shuts off the cells listed behind it.
        if (!cell) continue;
        HitCell(cell);
        // Read after the hit, so what counts is the piece the cell still holds. A shield keeps the
        // cells behind it from being struck; wood lets the blast through but stops the carpet, so
        // wood at {0, 1} leaves {0, 2} hit without carpet.
        const BlockBase* block = cell->block;
        const bool shield = block && block->type == E_Blocktype::SHIELD;
        const bool wood = block && block->type == E_Blocktype::WOODBLOCK;
        for (const BombOffset& outer : kSecondRing[i]) {
            BoardCell* behind = At(outer);
            if (!behind) continue;
            if (!shield) _listSecondTarget.push_back(behind);
            // A cell behind a shield can enter this list, yet gets no carpet from it, because
            // SecondPhase walks only the targets.
            if (IsCarpet && !wood) _listSecondCarpetable.push_back(behind);
        }
    }
    isIgnited = true;
    isDone = false;
    _fTimer = 0.13f;
}

void SkillBomb2::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    _fTimer -= delta_;
    if (_fTimer > 0) return;
    // One timer serves both phases: 0.13 s to the second ring, then 0.3 s to Finish. The second
    // wait is set afresh, so any overshoot of the first is not deducted.
    if (!_bSecondPhaseDone)
        SecondPhase();
    else
        Finish();
}

void SkillBomb2::SecondPhase() {
    for (BoardCell* cell : _listSecondTarget) {
        const bool carpetable =
            std::find(_listSecondCarpetable.begin(), _listSecondCarpetable.end(), cell) != _listSecondCarpetable.end();
        // The outer cells become owned only now, not when they were queued.
        HitCell(cell, carpetable);
    }
    _fTimer = 0.3f;
    _bSecondPhaseDone = true;
}

void SkillBomb2::Destroy() {
    _listSecondTarget.clear();
    _listSecondCarpetable.clear();
}

void SkillBomb2::React(BlockBase* block) { block->SetPopByBomb2(IsCarpet); }

// ---- SkillBonusBomb -------------------------------------------------------------------------

void SkillBonusBomb::SetSkill(BoardCell* origin) {
    SetOrigin(origin);
    IsCarpet = origin && origin->IsCarpetSourceable();
}

void SkillBonusBomb::Ignite() {
    // The origin itself gets no carpet, though its four neighbours still can through HitCell's
    // default.
    GlowOrigin(false);
    for (const BombOffset& offset : kCells)
        if (BoardCell* cell = At(offset)) HitCell(cell);
    isIgnited = true;
    isDone = false;
    _fTimer = 0.4f;
}

void SkillBonusBomb::React(BlockBase* block) { block->SetPopByETC(); }
