#include "puzzle/skills/GameSkillBase.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/TileBase.h"
#include "runtime/tween/Tweens.h"

std::weak_ptr<BlockBase> WeakBlock(BlockBase* block) {
    if (!block) return {};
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

void GameSkillCombination::HoldAndSlide() {
    BlockBase* m = master();
    BlockBase* s = slave();
    if (m) m->SetHoldBySkill();
    if (s) s->SetHoldBySkill();
    if (!m || !_bcOrigin) {
        _bStepDone = true;
        return;
    }
    std::weak_ptr<BlockBase> piece = _bbMaster;
    auto get = [](const std::weak_ptr<BlockBase>& w, bool isx) {
        return [w, isx] {
            auto b = w.lock();
            return b ? (isx ? b->x() : b->y()) : 0.0f;
        };
    };
    auto set = [](const std::weak_ptr<BlockBase>& w, bool isx) {
        return [w, isx](float v) {
            if (auto b = w.lock()) isx ? b->x(v) : b->y(v);
        };
    };
    _tweenX = rt::Tweens::Float(get(piece, true), set(piece, true), _bcOrigin->displayX, 0.1f);
    _tweenY = rt::Tweens::Float(get(piece, false), set(piece, false), _bcOrigin->displayY, 0.1f);
    _tweenY.OnComplete(Guarded<GameSkillCombination>([](GameSkillCombination& self) { self._bStepDone = true; }));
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
}
