/*
 * Grants a fixed number of seconds of timed hearts when its button is tapped. OnClaim starts an
 * effect that flies to the goods bar, the effect's callback reaches OnCompleteEffect, and that
 * sets the received flag and hides the popup. Show attaches the goods bar and Hide detaches it, so
 * the two must stay paired.
 */
#include "ui/PopupClaimInfiniteLife.h"

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "shop/GoodsIcon.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {

void PopupClaimInfiniteLife::BrimAwake() {
    AnimatorPopup::BrimAwake();
    destroyAfterUse = true;
    if (rt::Transform* claim = transform()->Find("Board/ButtonClaim")) {
        _btnBuy = claim->gameObject()->GetComponent<rt::Button>();
        // The button keeps this callback; the handle turns it into a no-op once the popup is
        // destroyed.
        const rt::Handle<PopupClaimInfiniteLife> self(this);
        if (_btnBuy) _btnBuy->onClick.Subscribe([self] {
            if (self) self->OnClaim();
        });
    }
}

void PopupClaimInfiniteLife::Show() {
    AnimatorPopup::Show();
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::LEFT, E_Goods::HEART, this);
}

void PopupClaimInfiniteLife::OnClaim() {
    // A second tap while the effect flies would start another one and grant the seconds twice.
    // Nothing turns the button on again, as the popup is marked for destruction after use.
    if (_btnBuy) _btnBuy->SetInteractable(false);
    SoundManager::Instance()->game().sfx().Play(E_SFX::zq_sfx_common_button);
    CommonEffect* effects = EffectManager::Instance()->common();
    if (!effects) {
        // The gift must not be lost for want of its effect.
        Debug::LogError("PopupClaimInfiniteLife: the common effects are not loaded");
        // Granted here since no effect will do it; closing then takes the same path as after a
        // flight.
        UserData::Instance().AddGoods(GoodsIcon::E_Type::LIFE_FINITE, FreeTimeInSeconds);
        OnCompleteEffect();
        return;
    }
    const rt::Handle<PopupClaimInfiniteLife> self(this);
    // The effect grants the seconds when it lands, then the popup closes.
    effects->HeartCollectFinite(iconFromPosition, TopGoodsUI::Instance()->IconPosition(E_Goods::HEART), FreeTimeInSeconds,
                                [self] {
                                    if (self) self->OnCompleteEffect();
                                });
}

void PopupClaimInfiniteLife::OnCompleteEffect() {
    UserData::Instance().commonData().isReceivedUnlimitedLife = true;
    Hide();
}

void PopupClaimInfiniteLife::Hide() {
    if (_onClose) {
        // Moved out and cleared before the call, so a Hide from within the callback, or a later
        // one, cannot run it again.
        auto onClose = std::move(_onClose);
        _onClose = nullptr;
        onClose(true);
    }
    AnimatorPopup::Hide();
    // Without this the bar would stay in front with the heart alone after the popup has gone.
    TopGoodsUI::Instance()->Detach(this, true);
}

void RegisterPopupClaimInfiniteLifeTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupClaimInfiniteLife>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupClaimInfiniteLife", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 420});
        rt::RectTransform* claim = rt::RectTransform::Create("ButtonClaim", frame.board);
        claim->SetSizeDelta({220, 80});
        claim->SetAnchoredPosition({0, -130});
        claim->gameObject()->AddComponent<rt::Image>()->color = {0.93f, 0.35f, 0.45f, 1};
        claim->gameObject()->AddComponent<rt::Button>();
        // Added last: BrimAwake looks for "Board/ButtonClaim" when the component is added, and
        // Bind needs the component itself.
        frame.Bind(*root->gameObject()->AddComponent<PopupClaimInfiniteLife>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
