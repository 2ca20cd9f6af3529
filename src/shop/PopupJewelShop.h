// The jewel shop: the products of the shop table, a short folded list in the order of the
// shop-order row "1" that expands to twelve products in a fixed order. Buying grants the
// product's goods at once through the reward popup.
#pragma once

#include <array>
#include <vector>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "shop/JewelShopItems.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class Animator;
class AssetLoader;
class Button;
class GameObject;
class RectTransform;
}  // namespace rt

namespace Brimlet {

class PopupJewelShop : public AnimatorPopup {
public:
    enum class E_Tag { NONE = 0, PORPULAR = 1, BEST = 2 };
    static constexpr const char* kOrderRow = "1";
    /// The states of the shop's own animator besides the board's "FX_PopupScaleIn" on show: the
    /// list expands, and the shop goes out from the folded or the expanded list.
    static constexpr const char* kExpandState = "FX_ScrollViewoverVer";
    static constexpr const char* kFoldedOutState = "FX_PopupJewelShopOut";
    static constexpr const char* kExpandOutState = "FX_ScrollViewoverVerOut";

    rt::Handle<rt::Button> buttonCancel;
    rt::Handle<rt::Button> buttonMoreOffers;
    rt::Handle<rt::GameObject> goFolded;
    rt::Handle<rt::GameObject> goExpand;
    std::vector<rt::Handle<JewelShopJewelItem>> arrFolded;
    std::vector<rt::Handle<JewelShopJewelItem>> arrExpand;
    rt::Handle<rt::Animator> aniShow;
    rt::Handle<rt::RectTransform> rtScrollContent;

    /// Every screen opens the shop this way: the starter pack first while it is on offer.
    static void InitializeAndShow();
    static void ShowJewelPopup();

    void BrimAwake() override;
    void Show() override;
    /// Plays the shop's own out state under the input cover, then the board's hide; a close
    /// while it plays does nothing.
    void Hide() override;
    void OnHide() override;
    void BrimOnDisable() override;
    void OnClickOffers();
    void OnClickCancel();
    bool isLobbyUIShow() const { return _bLobbyUIShow; }

private:
    void Bind(const std::vector<rt::Handle<JewelShopJewelItem>>& items, const std::vector<std::string>& ids);
    /// The scroll content as tall as `rows` offers, back at its start.
    void FitContent(int rows);
    void StopOutState();

    const std::array<const char*, 12> _arrOrderExpand{"7", "8", "9", "10", "11", "12", "1", "2", "3", "4", "5", "6"};
    rt::Vec2 _vecScrollStart{};
    bool _bLobbyUIShow = false;
    /// The watch of the out state; set from the start of a hide until the board's hide begins.
    rt::RoutineHandle _outState;
    bool _bHiding = false;
};

/// The lobby's home interface is on screen.
bool IsLobbyUIShow();

void RegisterPopupJewelShopTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
