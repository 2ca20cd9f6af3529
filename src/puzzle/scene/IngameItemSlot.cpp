#include "puzzle/scene/IngameItemSlot.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "userdata/ItemUserData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

void SetShown(const rt::Handle<rt::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void IngameItemSlot::Start() {
    const rt::Handle<IngameItemSlot> self(this);
    if (btnItem) btnItem->onClick.Subscribe([self] {
        if (self) self->OnBtnItem();
    });
}

int IngameItemSlot::ItemId() const { return ItemUserData::GetIngameItemIdx(itemIndex); }

int IngameItemSlot::OwnedCount() const { return _itemSpec ? _itemSpec->item_cnt : 0; }

void IngameItemSlot::SetIndex(int idx, int isUsed) {
    itemIndex = idx;
    idxOffset = kIdxOffset;
    _isUsed = isUsed == 1;
    _isSelected = false;
    const int id = ItemId();
    _itemSpec = id != 0 ? UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(id) : nullptr;
    SetItemType();
    SetActivation();
}

void IngameItemSlot::SetItemType() {
    for (size_t i = 0; i < arrItemPack.size(); ++i)
        SetShown(arrItemPack[i], _isUsed && static_cast<int>(i) == idxOffset + itemIndex);
}

void IngameItemSlot::SetActivation() {
    SetShown(goInfo, _isUsed);
    SetShown(goSelected, false);
    SetShown(goLocked, !_isUsed);
    if (btnItem) btnItem->gameObject()->SetActive(_isUsed);
    SetShown(goSelectedIcon, false);
    if (_isUsed) RefreshSlot();
}

void IngameItemSlot::OnBtnItem() {
    if (!_isUsed) return;
    if (OwnedCount() < 1) {
        Debug::LogWarning(Format("IngameItemSlot: no item {0}; the item shop opens from the puzzle scene", ItemId()));
        return;
    }
    _isSelected = !_isSelected;
    SetShown(goSelected, _isSelected);
    if (tfItemCount) tfItemCount->gameObject()->SetActive(!_isSelected);
    SetShown(goSelectedIcon, _isSelected);
    SetShown(goAddIcon, OwnedCount() == 0);
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_item_select);
    OnItemBtn.Raise();
}

void IngameItemSlot::ItemTurnComplete() {
    if (!_isUsed) return;
    _isSelected = false;
    SetShown(goSelected, false);
    SetShown(goSelectedIcon, false);
    const bool none = OwnedCount() < 1;
    SetShown(goAddIcon, none);
    if (tfItemCount) tfItemCount->gameObject()->SetActive(!none);
}

void IngameItemSlot::RefreshSlot() {
    const int owned = OwnedCount();
    SetShown(goAddIcon, owned < 1);
    if (tfItemCount) {
        tfItemCount->gameObject()->SetActive(!_isSelected && owned >= 1);
        tfItemCount->SetText(Format("{0}", owned));
    }
}

}  // namespace Brimlet
