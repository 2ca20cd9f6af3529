/*
 * Shows one widget per collect target and swaps that row for a coin counter in reward mode. Awake
 * finds the parts, Init builds the widgets from the game state and hooks RewardChanged to its coin
 * event, and Clear undoes both. Init only appends widgets, so Clear has to run before the next
 * Init.
 */
#include "puzzle/scene/UIClearConditions.h"

#include <string>
#include <utility>

#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/ClearCondition.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"

namespace Brimlet {

void UIClearConditions::Awake() {
    rt::Transform* root = transform();
    if (!ConditionsContainer) {
        if (rt::Transform* t = root->Find("Conditions")) ConditionsContainer = rt::Handle<rt::Transform>(t);
    }
    if (!rewardContainer) rewardContainer = FindChildObject(root, "Reward");
    if (!rewardCount) rewardCount = FindChildComponent<rt::Text>(root, "Reward/Count");
    if (!maxInfoTxt) maxInfoTxt = FindChildObject(root, "MaxInfo");
}

void UIClearConditions::Init() {
    SetActiveIf(rewardContainer, false);
    SetActiveIf(maxInfoTxt, false);
    if (ConditionsContainer) ConditionsContainer->gameObject()->SetActive(true);
    GameState& state = *GameState::Instance();
    for (const std::shared_ptr<CollectData>& target : state.collectTargets) {
        rt::GameObject* widget = rt::AssetLoader::Current().Instantiate(ClearCondition::kTemplate, ConditionsContainer.Get());
        ClearCondition* condition = widget ? widget->GetComponent<ClearCondition>() : nullptr;
        if (!condition) continue;
        condition->Init(target);
        _listClearConditions.emplace_back(condition);
        // Effects find their destination through the target itself, so the widget is stored there
        // as a handle.
        if (target) target->targetUI = rt::Handle<rt::GameObject>(widget);
    }
    // The token guards against a second subscription. The lambda holds a handle, so an event after
    // this component is gone does nothing.
    if (!_rewardChanged) _rewardChanged = state.REWARDCOIN_CHANGED.Subscribe([self = rt::Handle<UIClearConditions>(this)] {
        if (self) self->RewardChanged();
    });
}

void UIClearConditions::Clear() {
    for (const rt::Handle<ClearCondition>& condition : _listClearConditions) {
        if (!condition) continue;
        condition->Clear();
        // Detached before destruction, so the row is empty for the next Init even if the object
        // goes away later.
        condition->transform()->SetParent(nullptr);
        rt::Destroy(condition->gameObject());
    }
    _listClearConditions.clear();
    // Exchanging the token for an empty one lets the next Init subscribe again.
    if (GameState::HasInstance()) GameState::Instance()->REWARDCOIN_CHANGED.Unsubscribe(std::exchange(_rewardChanged, {}));
}

void UIClearConditions::SetNormalMode() {
    if (ConditionsContainer) ConditionsContainer->gameObject()->SetActive(true);
    SetActiveIf(rewardContainer, false);
}

void UIClearConditions::SetRewardMode() {
    if (ConditionsContainer) ConditionsContainer->gameObject()->SetActive(false);
    SetActiveIf(rewardContainer, true);
}

void UIClearConditions::RewardChanged() {
    const int coins = GameState::Instance()->CurrentRewardCoin();
    if (rewardCount) rewardCount->SetText(std::to_string(coins));
    // A reset to 0 changes the text silently; from 1 coin up the sound plays too.
    if (coins >= 1) SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_coin_earn);
}

}  // namespace Brimlet
