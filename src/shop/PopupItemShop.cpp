/*
 * Sells one in-game item or start booster for jewels. Set picks the item and fills the board from
 * the user's item spec and the kSold table; OnBtnBuy then spends the jewels, adds the item and
 * closes, or leads to the jewel shop when the jewels fall short. Hide reports to the caller's
 * callback whether a purchase was made. The popup object is reused, so Show resets the buttons and
 * the purchase flag left by the last use.
 */
#include "shop/PopupItemShop.h"

#include <array>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "puzzle/scene/UIItems.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "shop/PopupJewelShop.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// One item on sale: title and desc are string table ids, not texts; category goes along with the
// jewel spending, and picture is a sprite name.
struct SoldItem {
    int id;
    const char* title;
    const char* desc;
    const char* category;
    const char* picture;
};
// The order matters: an entry's place is also the index of its picture under "Board/Pictures".
constexpr std::array<SoldItem, 5> kSold{{{11, "290002", "290003", "Ingame Boost1", "icon_item_hammer"},
                                         {12, "290004", "290005", "Ingame Boost2", "icon_item_cross"},
                                         {21, "290010", "290007", "Start Boost1", "icon_booster_bomb"},
                                         {22, "290011", "290008", "Start Boost2", "icon_booster_rainbow"},
                                         {23, "290012", "290009", "Start Boost3", "icon_booster_line"}}};

// Returns a pointer into the constant table, so it stays valid; an unknown id gives null, which
// callers must handle.
const SoldItem* Sold(int id) {
    for (const SoldItem& item : kSold)
        if (item.id == id) return &item;
    return nullptr;
}

// A null id gives an empty text, which is how an unknown item blanks its title and description.
std::string Text(const char* id) { return id ? TableManager::Instance()->GetstringtableRow(id)->GetLocalString() : std::string(); }

}  // namespace

// Id 12 gives 1 and id 21 gives 2; an id that is not sold gives -1.
int PopupItemShop::GetItemObjectIndex(int idx) {
    for (size_t i = 0; i < kSold.size(); ++i)
        if (kSold[i].id == idx) return static_cast<int>(i);
    return -1;
}

std::string PopupItemShop::GetItemTitleKey() const {
    const SoldItem* item = Sold(targetIdx);
    return item ? item->title : "";
}

std::string PopupItemShop::GetItemDescKey() const {
    const SoldItem* item = Sold(targetIdx);
    return item ? item->desc : "";
}

void PopupItemShop::FindWidgets() {
    // Filled only when no pictures were bound, so a second call does not add them twice.
    if (goList.empty())
        if (rt::Transform* pictures = transform()->Find("Board/Pictures"))
            for (rt::Transform* picture : pictures->children()) goList.emplace_back(picture->gameObject());
    if (!btnBuy) btnBuy = FindChildComponent<rt::Button>(transform(), "Board/ButtonBuy");
    if (!btnClose) btnClose = FindChildComponent<rt::Button>(transform(), "Board/ButtonClose");
    if (!tfPrice) tfPrice = FindChildComponent<rt::Text>(transform(), "Board/ButtonBuy/Price");
    if (!tfAmount) tfAmount = FindChildComponent<rt::Text>(transform(), "Board/Amount");
    if (!itemDesc) itemDesc = FindChildComponent<rt::Text>(transform(), "Board/Desc");
    if (!tfTitle) tfTitle = FindChildComponent<rt::Text>(transform(), "Board/Title");
}

void PopupItemShop::BrimAwake() {
    AnimatorPopup::BrimAwake();
    destroyAfterUse = false;
    FindWidgets();
    const rt::Handle<PopupItemShop> self(this);
    if (btnBuy) btnBuy->onClick.Subscribe([self] {
        if (self) self->OnBtnBuy();
    });
    if (btnClose) btnClose->onClick.Subscribe([self] {
        if (self) self->OnBtnClose();
    });
}

void PopupItemShop::Show() {
    AnimatorPopup::Show();
    // The last close or purchase left both buttons off, and the same object is shown again.
    if (btnBuy) btnBuy->SetInteractable(true);
    if (btnClose) btnClose->SetInteractable(true);
    bPurchased = false;
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::LEFT, E_Goods::JEWEL, this);
}

// Names the item for the coming sale. It replaces the callback of an earlier Set without calling
// it, and does not touch the buttons or the purchase flag, which belong to Show.
void PopupItemShop::Set(int itemIdx, DelegateClosed onClosed) {
    onClose = std::move(onClosed);
    targetIdx = itemIdx;
    _targetSpec = UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(itemIdx);
    // With no spec for the item the board shows a price of 1000000 and an amount of x0; OnBtnBuy
    // falls back to the same price, so the two values must stay equal.
    SetItemType(_targetSpec ? _targetSpec->GetJewelPrice() : 1000000, _targetSpec ? _targetSpec->GetAmount() : 0);
}

