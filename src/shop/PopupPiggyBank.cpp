/*
 * Shows how full the piggy bank is and pays its jewels into the balance once it is full. Show
 * derives the gauge, picture, texts and button states from the player's record. A purchase holds
 * saves, sends the jewels flying and waits for them to land; then LateUpdate, or a fallback when
 * the popup has gone, empties the bank, saves and releases the hold. Each path after HoldSaves has
 * to reach EmptyBank exactly once, or saves stay held.
 */
#include "shop/PopupPiggyBank.h"

#include <string>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "lobby/Lobby.h"
#include "shop/FindChildComponent.h"
#include "shop/LobbyUIPiggyBank.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "foundation/BrimSDK.h"
#include "tables/TableManager.h"
#include "ui/EffectCollectBase.h"
#include "ui/EffectManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// The edge of the white labels that stand on light and dark alike.
constexpr rt::Color kOutline{0.18f, 0.11f, 0.09f, 1};

}  // namespace

void PopupPiggyBank::BrimAwake() {
    AbstractPopup::BrimAwake();
    // The same object is shown again later, so Show has to reset whatever an earlier showing or
    // purchase left behind.
    destroyAfterUse = false;
    buttonX = FindChildComponent<rt::Button>(transform(), "Board/ButtonX");
    buttonPurchase = FindChildComponent<rt::Button>(transform(), "Board/ButtonPurchase");
    buttonShowInfo = FindChildComponent<rt::Button>(transform(), "Board/ButtonInfo");
    textPrice = FindChildComponent<rt::Text>(transform(), "Board/ButtonPurchase/Price");
    imgGauge = FindChildComponent<rt::Image>(transform(), "Board/Gauge/Fill");
    textCollectedJewels = FindChildComponent<rt::Text>(transform(), "Board/Gauge/Collected");
    textMaxJewels = FindChildComponent<rt::Text>(transform(), "Board/Gauge/Max");
    textDesc = FindChildComponent<rt::Text>(transform(), "Board/Desc");
    txtSaleTag = FindChildComponent<rt::Text>(transform(), "Board/SaleTag");
    if (rt::Transform* t = transform()->Find("Board/ButtonPurchase/Ready")) goValidPurchase = t->gameObject();
    if (rt::Transform* t = transform()->Find("Board/ButtonPurchase/NotReady")) goInvalidPurchase = t->gameObject();
    // The order of the children becomes the picture index that Show computes, so the template has
    // to create them as empty, partly filled, full.
    if (rt::Transform* pigs = transform()->Find("Board/Pigs"))
        for (rt::Transform* pig : pigs->children()) goPigState.emplace_back(pig->gameObject());
    const rt::Handle<PopupPiggyBank> self(this);
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (self) self->OnClickX();
    });
    if (buttonPurchase) buttonPurchase->onClick.Subscribe([self] {
        if (self) self->OnClickPurchase();
    });
    if (buttonShowInfo) buttonShowInfo->onClick.Subscribe([self] {
        if (self) self->OnClickInfo();
    });
}

void PopupPiggyBank::Show() {
    AbstractPopup::Show();
    // Nothing else clears this flag after a payout; without the reset a refilled bank could not be
    // bought in a later showing.
    _bBuying = false;
    _piggyBankData = &UserData::Instance().PiggyBankData();
    const PiggyBankSpec spec = _piggyBankData->CurrentSpec();
    const int max = spec.maxJewel, collected = _piggyBankData->GetCurrentCollectedJewels();
    if (textCollectedJewels) textCollectedJewels->SetText(Format("{0}", collected));
    if (textMaxJewels) textMaxJewels->SetText(Format("{0}", max));
    // The casts keep the fraction: 150 of 600 gives 0.25, where integer division would give 0. A
    // maximum of 0 leaves the gauge empty instead of dividing by zero.
    if (imgGauge) imgGauge->fillAmount = max > 0 ? static_cast<float>(collected) / static_cast<float>(max) : 0.0f;
    const Table_shop_list* shop = TableManager::Instance()->Getshop_list();
    const Table_shop_listRow* product = shop ? shop->GetRowByProductId(spec.productID) : nullptr;
    // A step whose product the shop does not list still says what the button does.
    if (textPrice) textPrice->SetText(product ? Format("${0:f2}", product->price) : TableManager::Instance()->GetLocalText("PiggyBank_Open"));
    if (txtSaleTag) txtSaleTag->SetText(Format("{0}% OFF", spec.saleRate));
    // All pictures go off first, since the one from the last showing may still be on.
    for (const auto& pig : goPigState)
        if (pig) pig->SetActive(false);
    // A step with no positive maximum never counts as full; otherwise 0 of 0 would enable the
    // purchase.
    const bool full = max > 0 && collected >= max;
    // With a maximum of 600, 0 jewels pick picture 0, 150 pick picture 1 and 600 pick picture 2.
    const size_t picture = full ? 2 : (collected > 0 ? 1 : 0);
    if (picture < goPigState.size() && goPigState[picture]) goPigState[picture]->SetActive(true);
    if (buttonPurchase) buttonPurchase->SetInteractable(full);
    // A purchase turned the close button off; the popup is kept for its next showing.
    if (buttonX) buttonX->SetInteractable(true);
    if (goValidPurchase) goValidPurchase->SetActive(full);
    if (goInvalidPurchase) goInvalidPurchase->SetActive(!full);
    // The text for a bank not yet full takes the number still missing, for example 600 - 150 =
    // 450.
    if (textDesc) textDesc->SetText(full ? TableManager::Instance()->GetLocalText("450007") : Format(TableManager::Instance()->GetLocalText("450001"), max - collected));
}

