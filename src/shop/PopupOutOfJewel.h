// The short offer shown when jewels run short for a choice of option: one jewel product, one
// pack and the way into the full shop.
#pragma once

#include "runtime/Object.h"
#include "shop/JewelShopItems.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
}  // namespace rt

namespace Brimlet {

class Character2DFaceMe;

class PopupOutOfJewel : public AnimatorPopup {
public:
    rt::Handle<rt::Button> buttonX;
    rt::Handle<rt::Button> buttonMoreOffers;
    rt::Handle<Character2DFaceMe> _character2DFace;
    rt::Handle<JewelShopJewelItem> _jewelItem;
    rt::Handle<JewelShopPackItem> _packItem;

    /// Wires the buttons; the portrait looks pleased.
    void BrimAwake() override;
    void Show() override;
    void Hide() override;
    void OnClickX();
    void OnClickMoreOffers();

private:
    /// The jewel item to the fifth product of the shop-order row "1", the pack to the first.
    void BindItems();

    bool _bBound = false;
};

void RegisterPopupOutOfJewelTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
