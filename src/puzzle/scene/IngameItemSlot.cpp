#include "puzzle/scene/IngameItemSlot.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Text.h"
#include "userdata/ItemUserData.h"
#include "userdata/UserData.h"

namespace Brimlet {

void IngameItemSlot::SetIndex(int idx, int isUsed) {
    itemIndex = idx;
    idxOffset = kIdxOffset;
    _isUsed = isUsed == 1;
    _isSelected = false;
    _itemID = ItemUserData::GetIngameItemIdx(idx);
    // A hammer missing from an older record is added with the starting count.
    if (_itemID != 0) UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(_itemID);
    SetItemType();
    SetActivation();
}

void IngameItemSlot::OnBtnItem() {
    if (!_isUsed) return;
    if (OwnedCount() < 1) {
        // The engine opens the shop only during the player's turn.
        if (IngameScene::HasInstance()) IngameScene::Instance()->ShopItemShopPopup(_itemID);
        else Debug::LogWarning(Format("IngameItemSlot: no puzzle scene to open the item shop for item {0}", _itemID));
        return;
    }
    ToggleSelected();
    OnItemBtn.Raise();
}

void IngameItemSlot::ItemTurnComplete() {
    if (!_isUsed) return;
    _isSelected = false;
    SetActiveIf(goSelected, false);
    SetActiveIf(goSelectedIcon, false);
    const bool none = OwnedCount() < 1;
    SetActiveIf(goAddIcon, none);
    if (tfItemCount) tfItemCount->gameObject()->SetActive(!none);
}

void IngameItemSlot::RefreshSlot() {
    // A slot the level does not allow shows its lock alone.
    if (!_isUsed) return;
    const int owned = OwnedCount();
    SetActiveIf(goAddIcon, owned < 1);
    if (!tfItemCount) return;
    tfItemCount->gameObject()->SetActive(!_isSelected && owned >= 1);
    tfItemCount->SetText(Format("{0}", owned));
}

}  // namespace Brimlet
