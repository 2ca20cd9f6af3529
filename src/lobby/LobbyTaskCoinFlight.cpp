/*
 * Runs the coin flight that starts a task and looks up the names and icons of task cards, with a
 * fallback where a manager, row or picture is absent. FlyTaskCoin raises the input cover and hands
 * the effect a landing callback, which lowers the cover before it runs the caller's own. Without
 * the effects the same callback runs directly.
 */
#include "lobby/LobbyTaskCoinFlight.h"

#include "assets/EpisodeResources.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "shop/TopGoodsUI.h"
#include "tables/Table_stringtable.h"
#include "ui/CommonEffect.h"
#include "ui/CoverManager.h"
#include "ui/EffectManager.h"

namespace Brimlet {

void FlyTaskCoin(rt::Transform* target, std::function<void()> onArrive) {
    const bool covered = CoverManager::HasInstance();
    if (covered) CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::TASK_COIN_FLY, false);
    auto land = [covered, onArrive = std::move(onArrive)] {
        // Hidden only if this call raised it, and looked up again because the manager may be gone
        // by the time the coin lands.
        if (covered && CoverManager::HasInstance()) CoverManager::Instance()->Hide(CoverManager::E_Type::TASK_COIN_FLY);
        if (onArrive) onArrive();
    };
    CommonEffect* effects = EffectManager::HasInstance() ? EffectManager::Instance()->common() : nullptr;
    if (!effects) {
        land();
        return;
    }
    const rt::Vec3 start = TopGoodsUI::HasInstance() ? TopGoodsUI::Instance()->IconPosition(E_Goods::COIN) : rt::Vec3{};
    // A null target makes the start the end point too.
    effects->StartTask(start, target ? target->position() : start, std::move(land));
}

std::string TaskName(const Table_stringtableRow* ref, const std::string& strFallback) {
    return ref ? ref->GetLocalString() : strFallback;
}

rt::SpriteRef TaskIcon(int nSlotIcon) {
    return EpisodeResources::HasInstance() ? EpisodeResources::Instance()->GetTaskMiniIconSprite(nSlotIcon) : rt::SpriteRef{};
}

rt::SpriteRef TaskCardIcon(const std::vector<std::string>& iconNames, int nSlotIcon) {
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    // Names are tried in order and an unknown one is skipped; an empty list goes straight to the
    // slot's icon.
    for (const std::string& name : iconNames)
        if (loader.HasSprite(name)) return loader.LoadSprite(name);
    return TaskIcon(nSlotIcon);
}

rt::SpriteRef TaskDefaultIcon(int nSlotIcon) {
    return EpisodeResources::HasInstance() ? EpisodeResources::Instance()->GetTaskDefaultIconSprite(nSlotIcon) : rt::SpriteRef{};
}

}  // namespace Brimlet
