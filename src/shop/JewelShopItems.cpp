/*
 * Fills and builds the product items of the shop from shop table rows. BindProduct looks a row up
 * by its id and passes it to the item's virtual SetData, which keeps the row's address and the
 * purchase callback, so a tap on the buy button hands that same row to GrantProduct. A pack runs
 * the jewel item's SetData first and then spreads its other goods over the slots. BuildProductItem
 * makes the object tree that these methods write to.
 */
#include "shop/JewelShopItems.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "ui/GoodsIcon.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "tables/Table_stringtable.h"

namespace Brimlet {

void JewelShopGoods::SetData(GoodsIcon::E_Type kind, int nAmount) {
    if (textAmount) textAmount->SetText(GoodsIcon::GetValueToString(kind, nAmount));
    if (imageIcon) imageIcon->sprite = GoodsIcon::SpriteOf(kind);
}

void JewelShopJewelItem::BrimAwake() {
    DisplayMonoBehaviour::BrimAwake();
    if (!buttonPurchase) buttonPurchase = FindChildComponent<rt::Button>(transform(), "ButtonPurchase");
    // The subscription holds a handle rather than this, so a click that comes after the item is
    // gone is dropped. A click before the first SetData finds no product and is dropped as well.
    const rt::Handle<JewelShopJewelItem> self(this);
    if (buttonPurchase) buttonPurchase->onClick.Subscribe([self] {
        if (!self || !self->_product) return;
        PlayButtonClick();
        if (self->delegatePurchaseClicked) self->delegatePurchaseClicked(*self->_product);
    });
}

void JewelShopJewelItem::SetData(const Table_shop_listRow& row, DelegatePurchaseClicked onPurchaseClicked) {
    delegatePurchaseClicked = std::move(onPurchaseClicked);
    // Only the address is kept, so the row must stay alive until the next SetData or the end of
    // the item.
    _product = &row;
    // No payment service stands behind the buttons: the price is the row's, in dollars.
    if (textPrice) textPrice->SetText(Format("${0:f2}", row.price));
    // Types and values are parallel lists, read up to the end of the shorter one. The first jewel
    // entry wins: with jewels at places 1 and 2 and values {5, 100, 300} the text is 100. A row
    // without jewels leaves the text as it was.
    for (size_t i = 0; i < row.product_type.size() && i < row.product_value.size(); ++i) {
        if (row.product_type[i] != static_cast<int>(GoodsIcon::E_Type::JEWEL)) continue;
        if (textAmount) textAmount->SetText(Format("{0:n0}", row.product_value[i]));
        break;
    }
    // One tag lights at most one badge; a tag other than 1 or 2 turns both off, which also clears
    // the badge of an earlier row.
    if (goPopular) goPopular->SetActive(row.tag == 1);
    if (goBest) goBest->SetActive(row.tag == 2);
}

void JewelShopPackItem::SetData(const Table_shop_listRow& row, DelegatePurchaseClicked onPurchaseClicked) {
    JewelShopJewelItem::SetData(row, std::move(onPurchaseClicked));
    if (textName) textName->SetText(row.name_ref ? row.name_ref->GetLocalString() : row.name);
    // Slots shown for an earlier row are hidden first, because the loop below only shows slots.
    for (const auto& slot : arrGoods)
        if (slot) slot->Hide();
    // Counts the slots used, not the goods read, so skipped jewels leave no gap: {jewels, A, B}
    // puts A in slot 0 and B in slot 1. Goods beyond the last slot are not shown.
    size_t next = 0;
    for (const RewardInfo& good : ValidProductGoods(row)) {
        if (good.eType == GoodsIcon::E_Type::JEWEL) continue;
        if (next >= arrGoods.size()) break;
        if (JewelShopGoods* slot = arrGoods[next++].Get()) {
            slot->SetData(good.eType, good.quantity);
            slot->Show();
        }
    }
}

void BindProduct(JewelShopJewelItem* item, const std::string& strId) {
    if (!item) return;
    // An empty id skips the lookup and ends in the same logged, hidden state as an unknown one.
    const Table_shop_listRow* row = strId.empty() ? nullptr : TableManager::Instance()->Getshop_listRow(strId);
    if (!row) {
        Debug::LogError("Shop: no product '" + strId + "' for an item");
        item->Hide();
        return;
    }
    item->Show();
    item->SetData(*row, [](const Table_shop_listRow& product) { GrantProduct(product); });
}

JewelShopPackItem* BuildProductItem(const char* name, rt::RectTransform* parent, rt::Vec2 at, int slots) {
    // The jewels and the goods that come with them over the offer's name, the price to the right.
    rt::Image* back = MakeImage(name, parent, "ui_panel", {450, 120}, at);
    back->type = rt::Image::Type::Sliced;
    auto* root = static_cast<rt::RectTransform*>(back->transform());
    MakeImage("Icon", root, "icon_jewel", {56, 56}, {-190, 16});
    rt::Text* amount = MakeText("Amount", root, {110, 40}, {-110, 16}, 30);
    rt::Text* title = MakeText("Name", root, {300, 34}, {-70, -38}, 24);
    std::vector<rt::Handle<JewelShopGoods>> goods;
    for (int i = 0; i < slots; ++i) {
        // Slots stand 42 apart from x = -14, so three of them sit at -14, 28 and 70.
        rt::RectTransform* slot = MakeRect("Goods", root, {48, 70}, {-14.0f + 42.0f * static_cast<float>(i), 16});
        auto* g = slot->gameObject()->AddComponent<JewelShopGoods>();
        g->imageIcon = MakeImage("Icon", slot, "icon_coin", {38, 38}, {0, 12});
        g->textAmount = MakeText("Amount", slot, {60, 30}, {0, -20}, 23);
        slot->gameObject()->SetActive(false);
        goods.emplace_back(g);
    }
    rt::Image* popular = MakeImage("Popular", root, "icon_star", {36, 36}, {-212, 46});
    rt::Image* best = MakeImage("Best", root, "icon_star", {36, 36}, {-212, 46});
    best->color = {1, 0.5f, 0.3f, 1};
    rt::Button* buy = MakeButton("ButtonPurchase", root, "ui_button_green", {116, 70}, {162, 0});
    buy->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
    rt::Text* price = MakeButtonLabel("Price", buy, {110, 44}, {0, 0}, 26);
    price->color = rt::Color::White();
    // The buy button is not assigned here: BrimAwake finds it by the name "ButtonPurchase", so the
    // two names must stay equal.
    auto* item = root->gameObject()->AddComponent<JewelShopPackItem>();
    item->textPrice = price;
    item->textAmount = amount;
    item->textName = title;
    item->goPopular = popular->gameObject();
    item->goBest = best->gameObject();
    item->arrGoods = std::move(goods);
    // Both badges share one spot, so they start hidden until SetData picks one by the row's tag.
    popular->gameObject()->SetActive(false);
    best->gameObject()->SetActive(false);
    return item;
}

}  // namespace Brimlet
