/*
 * Sells missing lives for jewels or a rewarded video, and turns into a plain confirmation once the
 * lives are full. Update runs Refresh while the popup is shown, and Refresh picks the full or the
 * buy state from LifeManager, so a purchase, a video or a timed charge needs no redraw of its own.
 * _onClosePopup answers the opener at most once, with true from the okay button or false from a
 * close. Hide drops an unanswered callback and, when the player is left unable to play, may lead
 * on to the cross promotion.
 */
#include "shop/PopupLifeShop.h"

#include <algorithm>
#include <string>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "puzzle/scene/PopupGameStart.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "services/ADManager.h"
#include "lobby/PopupCrossPromotion.h"
#include "shop/FindChildComponent.h"
#include "shop/PopupJewelShop.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UnlimitedLifeSystem.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

void SetText(const rt::Handle<rt::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const rt::Handle<rt::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// For components: switches the whole game object that carries the component. Handles to game
// objects go to the overload above.
template <class C>
void SetShown(const rt::Handle<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

int PopupLifeShop::GetPrice() {
    const GameSpec& o = GameConfig::option;
    // Charged by the missing life: with a LIFE_REFILL of 10, a MAX_LIFE of 5 and two lives left,
    // for example, it is 10 * 3 = 30. At full lives it is 0.
    return o.LIFE_REFILL * (o.MAX_LIFE - LifeManager::Instance()->currentLife());
}

void PopupLifeShop::BrimAwake() {
    AnimatorPopup::BrimAwake();
    // Kept for the next use, so the handlers are subscribed once here, and what one use leaves
    // behind has to be reset in Show or Hide.
    destroyAfterUse = false;
    const auto button = [this](const char* path) { return FindChildComponent<rt::Button>(transform(), path); };
    const auto text = [this](const char* path) { return FindChildComponent<rt::Text>(transform(), path); };
    const auto object = [this](const char* path) -> rt::Handle<rt::GameObject> {
        rt::Transform* t = transform()->Find(path);
        return t ? rt::Handle<rt::GameObject>(t->gameObject()) : rt::Handle<rt::GameObject>();
    };
    // These paths mirror the object names in the template at the end of the file. A widget that is
    // not found leaves an empty handle, which the code below tests for before use.
    btnJewelRefill = button("Board/Buttons/ButtonJewelRefill");
    btnADRefill = button("Board/Buttons/ButtonADRefill");
    btnOkay = button("Board/ButtonOkay");
    btnClose = button("Board/ButtonClose");
    goButtonGroup = object("Board/Buttons");
    goLifeIcon = object("Board/Heart");
    timerIcon = object("Board/TimerIcon");
    tfTitle = text("Board/Title");
    tfTopDesc = text("Board/TopDesc");
    tfBottomDesc = text("Board/BottomDesc");
    tfTimer = text("Board/Timer");
    tfPrice = text("Board/Buttons/ButtonJewelRefill/Price");
    tfCount = text("Board/Heart/Count");
    tfFull = text("Board/Heart/Full");
    const rt::Handle<PopupLifeShop> self(this);
    // Stores a handle to the popup together with the member pointer, and skips the call when the
    // popup is gone.
    const auto wire = [self](const rt::Handle<rt::Button>& b, void (PopupLifeShop::*handler)()) {
        if (b) b->onClick.Subscribe([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    wire(btnJewelRefill, &PopupLifeShop::OnClickJewelRefill);
    wire(btnADRefill, &PopupLifeShop::OnClickADRefill);
    wire(btnOkay, &PopupLifeShop::OnClickOkay);
    wire(btnClose, &PopupLifeShop::OnClickClose);
    // Closing from outside the board has to go through OnClickClose: a bare Hide would drop
    // _onClosePopup without telling the opener.
    if (auto* anywhere = gameObject()->GetComponent<AnywhereClosePopup>()) anywhere->ChangeExecuteMethod([self] {
        if (self) self->OnClickClose();
    });
}

void PopupLifeShop::Show() {
    AnimatorPopup::Show();
    // The last use may have ended between a shortfall and the jewel shop, with the buttons still
    // disabled.
    SetRefillInteractable(true);
    // Decided on show only, while lives are missing.
    LifeManager* lives = LifeManager::Instance();
    SetShown(btnADRefill, lives->isReady() && lives->currentLife() < GameConfig::option.MAX_LIFE &&
                              GameConfig::adConfig.IsAvailableReward(ADConfig::Enum_Reward::LIFE_PLUS));
    Refresh();
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::LEFT, TopGoodsUI::kHeartAndJewel, this);
}

void PopupLifeShop::Refresh() {
    LifeManager* lives = LifeManager::Instance();
    // Until the lives are ready neither state can be chosen, so the widgets stay as they are.
    if (!lives->isReady()) return;
    if (lives->currentLife() >= GameConfig::option.MAX_LIFE) SetFullState();
    else SetBuyState();
}

void PopupLifeShop::Update() {
    if (!isShow()) return;
    // Repeated on each update while shown, which keeps the timer running and changes the state
    // when the last missing life arrives.
    Refresh();
}

void PopupLifeShop::SetFullState() {
    SetShown(tfCount, false);
    SetShown(tfFull, true);
    SetShown(timerIcon, false);
    SetShown(tfTimer, false);
    SetShown(tfBottomDesc, true);
    // Takes the jewel and video buttons away together, whatever Show decided for the video button.
    SetShown(goButtonGroup, false);
    SetShown(btnOkay, true);
    SetText(tfTitle, TableManager::Instance()->GetLocalText("260000"));
    SetText(tfTopDesc, TableManager::Instance()->GetLocalText("260001"));
    SetText(tfBottomDesc, TableManager::Instance()->GetLocalText("260002"));
    if (goLifeIcon) goLifeIcon->transform()->SetLocalPosition({0, -26, 0});
    // OnClickJewelRefill reads this flag to choose between selling lives and starting a level.
    _isBuyType = false;
}

void PopupLifeShop::SetBuyState() {
    LifeManager* lives = LifeManager::Instance();
    SetShown(tfCount, true);
    SetShown(tfFull, false);
    SetShown(timerIcon, true);
    SetShown(tfTimer, true);
    SetShown(tfBottomDesc, false);
    SetShown(goButtonGroup, true);
    SetShown(btnOkay, false);
    SetText(tfTitle, TableManager::Instance()->GetLocalText("260005"));
    SetText(tfCount, Format("{0}", lives->currentLife()));
    // Computed anew with the life count, so a life gained while the popup is open lowers the price
    // shown.
    SetText(tfPrice, Format("{0}", GetPrice()));
    SetText(tfTopDesc, TableManager::Instance()->GetLocalText("260006"));
    // Clamped so that a charge already due reads as zero and not as a negative time.
    SetText(tfTimer, TimerManager::GetRemainMMSSOrHour(std::max(0, static_cast<int>(lives->GetNextChargeSeconds()))));
    _isBuyType = true;
}

void PopupLifeShop::SetRefillInteractable(bool on) {
    if (btnJewelRefill) btnJewelRefill->SetInteractable(on);
    if (btnADRefill) btnADRefill->SetInteractable(on);
}

void PopupLifeShop::OnClickJewelRefill() {
    PlayGameButtonClick();
    // With full lives there is nothing to sell, so the click goes on to the level start.
    if (!_isBuyType) {
        OpenLevelStart();
        Hide();
        return;
    }
    const int price = GetPrice();
    LifeManager* lives = LifeManager::Instance();
    // The lives are added only after the payment has gone through. With two of five lives the
    // refill adds 5 - 2 = 3, the same difference that GetPrice charged for.
    if (SpendJewels(price, "Life")) {
        lives->Increase(GameConfig::option.MAX_LIFE - lives->currentLife());
        // The jewels and the lives they bought are written together.
        UserData::Instance().SaveAllToLocal();
        return;
    }
    // The spend can also fail because of the price itself. More jewels help only with a shortfall,
    // so an invalid price stops here, without the shake or the jewel shop.
    if (!IsValidPrice(price, "Life")) return;
    ShakeShortfall(btnJewelRefill ? btnJewelRefill->transform() : nullptr);
    // Blocks a second click during the wait, which would start another routine and request the
    // shop twice.
    SetRefillInteractable(false);
    StartRoutine(OpenJewelShopAfterShake());
}

rt::Routine PopupLifeShop::OpenJewelShopAfterShake() {
    // Gives the shake half a second on screen before another popup is requested.
    co_await rt::WaitForSeconds{0.5f};
    PopupJewelShop::InitializeAndShow();
    // Enabled again once the shop has been requested, so the refill can be tried anew on return.
    SetRefillInteractable(true);
}

void PopupLifeShop::OnClickADRefill() {
    RewardAD* ad = ADManager::Instance().reward();
    if (!ad) {
        Debug::Log("PopupLifeShop: no rewarded ad is ready");
        return;
    }
    // The life is granted in the callback, which goes straight to LifeManager and so does not need
    // this popup to be still open. The next Refresh picks up the new count.
    ad->ShowAD(ADConfig::Enum_Reward::LIFE_PLUS, "Life Popup", [] { LifeManager::Instance()->Increase(1); }, nullptr);
}

void PopupLifeShop::OnClickOkay() {
    // This button leads on to a level, so it does nothing while the player has neither a life nor
    // unlimited lives.
    if (LifeManager::Instance()->currentLife() <= 0 && !UnlimitedLifeSystem::IsAvailable()) return;
    // Taken out and emptied before the call, so it cannot run a second time even if the callback
    // closes this popup itself. A moved-from std::function has no specified content, hence the
    // explicit null.
    if (auto onClose = std::move(_onClosePopup)) {
        _onClosePopup = nullptr;
        onClose(true);
    } else {
        // No opener is waiting for an answer, so the level start is opened from here.
        OpenLevelStart();
    }
    Hide();
}

void PopupLifeShop::OpenLevelStart() {
    PopupManager::Instance()->Show<PopupGameStart>().Then([](rt::Handle<PopupGameStart> start) {
        if (start) start->Set(Enum_LevelType::Normal, nullptr, -1, 0);
    });
}

void PopupLifeShop::OnClickClose() {
    // The same hand-over as in OnClickOkay, but the opener is told false.
    if (auto onClose = std::move(_onClosePopup)) {
        _onClosePopup = nullptr;
        onClose(false);
    }
    Hide();
}

void PopupLifeShop::Hide() {
    // Keeps a second close from detaching again and from offering the promotion twice.
    if (IsHide()) return;
    AnimatorPopup::Hide();
    TopGoodsUI::Instance()->Detach(this, true);
    // The instance is kept, so a callback left here could answer the wrong opener at the next use.
    _onClosePopup = nullptr;
    // The promotion is meant for a player who cannot play on; with a life or unlimited lives the
    // hide ends here.
    if (LifeManager::Instance()->currentLife() > 0 || UnlimitedLifeSystem::IsAvailable()) return;
    // Only a switched-on promotion with an offer to show is handed over.
    if (GameConfig::option.CROSS_PROMOTION != 1 || !PopupCrossPromotion::HasPromotionData()) return;
    // Shown at once when the lobby is up; elsewhere the request is just recorded in the flag.
    if (Lobby::HasInstance() && Lobby::Instance()->IsShow()) (void)PopupManager::Instance()->Show<PopupCrossPromotion>();
    else PopupCrossPromotion::isReserveShow = true;
}

void RegisterPopupLifeShopTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupLifeShop>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupLifeShop", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 560});
        rt::RectTransform* board = frame.board;
        MakeText("Title", board, {400, 56}, {0, 220}, 34);
        MakeText("TopDesc", board, {420, 40}, {0, 170}, 24);
        rt::RectTransform* heart = static_cast<rt::RectTransform*>(MakeImage("Heart", board, "icon_heart", {140, 140}, {0, 50})->transform());
        // Count and Full share the heart's centre, and the two states show one of them at a time.
        MakeText("Count", heart, {100, 60}, {0, 0}, 44);
        MakeText("Full", heart, {140, 60}, {0, 0}, 30);
        MakeImage("TimerIcon", board, "icon_timed", {40, 40}, {-70, -50});
        MakeText("Timer", board, {160, 40}, {20, -50}, 26);
        MakeText("BottomDesc", board, {420, 40}, {0, -110}, 26);
        rt::RectTransform* buttons = MakeRect("Buttons", board, {440, 100}, {0, -190});
        rt::Button* refill = MakeButton("ButtonJewelRefill", buttons, "ui_button_green", {200, 84}, {-105, 0});
        MakeImage("Jewel", static_cast<rt::RectTransform*>(refill->transform()), "icon_jewel", {40, 40}, {-60, 0});
        // Built without a text; SetBuyState writes the current price into it.
        MakeButtonLabel("Price", refill, {120, 50}, {20, 0}, 30);
        rt::Button* video = MakeButton("ButtonADRefill", buttons, "ui_button_blue", {200, 84}, {105, 0});
        MakeButtonLabel("Label", video, {180, 60}, {0, 0}, 28, LocalString("DailyBonus_Watch"));
        // Sits at the same place as the button row, which works because the full state shows this
        // button and the buy state shows the row.
        rt::Button* okay = MakeButton("ButtonOkay", board, "ui_button_green", {220, 84}, {0, -190});
        MakeButtonLabel("Label", okay, {200, 60}, {0, 0}, 34, LocalString("260003"));
        MakeButton("ButtonClose", board, "ui_button_close", {64, 64}, {200, 250});
        frame.Bind(*root->gameObject()->AddComponent<PopupLifeShop>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
