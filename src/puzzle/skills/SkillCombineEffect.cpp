/*
 * Borrows one flash visual from the pool, plays it and reports its end through the callback. The
 * end of the animation does not itself return the visual: the owner calls Release, as the
 * combination skills do in their callbacks, or the destructor does.
 */
#include "puzzle/skills/SkillCombineEffect.h"

#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/skills/GameEffectBase.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"

void SkillCombineEffect::Play(float x, float y, std::function<void()> onComplete) {
    Release();
    _poolItem = IngameObjectPoolManager::Instance()->GetItem("SPECIALBLOCKCOMBINE");
    rt::GameObject* effect = _poolItem ? _poolItem->GetItem() : nullptr;
    if (!effect) {
        if (onComplete) onComplete();
        return;
    }
    GameBoardDisplayManager::Instance().AddOuterEffect(effect);
    effect->transform()->SetLocalPosition({x, y, 0});
    PlayAnimatorState(effect, "PLAY", std::move(onComplete));
}

void SkillCombineEffect::PlayAt(const BoardCell* cell, std::function<void()> onComplete) {
    Play(cell ? cell->displayX : 0, cell ? cell->displayY : 0, std::move(onComplete));
}

void SkillCombineEffect::Release() {
    // The member is emptied before the pool is called, so a repeated Release finds nothing to
    // return.
    std::shared_ptr<Brimlet::PoolItemContainer> item = std::move(_poolItem);
    _poolItem.reset();
    if (item && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(item);
}
