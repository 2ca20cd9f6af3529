/*
 * Fills the counters of the goods bar. The heart counter polls: while it is enabled, a routine
 * rereads the life state every half second and draws one of three faces, unlimited, full or
 * refilling. The coin, jewel and cash counters run no routine here; showing one attaches its
 * amount label to the observed balance. Widgets are looked up by child name in BrimAwake, and only
 * where none was set, so that step has to come before the first Show or Refresh that should write
 * to them.
 */
#include "lobby/LobbyUIGoods.h"

#include "shop/PopupJewelShop.h"
#include "shop/PopupLifeShop.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "userdata/LifeManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UnlimitedLifeSystem.h"

namespace Brimlet {
namespace {

void SetActive(const rt::Handle<rt::GameObject>& go, bool bOn) {
    if (go) go->SetActive(bOn);
}

void SetText(const rt::Handle<rt::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void LobbyUIGoodsElement::BrimAwake() {
    if (!transIcon) transIcon = FindChild(*this, "Icon");
    if (!textQuantity) textQuantity = ChildComponent<rt::Text>(*this, "Amount");
}

// Falls back to the counter's own transform when it has no icon, and flattens z to 0 so that only
// the place on screen counts.
rt::Vec3 LobbyUIGoodsElement::iconPosition() const {
    const rt::Transform* icon = transIcon ? transIcon.Get() : transform();
    return {icon->position().x, icon->position().y, 0};
}

void LobbyUIHeart::BrimAwake() {
    LobbyUIGoodsElement::BrimAwake();
    if (!textTime) textTime = ChildComponent<rt::Text>(*this, "Time");
    if (!unlimitedIcon) unlimitedIcon = ChildObject(*this, "Unlimited");
    if (!buttonHeartPlus) buttonHeartPlus = ChildComponent<rt::Button>(*this, "Plus");
    if (!goPlus) goPlus = ChildObject(*this, "Plus/Mark");
    // The handler holds a handle and tests it at click time, so a click that arrives after the
    // counter is gone does nothing.
    if (buttonHeartPlus) buttonHeartPlus->onClick.Subscribe([self = rt::Handle<LobbyUIHeart>(this)] {
        if (self) self->OnClickHeartPlus();
    });
}

void LobbyUIHeart::OnEnable() { StartRoutine(Display()); }

// Refreshes before it waits, so the first pass does not sit out the half second. The loop has no
// exit of its own.
rt::Routine LobbyUIHeart::Display() {
    const rt::WaitForSeconds wait{kRefreshSeconds};
    for (;;) {
        Refresh();
        co_await wait;
    }
}

void LobbyUIHeart::SetHeartIcon(bool bOn) {
    if (transIcon) transIcon->gameObject()->SetActive(bOn);
}

void LobbyUIHeart::Refresh() {
    // Until the lives are ready the counter keeps what it last showed; the next pass tries again.
    if (!LifeManager::HasInstance() || !LifeManager::Instance()->isReady()) return;
    LifeManager& life = *LifeManager::Instance();
    // Tested before the full case, so unlimited play wins when both hold. The amount label is not
    // written here and keeps its last text.
    if (life.isUnlimited()) {
        SetActive(unlimitedIcon, true);
        SetHeartIcon(false);
        SetText(textTime, TimerManager::GetRemainMMSSOrHour(UnlimitedLifeSystem::GetRemainSeconds()));
        SetActive(goPlus, false);
        return;
    }
    if (life.IsFreeChargeMax()) {
        SetHeartIcon(true);
        SetText(textQuantity, std::to_string(life.currentLife()));
        SetText(textTime, LocalString(kFullTextId));
        SetActive(unlimitedIcon, false);
        SetActive(goPlus, false);
        return;
    }
    int seconds = static_cast<int>(life.GetNextChargeSeconds());
    // The cast drops the fraction, so 0.9 seconds left reads as 0 and counts as due. The lives are
    // brought up to date and the seconds read again before the labels below are written.
    if (seconds < 1) {
        life.SetLifeAndRefreshSeconds();
        seconds = static_cast<int>(life.GetNextChargeSeconds());
    }
    SetHeartIcon(true);
    SetText(textQuantity, std::to_string(life.currentLife()));
    SetText(textTime, TimerManager::GetRemainMMSSOrHour(seconds));
    SetActive(unlimitedIcon, false);
    SetActive(goPlus, true);
}

void LobbyUIHeart::OnClickHeartPlus() {
    PlayButtonClick();
    const LifeManager* life = LifeManager::HasInstance() ? LifeManager::Instance() : nullptr;
    // Refresh hides only the plus mark, not the button, so the state is checked again on the
    // click: with full or unlimited lives it sounds but opens no shop.
    if (!life || life->IsFreeChargeMax() || life->isUnlimited()) return;
    ReportLobbyButton("Life Shop");
    (void)PopupManager::Instance()->Show<PopupLifeShop>();
}

void LobbyUICoin::Show() {
    DisplayMonoBehaviour::Show();
    if (textQuantity) ObserverManager::Instance().coin().Attach(textQuantity);
}

void LobbyUIJewel::BrimAwake() {
    LobbyUIGoodsElement::BrimAwake();
    if (!buttonPlus) buttonPlus = ChildComponent<rt::Button>(*this, "Plus");
    if (buttonPlus) buttonPlus->onClick.Subscribe([self = rt::Handle<LobbyUIJewel>(this)] {
        if (self) self->OnClickPlus();
    });
}

void LobbyUIJewel::Show() {
    DisplayMonoBehaviour::Show();
    if (textQuantity) ObserverManager::Instance().jewel().Attach(textQuantity);
}

void LobbyUIJewel::SetInteractable(bool b) {
    if (buttonPlus) buttonPlus->SetInteractable(b);
}

void LobbyUIJewel::OnClickPlus() {
    PlayButtonClick();
    ReportLobbyButton("Jewel Shop");
    PopupJewelShop::InitializeAndShow();
}

void LobbyUICash::Show() {
    DisplayMonoBehaviour::Show();
    if (textQuantity) ObserverManager::Instance().cash().Attach(textQuantity);
}

}  // namespace Brimlet
