/*
 * Runs the item as a chain of two effect callbacks. TryExecute stores the board and target and
 * starts the first animation; its end leads to OnEffectComplete, which pops the block and starts
 * both sweeps and the second animation, whose end leads to OnEffectComplete2, which sets IsDone.
 */
#include "puzzle/skills/CrossHammerGameItem.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/Transform.h"
#include "sound/GameSoundManager.h"

using Brimlet::E_SFX;

CrossHammerGameItem::~CrossHammerGameItem() { _actionEffect.Detach(); }

bool CrossHammerGameItem::ValidateTarget(BoardCell* target) const { return target && target->IsCrossHammerAble(); }

bool CrossHammerGameItem::TryExecute(Board* board, BoardCell* target) {
    // A refused target returns before the effect, the members or IsRunning are touched.
    if (!ValidateTarget(target)) return false;
    _actionEffect.TakeUnder("SCISSORS", GameSceneEffectManager::Instance()->gameObject(), {}, true);
    if (rt::GameObject* go = _actionEffect.object()) {
        rt::Transform* t = go->transform();
        t->SetLocalScale({GameEngineConfig::TEST_SCALE, GameEngineConfig::TEST_SCALE, GameEngineConfig::TEST_SCALE});
        const rt::Vec3 at = target->GetWorldPosition();
        t->SetPosition({at.x, at.y, -70});
    }
    // Both members are set before PlayOnce, as OnEffectComplete reads them. The callback holds a
    // bare this, so it may run only while the item lives.
    _board = board;
    _bcTarget_ = target;
    _actionEffect.PlayOnce("TARGETING", [this] { OnEffectComplete(); });
    IsRunning = true;
    GameSoundManager::Instance().PlaySFX(E_SFX::kx_sfx_item_focus);
    return true;
}

void CrossHammerGameItem::OnEffectComplete() {
    BoardCell* cell = _bcTarget_;
    if (!cell) return;
    // The cell may have no block; the sweeps start all the same.
    if (cell->block) cell->block->SetPop(false, false);
    const bool iscarpet = cell->IsCarpetSourceable();
    GameSkillManager& skills = GameSkillManager::Instance();
    skills.AddVerticalRemoveSkill(_board, cell, true, iscarpet, kSweepSpeed, 0, true, true, true);
    skills.AddHorizontalRemoveSkill(_board, cell, true, iscarpet, kSweepSpeed, 0, true, true, true);
    _actionEffect.PlayOnce("MOVE", [this] { OnEffectComplete2(); });
    GameEffectManager::Instance().AddScissorStartEffect(cell->displayX, cell->displayY);
    GameSoundManager::Instance().PlaySFX(E_SFX::kx_sfx_item_lawnmower);
}

void CrossHammerGameItem::OnEffectComplete2() { IsDone = true; }

void CrossHammerGameItem::Destroy() {
    _actionEffect.Detach();
    GameItemBase::Destroy();
}