void PopupPiggyBank::OnClickX() {
    PlayGameButtonClick();
    Hide();
}

void PopupPiggyBank::OnClickInfo() {
    PlayGameButtonClick();
    (void)PopupManager::Instance()->Show<PopupPiggyBankInfo>();
}

void PopupPiggyBank::OnClickPurchase() {
    // One payout per full bank: a second tap while the jewels fly does nothing.
    if (_bBuying || !_piggyBankData) return;
    // The record is read again at the click and fullness is checked anew, so the payout does not
    // rest on the button state set by Show.
    const PiggyBankSpec spec = _piggyBankData->CurrentSpec();
    const int collected = _piggyBankData->GetCurrentCollectedJewels();
    if (spec.maxJewel <= 0 || collected < spec.maxJewel) return;
    _bBuying = true;
    PlayGameButtonClick();
    // Both buttons stay off while the jewels fly. Hide turns the close button on again; the
    // purchase button is set anew by the next Show.
    if (buttonPurchase) buttonPurchase->SetInteractable(false);
    if (buttonX) buttonX->SetInteractable(false);
    TopGoodsUI* bar = TopGoodsUI::Instance();
    bar->Attach(TopGoodsUI::E_Align::CENTER, TopGoodsUI::kDefaultGoods, this);
    // The first picture is inactive when the bank is full, but its position still serves, because
    // the template puts all pictures on the same spot. Without pictures the jewels start from the
    // popup itself.
    const rt::Vec3 from = !goPigState.empty() && goPigState[0] ? goPigState[0]->transform()->position() : transform()->position();
    const rt::Handle<PopupPiggyBank> self(this);
    const bool flies = EffectManager::Instance()->common() != nullptr;
    // The jewels and the emptied bank are written in one save, once both are in memory.
    UserData::Instance().HoldSaves();
    // The callback refreshes the lobby's piggy-bank button even if this popup is gone by then, and
    // hides the popup only if it still exists.
    bar->Sum(E_Goods::JEWEL, collected, from, [self] {
        if (Lobby::HasInstance() && Lobby::Instance()->lobbyUI)
            if (LobbyUIPiggyBank* button = Lobby::Instance()->lobbyUI->GetUI<LobbyUIPiggyBank>()) button->CheckValid();
        if (self) self->Hide();
    });
    // Without the effects the jewels were added at once: the bank is emptied at once too.
    if (!flies) EmptyBank();
    else BrimSDK::Instance()->StartRoutine(EmptyWhenLanded(self));
}

// Static and started on BrimSDK rather than on the popup, so the wait can outlive the popup and
// the held saves are still released.
rt::Routine PopupPiggyBank::EmptyWhenLanded(rt::Handle<PopupPiggyBank> self) {
    // The same constant the collecting effects use for their grant, so this resumes in the frame
    // in which the jewels are added.
    co_await rt::WaitForSeconds{EffectCollectBase::kGrantSeconds};
    if (self && self->gameObject()->activeInHierarchy()) {
        // The order of routines within the landing frame does not matter this way: the emptying
        // waits for LateUpdate, when the jewels are already in the balance.
        self->_bEmptyAtFrameEnd = true;
        co_return;
    }
    // The jewels have landed all the same: the bank is emptied with them.
    Debug::LogError("PopupPiggyBank: gone before its jewels landed");
    EmptyBank();
}

void PopupPiggyBank::LateUpdate() {
    if (!_bEmptyAtFrameEnd) return;
    // Cleared before the work, so a landing empties the bank once even when Hide has already
    // called this method.
    _bEmptyAtFrameEnd = false;
    EmptyBank();
}

