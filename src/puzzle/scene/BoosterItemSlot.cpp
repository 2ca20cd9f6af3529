#include "puzzle/scene/BoosterItemSlot.h"

#include <cmath>

#include "foundation/AnimationPlayer.h"
#include "foundation/TimerManager.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/Time.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/ItemUserData.h"

namespace Brimlet {

void BoosterItemSlot::Awake() {
    BaseItemSlot::Awake();
    rt::Transform* root = transform();
    goUnlimitedTime = FindChildObject(root, "UnlimitedTime");
    txtUnlimitedTime = FindChildComponent<rt::Text>(root, "UnlimitedTime/Text");
    goCountBg = FindChildObject(root, "Info/CountBg");
    psPurchased = FindChildComponent<rt::ParticleSystem>(root, "Purchased");
}

void BoosterItemSlot::SetIndex(int idx, int isUsed) {
    _isSelected = false;
    itemIndex = idx;
    _isUsed = isUsed == 1;
    idxOffset = 0;
    _itemID = ItemUserData::GetBoosterIdx(idx);
    SetItemType();
    SetActivation();
    if (psPurchased) psPurchased->gameObject()->SetActive(false);
}

void BoosterItemSlot::SetActivation() {
    BaseItemSlot::SetActivation();
    const ItemUserDataSpec* spec = _itemSpec();
    const int itemTime = spec ? spec->item_time : 0;
    SetActiveIf(goCountBg, itemTime == 0);
    SetActiveIf(goUnlimitedTime, itemTime > 0);
}

void BoosterItemSlot::OnBtnItem() {
    if (BoosterItemManager::GetUnlimitedRemainTime(itemIndex) > 0 || !_isUsed) return;
    if (OwnedCount() > 0) ToggleSelected();
    else OnItemBuy.Raise(ItemUserData::GetBoosterIdx(itemIndex));
}

void BoosterItemSlot::ForceExecute() {
    if (!_isUsed || BoosterItemManager::GetUnlimitedRemainTime(itemIndex) > 0 || OwnedCount() <= 0) return;
    _isSelected = false;
    ToggleSelected();
}

void BoosterItemSlot::OnRefresh() {
    SetActivation();
    OnBtnItem();
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_buy_booster_item);
    if (!psPurchased) return;
    psPurchased->gameObject()->SetActive(true);
    const rt::Handle<BoosterItemSlot> self(this);
    AnimationPlayer::PlayParticleSystem(psPurchased.Get(), [self] {
        if (self) self->OnPurchased();
    });
}

void BoosterItemSlot::OnPurchased() {
    if (psPurchased) psPurchased->gameObject()->SetActive(false);
}

void BoosterItemSlot::OnUnlimitedSelect(bool isCheck) {
    _isSelected = isCheck;
    SetActiveIf(goSelected, isCheck);
}

void BoosterItemSlot::Update() {
    if (!BoosterItemManager::HasInstance() || !BoosterItemManager::Instance()->isReady()) return;
    timeElapsed += rt::Time::deltaTime();
    if (timeElapsed < kUnlimitedCheckSeconds) return;
    timeElapsed = 0;
    const float remaining = BoosterItemManager::GetUnlimitedRemainTime(itemIndex);
    if (_checkUnlimited && remaining <= 0) OnUnlimitedSelect(false);
    _checkUnlimited = remaining > 0;
    SetActiveIf(goUnlimitedTime, _checkUnlimited);
    SetActiveIf(goCountBg, !_checkUnlimited);
    if (!_checkUnlimited) return;
    if (txtUnlimitedTime) txtUnlimitedTime->SetText(TimerManager::GetRemainMMSSOrHour(static_cast<int>(remaining)));
    OnUnlimitedSelect(true);
}

}  // namespace Brimlet