void PopupItemShop::SetItemType(int itemPrice, int itemAmount) {
    const int picture = GetItemObjectIndex(targetIdx);
    // Shows one picture and hides the rest; an index of -1 matches none, so an unknown item has no
    // picture.
    for (size_t i = 0; i < goList.size(); ++i)
        if (goList[i]) goList[i]->SetActive(static_cast<int>(i) == picture);
    const SoldItem* item = Sold(targetIdx);
    if (tfTitle) tfTitle->SetText(Text(item ? item->title : nullptr));
    if (itemDesc) itemDesc->SetText(Text(item ? item->desc : nullptr));
    if (tfPrice) tfPrice->SetText(Format("{0}", itemPrice));
    if (tfAmount) tfAmount->SetText(Format("x{0}", itemAmount));
}

void PopupItemShop::OnBtnBuy() {
    PlayGameButtonClick();
    const int price = _targetSpec ? _targetSpec->GetJewelPrice() : 1000000;
    const SoldItem* item = Sold(targetIdx);
    // Checked before the spending, so a price that is refused costs nothing and leaves the popup
    // open.
    if (!IsValidPrice(price, "item " + std::to_string(targetIdx))) return;
    if (!SpendJewels(price, item ? item->category : "")) {
        ShakeShortfall(btnBuy ? btnBuy->transform() : nullptr);
        // Off during the half second of the wait, so another tap cannot start a second routine;
        // OpenJewelShop turns it on again. The close button stays usable.
        if (btnBuy) btnBuy->SetInteractable(false);
        StartRoutine(OpenJewelShopAfterShake());
        return;
    }
    UserData::Instance().itemUserData().OnBuyItemSet(targetIdx);
    // Must be set before OnBtnClose, because Hide passes it on to the callback.
    bPurchased = true;
    if (btnBuy) btnBuy->SetInteractable(false);
    if (btnClose) btnClose->SetInteractable(false);
    OnBtnClose();
    // Only items 11 and 12 are put to use right after the purchase; the start boosters 21 to 23
    // are just added.
    if (targetIdx == 12) ForceUseIngameItem(E_ItemsType::CROSSHAMMER);
    else if (targetIdx == 11) ForceUseIngameItem(E_ItemsType::SINGLEHAMMER);
}

void PopupItemShop::ForceUseIngameItem(E_ItemsType eItemsType) {
    UIItems* bar = UIItems::Current();
    // Without a current item bar there is nothing to use the item on; the purchase itself stands.
    if (!bar) return;  // bought outside a level
    // The bar is enabled ahead of the forced use.
    bar->SetEnable(true);
    bar->ForceUseItem(eItemsType);
}

// A coroutine, so the wait gives the shake time to be seen without blocking the game.
rt::Routine PopupItemShop::OpenJewelShopAfterShake() {
    co_await rt::WaitForSeconds{0.5f};
    OpenJewelShop();
}

void PopupItemShop::OpenJewelShop() {
    PopupJewelShop::InitializeAndShow();
    if (btnBuy) btnBuy->SetInteractable(true);
}

void PopupItemShop::OnBtnClose() {
    if (btnBuy) btnBuy->SetInteractable(false);
    if (btnClose) btnClose->SetInteractable(false);
    PlayGameButtonClick();
    Hide();
}

void PopupItemShop::Hide() {
    // A repeated Hide ends here, so the goods bar is detached once per showing.
    if (IsHide()) return;
    // The callback is taken out of the member before it runs, so it is called at most once for
    // each Set, even if it leads back into Hide. It runs ahead of the base hide, while the popup
    // still counts as shown.
    if (auto closed = std::move(onClose)) {
        onClose = nullptr;
        closed(bPurchased, targetIdx);
    }
    AnimatorPopup::Hide();
    TopGoodsUI::Instance()->Detach(this, true);
}

// Child names here are the paths FindWidgets looks up, so both must change together. With withUse
// the buy button moves to x = -110 to share the row with a use button at 110; otherwise it stands
// in the middle.
void BuildItemShopBoard(rt::RectTransform* board, bool withUse) {
    MakeText("Title", board, {400, 56}, {0, 200}, 34);
    rt::RectTransform* pictures = MakeRect("Pictures", board, {160, 160}, {0, 70});
    // One hidden picture per sold item, in table order and on the same spot; SetItemType later
    // turns on the matching one.
    for (const SoldItem& item : kSold) MakeImage("Picture", pictures, item.picture, {150, 150}, {0, 0})->gameObject()->SetActive(false);
    MakeText("Amount", board, {160, 40}, {0, -30}, 30);
    MakeText("Desc", board, {440, 70}, {0, -85}, 26);
    rt::Button* buy = MakeButton("ButtonBuy", board, "ui_button_green", {200, 84}, {withUse ? -110.0f : 0.0f, -170});
    MakeImage("Jewel", static_cast<rt::RectTransform*>(buy->transform()), "icon_jewel", {40, 40}, {-60, 0});
    MakeButtonLabel("Price", buy, {120, 50}, {20, 0}, 28);
    if (withUse) MakeButtonLabel("Label", MakeButton("ButtonUse", board, "ui_button_blue", {200, 84}, {110, -170}), {180, 60}, {0, 0}, 30, LocalString("Shop_Use"));
    MakeButton("ButtonClose", board, "ui_button_close", {64, 64}, {200, 230});
}

void RegisterPopupItemShopTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupItemShop>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupItemShop", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 520});
        // The board must be complete before the component is added and bound, since the component
        // finds its widgets in it.
        BuildItemShopBoard(frame.board, false);
        frame.Bind(*root->gameObject()->AddComponent<PopupItemShop>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