// The order counts: the bank is emptied in memory, then everything is saved with the jewels
// already added, and the hold taken in OnClickPurchase ends last.
void PopupPiggyBank::EmptyBank() {
    UserData& user = UserData::Instance();
    user.PiggyBankData().CallAfterPurchaseSuccess();
    user.SaveAllToLocal();
    user.ReleaseSaves();
}

void PopupPiggyBank::Hide() {
    if (IsHide()) return;
    // A Hide in the landing frame can come before LateUpdate. The pending emptying is done now,
    // because a hidden popup may not get that call.
    if (_bEmptyAtFrameEnd) LateUpdate();
    AbstractPopup::Hide();
    if (buttonX) buttonX->SetInteractable(true);
    // Given back, so later detaches of other popups do not bring this popup's layout back.
    TopGoodsUI::Instance()->Detach(this, true);
}

// Keeps no state of its own: the template sets the text, and only the close button needs wiring.
void PopupPiggyBankInfo::BrimAwake() {
    AbstractPopup::BrimAwake();
    buttonX = FindChildComponent<rt::Button>(transform(), "Board/ButtonX");
    const rt::Handle<PopupPiggyBankInfo> self(this);
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (!self) return;
        PlayGameButtonClick();
        self->Hide();
    });
}

void RegisterPopupPiggyBankTemplates(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupPiggyBank>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupPiggyBank", parent);
        rt::RectTransform* board = MakeDimmedBoard(root, {480, 600});
        MakeText("SaleTag", board, {200, 40}, {-120, 250}, 26);
        rt::RectTransform* pigs = MakeRect("Pigs", board, {200, 200}, {0, 120});
        // Three tints of one icon stand in for the pictures; their order gives the indices 0, 1
        // and 2.
        const rt::Color tints[3] = {{0.8f, 0.8f, 0.8f, 1}, {1, 0.8f, 0.85f, 1}, {1, 0.6f, 0.7f, 1}};
        for (const rt::Color& tint : tints) {
            rt::Image* pig = MakeImage("Pig", pigs, "icon_heart", {180, 180}, {0, 0});
            pig->color = tint;
            // All start hidden, and Show turns on the one that fits.
            pig->gameObject()->SetActive(false);
        }
        rt::RectTransform* gauge = static_cast<rt::RectTransform*>(MakeImage("Gauge", board, "ui_bar", {400, 40}, {0, -20})->transform());
        rt::Image* fill = MakeImage("Fill", gauge, "ui_bar_fill", {396, 36}, {0, 0});
        // The Filled type is what makes the fillAmount set by Show visible as a partial bar.
        fill->type = rt::Image::Type::Filled;
        // Outlined: the numbers stand on the dark bar and on its light fill alike.
        for (const auto& [name, x] : {std::pair{"Collected", -120.0f}, {"Max", 120.0f}}) {
            rt::Text* number = MakeText(name, gauge, {120, 36}, {x, 0}, 26);
            number->color = rt::Color::White();
            number->outline = 2;
            number->outlineColor = kOutline;
        }
        MakeText("Desc", board, {440, 70}, {0, -95}, 26);
        rt::Button* buy = MakeButton("ButtonPurchase", board, "ui_button_green", {220, 84}, {0, -190});
        // Ready and NotReady are empty marker objects; BrimAwake finds them by name and Show
        // activates one or the other.
        MakeRect("Ready", static_cast<rt::RectTransform*>(buy->transform()), {1, 1}, {0, 0});
        MakeRect("NotReady", static_cast<rt::RectTransform*>(buy->transform()), {1, 1}, {0, 0});
        // Outlined: the label reads on the faded face of a bank not yet full too.
        rt::Text* price = MakeButtonLabel("Price", buy, {200, 60}, {0, 0}, 28);
        price->outline = 2;
        price->outlineColor = kOutline;
        MakeButtonLabel("Label", MakeButton("ButtonInfo", board, "ui_button_blue", {64, 64}, {-200, 250}), {60, 60}, {0, 0}, 36, "?");
        MakeButton("ButtonX", board, "ui_button_close", {64, 64}, {200, 250});
        root->gameObject()->AddComponent<PopupPiggyBank>();
        return root->gameObject();
    });
    RegisterPopupTemplate<PopupPiggyBankInfo>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupPiggyBankInfo", parent);
        rt::RectTransform* board = MakeDimmedBoard(root, {440, 360});
        MakeText("Desc", board, {400, 200}, {0, 20}, 28, LocalString("PiggyBank_Info"));
        MakeButton("ButtonX", board, "ui_button_close", {64, 64}, {180, 150});
        root->gameObject()->AddComponent<PopupPiggyBankInfo>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
