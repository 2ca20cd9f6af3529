// The item shop: one booster or in-level item for jewels, with its picture, texts, the number
// granted and the price. Buying spends the jewels and adds the items to the player's stock.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "puzzle/engine/BoardObjectTypes.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace rt

namespace Brimlet {

class ItemUserDataSpec;

class PopupItemShop : public AnimatorPopup {
public:
    using DelegateClosed = std::function<void(bool bPurchased, int nItemIndex)>;

    std::vector<rt::Handle<rt::GameObject>> goList;
    rt::Handle<rt::Button> btnBuy, btnClose;
    rt::Handle<rt::Text> tfPrice, tfAmount, itemDesc, tfTitle;
    /// The opener's result, once, when the popup starts hiding.
    DelegateClosed onClose;
    int targetIdx = 0;
    bool bPurchased = false;

    void BrimAwake() override;
    void Show() override;
    void Hide() override;
    /// Prepares the shop for item `itemIdx`.
    void Set(int itemIdx, DelegateClosed onClosed);
    void SetItemType(int itemPrice, int itemAmount);
    std::string GetItemTitleKey() const;
    std::string GetItemDescKey() const;
    static int GetItemObjectIndex(int idx);
    void OnBtnBuy();
    virtual void OnBtnClose();
    void OpenJewelShop();
    /// Enables the level's item bar and selects the bought hammer, so it can be aimed at once.
    void ForceUseIngameItem(E_ItemsType eItemsType);

protected:
    /// Finds the widgets of the shop's template below this object.
    void FindWidgets();

    ItemUserDataSpec* _targetSpec = nullptr;
    rt::Vec3 _shakePos{30, 0, 0};

private:
    rt::Routine OpenJewelShopAfterShake();
};

/// Builds the shop's board; `withUse` adds the use button of the recommendation.
void BuildItemShopBoard(rt::RectTransform* board, bool withUse);
void RegisterPopupItemShopTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
