/*
 * Gives the skills their weak references to pieces, their cell ownership and the opening moves of
 * a swapped pair. SetSkill keeps the pair and lays the carpet, then HoldAndSlide starts tweens
 * whose end raises _bStepDone. Pieces are locked again at each use, since the board may dispose of
 * one while the skill runs.
 */
#include "puzzle/skills/GameSkillBase.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/TileBase.h"
#include "runtime/tween/Tweens.h"

std::weak_ptr<BlockBase> WeakBlock(BlockBase* block) {
    if (!block) return {};
    // The weak reference must come from the owning pointer, so the piece is looked up by address;
    // an unlisted piece gives an empty reference.
    for (const auto& kept : GameBoardManager::Instance().blocks())
        if (kept.get() == block) return kept;
    return {};
}

void GameSkillBase::LayCarpet(BoardCell* cell) const {
    if (IsCarpet && cell && cell->IsCarpetable()) cell->tile->SetCarpet();
}

void OwnedCells::Own(BoardCell* cell) {
    cell->SetOwned();
    _cells.push_back(cell);
}

void OwnedCells::Release() {
    std::vector<BoardCell*> cells;
    // Emptied before the first onEmpty call, so a Release made from within that call finds no
    // cells.
    cells.swap(_cells);
    for (BoardCell* cell : cells) {
        cell->SetDeOwned();
        if (!cell->isTemporaryOwned()) cell->board()->onEmpty(cell);
    }
}

void GameSkillCombination::SetSkill(BlockBase* master_, BlockBase* slave_) {
    _bbMaster = WeakBlock(master_);
    _bbSlave = WeakBlock(slave_);
    BoardCell* mastercell = master_ ? master_->boardcell : nullptr;
    BoardCell* slavecell = slave_ ? slave_->boardcell : nullptr;
    IsCarpet = (mastercell && mastercell->IsCarpetSourceable()) || (slavecell && slavecell->IsCarpetSourceable());
    if (IsCarpet) {
        LayCarpet(mastercell);
        LayCarpet(slavecell);
    }
    _bcOrigin = slavecell;
}

namespace {

/// Tweens the piece's x and y to the point over 0.1 s; the y tween is answered.
rt::TweenHandle SlideTo(const std::weak_ptr<BlockBase>& piece, float x, float y, rt::TweenHandle& tweenX) {
    // The tweens hold only weak references: a piece that has gone reads as 0 and ignores writes.
    auto get = [piece](bool isx) {
        return [piece, isx] {
            auto b = piece.lock();
            return b ? (isx ? b->x() : b->y()) : 0.0f;
        };
    };
    auto set = [piece](bool isx) {
        return [piece, isx](float v) {
            if (auto b = piece.lock()) isx ? b->x(v) : b->y(v);
        };
    };
    tweenX = rt::Tweens::Float(get(true), set(true), x, 0.1f);
    return rt::Tweens::Float(get(false), set(false), y, 0.1f);
}

}  // namespace

void GameSkillCombination::HoldAndSlide(bool toMidpoint, bool hold) {
    BlockBase* m = master();
    BlockBase* s = slave();
    if (m && hold) m->SetHoldBySkill();
    if (s && hold) s->SetHoldBySkill();
    // Nothing can slide with a piece missing, so the step counts as done at once.
    if (!m || !s) {
        _bStepDone = true;
        return;
    }
    // With the master at x 100 and the slave at 200, both go to 150, or the master alone goes to
    // 200.
    const float x = toMidpoint ? (m->x() + s->x()) / 2 : s->x();
    const float y = toMidpoint ? (m->y() + s->y()) / 2 : s->y();
    _tweenY = SlideTo(_bbMaster, x, y, _tweenX);
    _tweenY.OnComplete(Guarded<GameSkillCombination>([](GameSkillCombination& self) { self._bStepDone = true; }));
    if (toMidpoint) _tweenSlaveY = SlideTo(_bbSlave, x, y, _tweenSlaveX);
}

void GameSkillCombination::ShowPieces(bool show) {
    if (BlockBase* m = master()) m->visible(show);
    if (BlockBase* s = slave()) s->visible(show);
}

void GameSkillCombination::Terminate(std::weak_ptr<BlockBase>& piece) {
    std::shared_ptr<BlockBase> kept = piece.lock();
    piece.reset();
    if (kept && !kept->IsReadyToDisposeState()) kept->SetTerminate(true);
}

void GameSkillCombination::KillSlide() {
    _tweenX.Kill();
    _tweenY.Kill();
    _tweenSlaveX.Kill();
    _tweenSlaveY.Kill();
}
