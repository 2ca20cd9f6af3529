/*
 * Offers one jewel product and one pack when jewels run short, with a way on to the full shop. The
 * template builds the children, BrimAwake finds them by path and wires the buttons, and the first
 * Show binds the two products. Show attaches the jewel bar to this popup and Hide gives it back,
 * so the two have to stay paired.
 */
#include "shop/PopupOutOfJewel.h"

#include "characters/Character2DFaceMe.h"
#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "shop/PopupJewelShop.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

void PopupOutOfJewel::BrimAwake() {
    AnimatorPopup::BrimAwake();
    if (!buttonX) buttonX = FindChildComponent<rt::Button>(transform(), "Board/ButtonX");
    if (!buttonMoreOffers) buttonMoreOffers = FindChildComponent<rt::Button>(transform(), "Board/ButtonMoreOffers");
    if (!_character2DFace) _character2DFace = FindChildComponent<Character2DFaceMe>(transform(), "Board/Slot/Portrait");
    if (!_jewelItem) _jewelItem = FindChildComponent<JewelShopJewelItem>(transform(), "Board/JewelItem");
    if (!_packItem) _packItem = FindChildComponent<JewelShopPackItem>(transform(), "Board/PackItem");
    // The listeners hold a handle and test it before the call, so a click that comes after the
    // popup is gone does nothing.
    const rt::Handle<PopupOutOfJewel> self(this);
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (self) self->OnClickX();
    });
    if (buttonMoreOffers) buttonMoreOffers->onClick.Subscribe([self] {
        if (self) self->OnClickMoreOffers();
    });
    if (_character2DFace) _character2DFace->SetFace("GOOD");
}

void PopupOutOfJewel::BindItems() {
    // Once per popup object, at its first show, when the tables are surely loaded.
    if (_bBound) return;
    // Set before the lookup, so a missing order row is not tried again at a later show.
    _bBound = true;
    const Table_shop_list_orderRow* order = TableManager::Instance()->Getshop_list_orderRow(PopupJewelShop::kOrderRow);
    // A missing row or an index past its end gives an empty id instead of reading out of range:
    // with four products in the row, id(4) is empty while id(0) still names the first.
    const auto id = [order](size_t index) { return order && index < order->order.size() ? order->order[index] : std::string(); };
    BindProduct(_jewelItem.Get(), id(4));
    BindProduct(_packItem.Get(), id(0));
}

void PopupOutOfJewel::Show() {
    AnimatorPopup::Show();
    BindItems();
    TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::LEFT, E_Goods::JEWEL, this);
    if (_character2DFace) _character2DFace->ShowAnimation();
}

void PopupOutOfJewel::Hide() {
    // A second Hide returns here, so the portrait and the bar are released once per showing.
    if (IsHide()) return;
    AnimatorPopup::Hide();
    if (_character2DFace) _character2DFace->HideAnimation();
    TopGoodsUI::Instance()->Detach(this, true);
}

void PopupOutOfJewel::OnClickX() {
    SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_back_button_click);
    Hide();
}

void PopupOutOfJewel::OnClickMoreOffers() {
    // Closes first, with the click sound, so this popup has detached from the goods bar before the
    // full shop opens.
    OnClickX();
    PopupJewelShop::InitializeAndShow();
}

void RegisterPopupOutOfJewelTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupOutOfJewel>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupOutOfJewel", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {500, 580});
        MakeText("Title", frame.board, {360, 60}, {0, 235}, 34, LocalString("Shop_NotEnoughJewels"));
        MakePlayerPortrait(frame.board, {-200, 260}, 0.6f);
        BuildProductItem("JewelItem", frame.board, {0, 115}, 0);
        BuildProductItem("PackItem", frame.board, {0, -20}, 3);
        rt::Button* more = MakeButton("ButtonMoreOffers", frame.board, "ui_button_blue", {260, 76}, {0, -190});
        more->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
        MakeButtonLabel("Label", more, {240, 60}, {0, 0}, 30, LocalString("Shop_MoreOffers"));
        MakeButton("ButtonX", frame.board, "ui_button_close", {70, 70}, {215, 255});
        // The component is added once the children stand under the names that BrimAwake looks up;
        // renaming one here means changing its path there.
        frame.Bind(*root->gameObject()->AddComponent<PopupOutOfJewel>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
