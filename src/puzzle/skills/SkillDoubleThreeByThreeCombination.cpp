/*
 * Plays a numbered sequence in which _bStepDone asks for the next step and PlayStep carries it
 * out. Step 1 shows the flash, steps 2 to 5 fire the straight blasts, step 6 fires the diagonals,
 * and step 7 ends both pieces. From step 2 on, UpdateMe's countdown raises the flag; each blast is
 * a separate skill handed to the manager.
 */
#include "puzzle/skills/SkillDoubleThreeByThreeCombination.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/skills/GameSkillManager.h"
#include "sound/GameSoundManager.h"

namespace {

constexpr float kBlastInterval = 0.06f;

}  // namespace

void SkillDoubleThreeByThreeCombination::Ignite() {
    isIgnited = true;
    _intStep = 0;
    HoldAndSlide();
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_COMBINATION_DOUBLE_3X3, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

void SkillDoubleThreeByThreeCombination::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    if (_bStepDone) {
        // Cleared before PlayStep, because step 1 raises it again to bring on the first blast;
        // clearing it afterwards would stall the sequence.
        _bStepDone = false;
        PlayStep();
        if (isDone) return;
    }
    if (_intStep < 2) return;
    // The update that fires a blast already counts towards the wait. With updates of 0.05 s, the
    // 0.06 s drops to 0.01 and then to -0.04, which raises the flag, so the next blast comes two
    // updates after the last.
    _fTimer -= delta_;
    if (_fTimer <= 0) _bStepDone = true;
}

void SkillDoubleThreeByThreeCombination::PlayStep() {
    ++_intStep;
    if (_intStep == 1) {
        ShowPieces(false);
        _effect.PlayAt(_bcOrigin, Guarded<SkillDoubleThreeByThreeCombination>([](SkillDoubleThreeByThreeCombination& self) {
            self._effect.Release();
        }));
        // A countdown of 0: the first blast goes off in the next update.
        _fTimer = 0;
        _bStepDone = true;
        return;
    }
    if (_intStep == 7) {
        Terminate(_bbMaster);
        Terminate(_bbSlave);
        isDone = true;
        return;
    }
    ShowPieces(false);
    _fTimer = kBlastInterval;
    switch (_intStep) {
        case 2: Blast(0, 2); break;
        case 3: Blast(0, -2); break;
        case 4: Blast(-2, 0); break;
        case 5: Blast(2, 0); break;
        default:
            // The diagonals stop at the first one off the board, so a pair on the left edge or
            // the bottom row fires none of them.
            if (Blast(-1, -1) && Blast(-1, 1) && Blast(1, -1)) Blast(1, 1);
            break;
    }
}

// Only the diagonal step uses the result. A straight blast that finds no cell is skipped, but its
// interval still passes.
bool SkillDoubleThreeByThreeCombination::Blast(int col, int row) {
    BoardCell* cell = _bcOrigin && _board ? _board->getBoardCellByPos(_bcOrigin->Col() + col, _bcOrigin->Row() + row) : nullptr;
    if (!cell) return false;
    GameSkillManager::Instance().AddBombSkill(_board, cell, false, IsCarpet);
    return true;
}

void SkillDoubleThreeByThreeCombination::Destroy() {
    KillSlide();
    _effect.Release();
}
