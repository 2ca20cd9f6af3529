/*
 * Plays a combination in four timed steps held in _intStep. Ignite starts the slide and gathers
 * the neighbours, Step2 hides the two pieces and plays the effect, Step3 launches the rows, and
 * Step4 launches the columns and ends the gathered pieces. UpdateMe moves on when _bStepDone is
 * set, and from step 2 it sets that flag itself when _fTimer runs out. _bEffectDone is separate,
 * so the skill stays alive until both the last step and the effect have ended.
 */
#include "puzzle/skills/SkillThreeByThreePlusFourByOne.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/tween/Tweens.h"
#include "sound/GameSoundManager.h"

namespace {

/// The neighbours of the slave's cell in the order they are gathered.
constexpr int kNeighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

/// A float tween of one of the piece's values that lets go once the piece is gone.
rt::TweenHandle TweenOf(const std::weak_ptr<BlockBase>& piece, float (BlockBase::*get)() const,
                        void (BlockBase::*set)(float), float to, float seconds) {
    // Both callbacks hold the piece weakly, so the tween does not keep it alive; for a piece that
    // is gone the getter gives 0 and the setter does nothing.
    return rt::Tweens::Float(
        [piece, get] {
            auto b = piece.lock();
            return b ? ((*b).*get)() : 0.0f;
        },
        [piece, set](float v) {
            if (auto b = piece.lock()) ((*b).*set)(v);
        },
        to, seconds);
}

}  // namespace

BoardCell* SkillThreeByThreePlusFourByOne::At(int col, int row) const {
    return _bcOrigin && _board ? _board->getBoardCellByPos(_bcOrigin->Col() + col, _bcOrigin->Row() + row) : nullptr;
}

void SkillThreeByThreePlusFourByOne::Ignite() {
    isIgnited = true;
    _intStep = 1;
    HoldAndSlide();
    Gather();
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_COMBINATION_3X3_4X1, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

void SkillThreeByThreePlusFourByOne::Gather() {
    BlockBase* slave_ = slave();
    const float tx = slave_ ? slave_->x() : (_bcOrigin ? _bcOrigin->displayX : 0);
    const float ty = slave_ ? slave_->y() : (_bcOrigin ? _bcOrigin->displayY : 0);
    BlockBase* master_ = master();
    for (const auto& offset : kNeighbours) {
        BoardCell* cell = At(offset[0], offset[1]);
        if (!cell) continue;
        // The cell is owned before its block is examined, so empty cells and those whose block
        // stays put are held as well.
        _listOwned.Own(cell);
        BlockBase* block = cell->block;
        // The master is ruled out by pointer, as it may itself stand in one of the neighbouring
        // cells.
        if (!block || !block->IsDroppable() || dynamic_cast<SpecialBlockBase*>(block) ||
            block->type == E_Blocktype::BRINGDOWN || block == master_)
            continue;
        Suspended gathered{WeakBlock(block), {}, {}, {}};
        using Get = float (BlockBase::*)() const;
        using Set = void (BlockBase::*)(float);
        // The casts choose between the getter and setter overloads of one name. The moves take 0.1
        // s and the shrinking waits 0.2 s, so a piece arrives at full size and reaches scale 0
        // after 0.8 s.
        gathered.scale = TweenOf(gathered.block, static_cast<Get>(&BlockBase::Scale), static_cast<Set>(&BlockBase::Scale), 0, 0.6f);
        gathered.scale.SetDelay(0.2f);
        gathered.x = TweenOf(gathered.block, static_cast<Get>(&BlockBase::x), static_cast<Set>(&BlockBase::x), tx, 0.1f);
        gathered.x.SetEase(rt::Ease::InBack);
        gathered.y = TweenOf(gathered.block, static_cast<Get>(&BlockBase::y), static_cast<Set>(&BlockBase::y), ty, 0.1f);
        gathered.y.SetEase(rt::Ease::InBack);
        // Out of reach of the lines that cross it; it goes with the columns.
        block->SetInvinsibleByExternal();
        _listSuspended.push_back(std::move(gathered));
    }
}

void SkillThreeByThreePlusFourByOne::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    switch (_intStep) {
        case 1:
            if (_bStepDone) Step2();
            // Step 1 returns before the shared countdown below, so _fTimer cannot end it.
            return;
        case 2:
            if (_bStepDone) Step3();
            break;
        case 3:
            if (_bStepDone) Step4();
            break;
        default:
            if (_bStepDone) {
                // Reached only after the owned cells are released and both pieces terminated; from
                // then on only the effect is waited for.
                if (_bEffectDone) isDone = true;
                return;
            }
            _fTimer -= delta_;
            if (_fTimer <= 0) {
                _listOwned.Release();
                Terminate(_bbMaster);
                Terminate(_bbSlave);
                _bStepDone = true;
            }
            return;
    }
    // This also runs in the update that starts step 3 or 4, so that update's delta already counts
    // towards the new step.
    _fTimer -= delta_;
    if (_fTimer <= 0) _bStepDone = true;
}

void SkillThreeByThreePlusFourByOne::Step2() {
    _intStep = 2;
    _bStepDone = false;
    ShowPieces(false);
    // A zero timer ends step 2 on the next update, so the rows do not wait for the effect.
    _fTimer = 0;
    // Cleared before PlayAt, so the callback's true cannot be overwritten.
    _bEffectDone = false;
    _effect.PlayAt(_bcOrigin, Guarded<SkillThreeByThreePlusFourByOne>([](SkillThreeByThreePlusFourByOne& self) {
        self._bEffectDone = true;
        self._effect.Release();
    }));
}

void SkillThreeByThreePlusFourByOne::Step3() {
    _intStep = 3;
    _bStepDone = false;
    _fTimer = 0.3f;
    GameSkillManager& skills = GameSkillManager::Instance();
    // Neighbours off the board come back null and are skipped: with the slave's cell in row 0,
    // At(0, -1) gives none and two rows are swept.
    for (BoardCell* cell : {_bcOrigin, At(0, -1), At(0, 1)})
        if (cell) skills.AddHorizontalRemoveSkill(_board, cell, false, IsCarpet, 0, 0, false, false, false);
}

void SkillThreeByThreePlusFourByOne::Step4() {
    _intStep = 4;
    _bStepDone = false;
    _fTimer = 0.45f;
    GameSkillManager& skills = GameSkillManager::Instance();
    for (BoardCell* cell : {_bcOrigin, At(-1, 0), At(1, 0)})
        if (cell) skills.AddVerticalRemoveSkill(_board, cell, false, IsCarpet, 0, 0, false, false, false);
    // The tweens have to stop before the scale is set back to 1, since the shrinking may still be
    // running and would overwrite it.
    KillGathering();
    std::vector<Suspended> gathered;
    gathered.swap(_listSuspended);
    for (Suspended& piece : gathered) {
        std::shared_ptr<BlockBase> block = piece.block.lock();
        if (!block || block->IsReadyToDisposeState()) continue;
        block->Scale(1);
        // Undoes the protection set in Gather before the piece is terminated.
        block->SetUninvinsibleByExternal();
        block->SetSoftTerminate();
    }
}

void SkillThreeByThreePlusFourByOne::KillGathering() {
    for (Suspended& piece : _listSuspended) {
        piece.scale.Kill();
        piece.x.Kill();
        piece.y.Kill();
    }
}

void SkillThreeByThreePlusFourByOne::Destroy() {
    KillSlide();
    KillGathering();
    _effect.Release();
}
