/*
 * Steps through a swapped pair's combination, one stage per update at most. Step 1 waits for
 * _bStepDone, step 2 hides the pieces and starts the flash, and the following update launches the
 * sweeps and ends the slave. After that a 0.2 s countdown ends the master, while the end of the
 * flash, whichever comes first, finishes the skill.
 */
#include "puzzle/skills/SkillDoubleFourByOne.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/skills/GameSkillManager.h"
#include "sound/GameSoundManager.h"

void SkillDoubleFourByOne::Ignite() {
    isIgnited = true;
    _intStep = 1;
    HoldAndSlide();
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_LINE_POP, 0);
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
}

void SkillDoubleFourByOne::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    switch (_intStep) {
        case 1:
            if (_bStepDone) Step2();
            return;
        case 2:
            Step3();
            return;
        default: break;
    }
    if (_bEffectDone) isDone = true;
    _fTimer -= delta_;
    if (_fTimer <= 0 && !_bMasterTerminated) {
        _bMasterTerminated = true;
        Terminate(_bbMaster);
    }
    // An effect shorter than the countdown must not leave the master held and hidden.
    if (isDone && !_bMasterTerminated) {
        _bMasterTerminated = true;
        Terminate(_bbMaster);
    }
}

void SkillDoubleFourByOne::Step2() {
    _intStep = 2;
    ShowPieces(false);
    _fTimer = 0;
    // Cleared before PlayAt, which calls back at once when the flash cannot play. Clearing it
    // afterwards would lose that signal, and the skill would never finish.
    _bEffectDone = false;
    _effect.PlayAt(_bcOrigin, Guarded<SkillDoubleFourByOne>([](SkillDoubleFourByOne& self) {
        self._bEffectDone = true;
        self._effect.Release();
    }));
}

void SkillDoubleFourByOne::Step3() {
    _intStep = 3;
    _fTimer = 0.2f;
    GameSkillManager& skills = GameSkillManager::Instance();
    skills.AddVerticalRemoveSkill(_board, _bcOrigin, false, IsCarpet, 0, 0, false, false, false);
    skills.AddHorizontalRemoveSkill(_board, _bcOrigin, false, IsCarpet, 0, 0, false, false, false);
    // Comes after the sweeps are added, since a sweep's setup can read the origin cell's piece for
    // its carpet flag.
    Terminate(_bbSlave);
}

void SkillDoubleFourByOne::Destroy() {
    KillSlide();
    _effect.Release();
}
