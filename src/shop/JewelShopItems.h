// The product items of the jewel shop and the out-of-jewel offer: a jewel amount with its buy
// button and badges, and a pack with its name and its other goods.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "ui/GoodsIcon.h"

namespace rt {
class Button;
class GameObject;
class RectTransform;
class Image;
class Text;
}  // namespace rt

namespace Brimlet {

class Table_shop_listRow;

class JewelShopGoods : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::Text> textAmount;
    rt::Handle<rt::Image> imageIcon;

    void SetData(GoodsIcon::E_Type kind, int nAmount);
};

class JewelShopJewelItem : public DisplayMonoBehaviour {
public:
    using DelegatePurchaseClicked = std::function<void(const Table_shop_listRow&)>;

    rt::Handle<rt::Button> buttonPurchase;
    rt::Handle<rt::Text> textPrice;
    rt::Handle<rt::Text> textAmount;
    rt::Handle<rt::GameObject> goBest;
    rt::Handle<rt::GameObject> goPopular;
    DelegatePurchaseClicked delegatePurchaseClicked;

    /// Wires the buy button (found as "ButtonPurchase" when the template set none).
    void BrimAwake() override;
    /// Shows the row's price, jewel amount and badge; the buy button runs `onPurchaseClicked`.
    virtual void SetData(const Table_shop_listRow& row, DelegatePurchaseClicked onPurchaseClicked);
    const Table_shop_listRow* product() const { return _product; }

private:
    const Table_shop_listRow* _product = nullptr;
};

class JewelShopPackItem : public JewelShopJewelItem {
public:
    rt::Handle<rt::Text> textName;
    std::vector<rt::Handle<JewelShopGoods>> arrGoods;

    /// The item's binding, the pack's name, and a slot per goods entry that is not jewels.
    void SetData(const Table_shop_listRow& row, DelegatePurchaseClicked onPurchaseClicked) override;
};

/// Binds `item` to the shop row `strId` with the product grant as its purchase; an id the tables
/// lack hides the item (logged).
void BindProduct(JewelShopJewelItem* item, const std::string& strId);

/// The template of a product item under `parent`, named `name`, with `slots` goods slots.
JewelShopPackItem* BuildProductItem(const char* name, rt::RectTransform* parent, rt::Vec2 at, int slots);

}  // namespace Brimlet
