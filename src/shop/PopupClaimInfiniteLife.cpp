/*
 * Offers a gift of unlimited lives and closes itself once the gift is taken. A tap on the claim
 * button starts the heart effect, whose completion marks the gift as received in the user data and
 * hides the popup; without the effects the seconds are granted directly and the same completion
 * runs. Show and Hide also attach and detach the goods bar, with this popup as the owner, so they
 * have to stay paired.
 */
#include "shop/PopupClaimInfiniteLife.h"

#include <utility>

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/GoodsIcon.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {

void PopupClaimInfiniteLife::BrimAwake() {
    AnimatorPopup::BrimAwake();
    destroyAfterUse = true;
    // Relies on the template's names: a renamed button would leave the popup without a way to
    // claim.
    if (rt::Transform* claim = transform()->Find("Board/ButtonClaim")) {
        _btnBuy = claim->gameObject()->GetComponent<rt::Button>();
        const rt::Handle<PopupClaimInfiniteLife> self(this);
        if (_btnBuy) _btnBuy->onClick.Subscribe([self] {
            if (self) self->OnClaim();
        });
    }
}

void PopupClaimInfiniteLife::Show() {
    // The words follow the player's language as it is when the gift is offered.
    for (const auto& [path, id] : {std::pair{"Board/Title", "ClaimLife_Title"}, std::pair{"Board/Desc", "ClaimLife_Text"},
                                   std::pair{"Board/ButtonClaim/Label", "ClaimLife_Claim"}})
        if (rt::Transform* t = transform()->Find(path))
            if (auto* text = t->gameObject()->GetComponent<rt::Text>()) text->SetText(LocalString(id));
    AnimatorPopup::Show();
    // Puts the heart counter on screen, which is also where the flying heart lands.
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::LEFT, E_Goods::HEART, this);
}

void PopupClaimInfiniteLife::OnClaim() {
    // Blocks a second tap while the heart is still flying, which would otherwise start a second
    // grant. Nothing here turns the button on again, as the popup is used once.
    if (_btnBuy) _btnBuy->SetInteractable(false);
    PlayGameButtonClick();
    CommonEffect* effects = EffectManager::Instance()->common();
    if (!effects) {
        // The gift must not be lost for want of its effect.
        Debug::LogError("PopupClaimInfiniteLife: the common effects are not loaded");
        // Takes the place of the effect's own grant of the same 1800 seconds, so only one of the
        // two paths pays.
        UserData::Instance().AddGoods(GoodsIcon::E_Type::LIFE_FINITE, FreeTimeInSeconds);
        OnCompleteEffect();
        return;
    }
    // The effect ends later than this call, so its callback must check that the popup still
    // exists.
    const rt::Handle<PopupClaimInfiniteLife> self(this);
    // The effect grants the seconds when it lands, then the popup closes.
    effects->HeartCollectFinite(iconFromPosition, TopGoodsUI::Instance()->IconPosition(E_Goods::HEART), FreeTimeInSeconds,
                                [self] {
                                    if (self) self->OnCompleteEffect();
                                });
}

void PopupClaimInfiniteLife::OnCompleteEffect() {
    // Marked before Hide, so the close callback already sees the gift as received.
    UserData::Instance().commonData().isReceivedUnlimitedLife = true;
    Hide();
}

void PopupClaimInfiniteLife::Hide() {
    // The callback is moved out and the member cleared before the call, so a second Hide, even one
    // made from inside the callback, does not run it again. The explicit null is needed because a
    // moved-from std::function has no specified content.
    if (_onClose) {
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
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 460});
        const rt::Color ink{0.36f, 0.25f, 0.2f, 1};
        // The labels are created without words; Show finds them by the names "Title", "Desc" and
        // "ButtonClaim/Label", so names and paths must change together.
        CreateTemplateLabel("Title", frame.board, {420, 56}, {0, 175}, 38, ink);
        rt::RectTransform* heart = rt::RectTransform::Create("Heart", frame.board);
        heart->SetSizeDelta({130, 130});
        heart->SetAnchoredPosition({0, 65});
        heart->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("icon_heart_timed");
        CreateTemplateLabel("Desc", frame.board, {420, 80}, {0, -45}, 28, ink);
        rt::RectTransform* claim = rt::RectTransform::Create("ButtonClaim", frame.board);
        claim->SetSizeDelta({240, 84});
        claim->SetAnchoredPosition({0, -155});
        auto* face = claim->gameObject()->AddComponent<rt::Image>();
        face->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_green");
        face->type = rt::Image::Type::Sliced;
        CreateTemplateLabel("Label", claim, {220, 70}, {0, 0}, 36, rt::Color::White());
        // Sits on the claim object itself, since BrimAwake asks that object, not its children, for
        // the button.
        claim->gameObject()->AddComponent<rt::Button>();
        frame.Bind(*root->gameObject()->AddComponent<PopupClaimInfiniteLife>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
