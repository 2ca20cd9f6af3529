/*
 * Runs the shared combination steps as a small state machine: each step clears _bStepDone, and
 * UpdateMe moves on once the flag is set again. Subclasses supply only the sounds, the flash
 * position and the strike. The board freeze set in Ignite is cleared in Finish.
 */
#include "puzzle/skills/SkillTwoByTwoCombinationBase.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"

void SkillTwoByTwoCombinationBase::Ignite() {
    GameState::Instance()->IsBoardFreeze = IngameSettings::ITEM_COMBINE_DELAY();
    isIgnited = true;
    _bStepDone = true;
    Step1();
    PlaySounds();
}

// Steps 1 and 3 return early, so the timer runs only in steps 2 and 4. Step 4 counts down from 1,
// and the update after it reaches zero calls Finish.
void SkillTwoByTwoCombinationBase::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    switch (_intStep) {
        case 1:
            if (_bStepDone) Step2();
            return;
        case 2:
            if (_bStepDone) Step3();
            break;
        case 3:
            if (_bStepDone) {
                _bStepDone = false;
                _intStep = 4;
                _fTimer = 1;
            }
            return;
        default:
            if (_bStepDone) {
                Finish();
                return;
            }
            break;
    }
    _fTimer -= delta_;
    if (_fTimer <= 0) _bStepDone = true;
}

void SkillTwoByTwoCombinationBase::Step1() {
    _intStep = 1;
    _bStepDone = false;
    HoldAndSlide(false, false);
}

void SkillTwoByTwoCombinationBase::Step2() {
    _intStep = 2;
    _bStepDone = false;
    // Read before the pieces are terminated, because an override may take the position from the
    // slave.
    const rt::Vec2 at = EffectPosition();
    Terminate(_bbSlave);
    Terminate(_bbMaster);
    _fTimer = 0;
    _effect.Play(at.x, at.y, Guarded<SkillTwoByTwoCombinationBase>([](SkillTwoByTwoCombinationBase& self) { self._effect.Release(); }));
}

void SkillTwoByTwoCombinationBase::Step3() {
    _intStep = 3;
    _bStepDone = false;
    // Without a meeting cell nothing is struck or launched, but the steps still run on to Finish,
    // so the freeze is still lifted.
    if (_bcOrigin) StrikeAndLaunch();
    _bStepDone = true;
}

void SkillTwoByTwoCombinationBase::Strike(BoardCell* cell) const {
    if (cell->IsPoppable()) cell->block->SetPopByCombine();
    if (cell->tile) cell->tile->PlayGlow();
    LayCarpet(cell);
}

void SkillTwoByTwoCombinationBase::Finish() {
    // Whatever remains of the freeze is dropped.
    GameState::Instance()->IsBoardFreeze = 0;
    isDone = true;
}

void SkillTwoByTwoCombinationBase::Destroy() {
    KillSlide();
    _effect.Release();
}
