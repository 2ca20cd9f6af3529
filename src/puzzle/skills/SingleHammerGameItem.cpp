/*
 * Runs a strike on one cell as a chain of callbacks: TryExecute checks the cell and starts the
 * aiming, the end of the aiming starts a delay, and the end of the delay lands the hit. The chosen
 * cell is kept as a plain pointer through these stages. The delay calls back into this object, so
 * both the destructor and Destroy kill it.
 */
#include "puzzle/skills/SingleHammerGameItem.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"
#include "sound/GameSoundManager.h"

using Brimlet::E_SFX;

SingleHammerGameItem::~SingleHammerGameItem() { _hit.Kill(); }

bool SingleHammerGameItem::ValidateTarget(BoardCell* target) const { return target && target->IsSingleHammerAble(); }

bool SingleHammerGameItem::TryExecute(Board*, BoardCell* target) {
    if (!ValidateTarget(target)) return false;
    _actionEffect.TakeUnder("ERASER", GameSceneEffectManager::Instance()->gameObject(), {}, true);
    if (rt::GameObject* go = _actionEffect.object()) {
        rt::Transform* t = go->transform();
        t->SetLocalScale({GameEngineConfig::TEST_SCALE, GameEngineConfig::TEST_SCALE, GameEngineConfig::TEST_SCALE});
        t->SetPosition(target->GetWorldPosition());
    }
    _bcTarget_ = target;
    _actionEffect.PlayOnce("TARGETING", [this] { OnEffectComplete(); });
    GameSoundManager::Instance().PlaySFX(E_SFX::kx_sfx_item_focus);
    IsRunning = true;
    return true;
}

void SingleHammerGameItem::OnEffectComplete() {
    // "CLEAN" plays out on its own; the hit follows the aiming after a fixed time.
    _actionEffect.PlayOnce("CLEAN", nullptr);
    GameSoundManager::Instance().PlaySFX(E_SFX::kx_sfx_item_trowel);
    // Only one hit may be pending, so an earlier delay is dropped before the new one starts.
    _hit.Kill();
    _hit = rt::Tweens::Delay(kHitDelay).OnComplete([this] { Hit(); });
}

void SingleHammerGameItem::Hit() {
    // Set before the cell is checked, so the item finishes even without a target.
    IsDone = true;
    GameSoundManager::Instance().PlaySFX(E_SFX::kx_sfx_block_normal_match_3);
    BoardCell* cell = _bcTarget_;
    if (!cell) return;
    // The contents are read now, not at aiming: if the block has gone in the meantime, the tile
    // takes the hit.
    if (cell->block)
        cell->block->SetPopByHammer();
    else if (cell->tile)
        cell->tile->SetPopByHammer();
}

void SingleHammerGameItem::Destroy() {
    // The hit belongs to the item: an item dropped before it lands never strikes later.
    _hit.Kill();
    _actionEffect.Detach();
    GameItemBase::Destroy();
}
