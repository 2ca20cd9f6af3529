#include "puzzle/skills/SkillDoubleFourByOne.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/skills/GameEffectBase.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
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
    _bEffectDone = false;
    _poolItem = IngameObjectPoolManager::Instance()->GetItem("SPECIALBLOCKCOMBINE");
    rt::GameObject* effect = _poolItem ? _poolItem->GetItem() : nullptr;
    if (!effect) {
        OnEffectComplete();
        return;
    }
    GameBoardDisplayManager::Instance().AddOuterEffect(effect);
    if (_bcOrigin) effect->transform()->SetLocalPosition({_bcOrigin->displayX, _bcOrigin->displayY, 0});
    PlayAnimatorState(effect, "PLAY", Guarded<SkillDoubleFourByOne>([](SkillDoubleFourByOne& self) { self.OnEffectComplete(); }));
}

void SkillDoubleFourByOne::Step3() {
    _intStep = 3;
    _fTimer = 0.2f;
    GameSkillManager& skills = GameSkillManager::Instance();
    skills.AddVerticalRemoveSkill(_board, _bcOrigin, false, IsCarpet, 0, 0, false, false, false);
    skills.AddHorizontalRemoveSkill(_board, _bcOrigin, false, IsCarpet, 0, 0, false, false, false);
    Terminate(_bbSlave);
}

void SkillDoubleFourByOne::OnEffectComplete() {
    _bEffectDone = true;
    ReleaseEffect();
}

void SkillDoubleFourByOne::ReleaseEffect() {
    std::shared_ptr<Brimlet::PoolItemContainer> item = std::move(_poolItem);
    _poolItem.reset();
    if (item && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(item);
}

void SkillDoubleFourByOne::Destroy() {
    KillSlide();
    ReleaseEffect();
}
