/*
 * Offers one booster, to use if the player owns it and to buy if not, and reports the outcome as a
 * flag when it closes. SetForRecommend prepares each showing; using or buying sets the flag, and
 * Hide passes it to the callback, with 0 for a plain close.
 */
#include "shop/PopupRecommendItem.h"

#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "shop/FindChildComponent.h"
#include "sound/SoundManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"

namespace Brimlet {

// Each item gets its own bit: 21 gives 1 << 0 = 1, 22 gives 2, 23 gives 4. The range check also
// keeps the shift from going negative.
int PopupRecommendItem::GetFlagValue(int itemIdx) { return itemIdx >= 21 && itemIdx <= 23 ? 1 << (itemIdx - 21) : 0; }

void PopupRecommendItem::BrimAwake() {
    PopupItemShop::BrimAwake();
    if (!btnUse) btnUse = FindChildComponent<rt::Button>(transform(), "Board/ButtonUse");
    const rt::Handle<PopupRecommendItem> self(this);
    if (btnUse) btnUse->onClick.Subscribe([self] {
        if (self) self->OnClickUseItem();
    });
}

void PopupRecommendItem::SetForRecommend(int itemIndex, std::function<void(int)> onClosed) {
    _nFlagValue = 0;
    targetIdx = itemIndex;
    onClose = nullptr;
    onCloseCallback = std::move(onClosed);
    _targetSpec = UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(itemIndex);
    const int owned = _targetSpec ? _targetSpec->item_cnt : 0;
    if (btnUse) btnUse->gameObject()->SetActive(owned > 0);
    // An owned booster is shown at price 0 with the owned count; otherwise the spec's jewel price
    // and amount are used.
    if (owned > 0) SetItemType(0, owned);
    else SetItemType(_targetSpec ? _targetSpec->GetJewelPrice() : 1000000, _targetSpec ? _targetSpec->GetAmount() : 0);
}

void PopupRecommendItem::OnClickUseItem() {
    PlayGameButtonClick();
    // Set before Hide, which reports the flag.
    _nFlagValue = GetFlagValue(targetIdx);
    Hide();
}

void PopupRecommendItem::Hide() {
    if (IsHide()) return;
    PopupItemShop::Hide();
    if (bPurchased) _nFlagValue = GetFlagValue(targetIdx);
    // Moved out and cleared before the call, so it reports once and a callback that sets up this
    // popup again keeps its new callback.
    if (auto closed = std::move(onCloseCallback)) {
        onCloseCallback = nullptr;
        closed(_nFlagValue);
    }
}

void RegisterPopupRecommendItemTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupRecommendItem>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupRecommendItem", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 520});
        BuildItemShopBoard(frame.board, true);
        frame.Bind(*root->gameObject()->AddComponent<PopupRecommendItem>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
