/*
 * Drives the look and the taps of an item slot. Awake collects the parts, SetActivation sets the
 * used or locked look, and taps on the item button then flip the selection. The fields _itemID,
 * _isUsed, itemIndex and idxOffset have to be filled before the look is set, as the count and the
 * picture are worked out from them.
 */
#include "puzzle/scene/BaseItemSlot.h"

#include <string>

#include "foundation/AnimationPlayer.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "userdata/ItemUserData.h"
#include "userdata/UserData.h"

namespace Brimlet {

void BaseItemSlot::Awake() {
    rt::Transform* root = transform();
    btnItem = FindChildComponent<rt::Button>(root, "Button");
    buttonUnlock = FindChildComponent<rt::Button>(root, "Unlock");
    aniUnlockGuide = FindChildComponent<rt::Animator>(root, "UnlockGuide");
    goInfo = FindChildObject(root, "Info");
    tfItemCount = FindChildComponent<rt::Text>(root, "Info/Count");
    goLocked = FindChildObject(root, "Locked");
    goSelected = FindChildObject(root, "Selected");
    goAddIcon = FindChildObject(root, "AddIcon");
    goSelectedIcon = FindChildObject(root, "SelectedIcon");
    // Five pictures, named "Button/Pack0" to "Button/Pack4".
    for (size_t i = 0; i < arrItemPack.size(); ++i) arrItemPack[i] = FindChildObject(root, "Button/Pack" + std::to_string(i));
    const rt::Handle<BaseItemSlot> self(this);
    if (btnItem) btnItem->onClick.Subscribe([self] {
        if (self) self->OnBtnItem();
    });
    if (buttonUnlock) buttonUnlock->onClick.Subscribe([self] {
        if (self) self->OnBtnUnlock();
    });
}

void BaseItemSlot::SetIndex(int, int) {}

ItemUserDataSpec* BaseItemSlot::_itemSpec() const {
    // Id 0 means that no item is set, so nothing is looked up.
    return _itemID ? UserData::Instance().itemUserData().Find(_itemID) : nullptr;
}

int BaseItemSlot::OwnedCount() const {
    const ItemUserDataSpec* spec = _itemSpec();
    return spec ? spec->item_cnt : 0;
}

void BaseItemSlot::OnBtnUnlock() {
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_item_select);
    if (!aniUnlockGuide) return;
    // SetActivation leaves the guide inactive, so it is switched on before its animation plays;
    // OnPlayUnlockGuide hides it again at the end.
    aniUnlockGuide->gameObject()->SetActive(true);
    const rt::Handle<BaseItemSlot> self(this);
    AnimationPlayer::PlayMecanim(aniUnlockGuide.Get(), "UnlockBoosterGuide_in", [self] {
        if (self) self->OnPlayUnlockGuide();
    });
}

void BaseItemSlot::OnPlayUnlockGuide() {
    if (aniUnlockGuide) aniUnlockGuide->gameObject()->SetActive(false);
}

void BaseItemSlot::SetItemType() {
    for (size_t i = 0; i < arrItemPack.size(); ++i)
        SetActiveIf(arrItemPack[i], _isUsed && static_cast<int>(i) == idxOffset + itemIndex);
}

// Selecting swaps the count for the frame and the check. The "+" depends on the owned count alone,
// which is read anew on each tap.
void BaseItemSlot::ToggleSelected() {
    _isSelected = !_isSelected;
    SetActiveIf(goSelected, _isSelected);
    if (tfItemCount) tfItemCount->gameObject()->SetActive(!_isSelected);
    SetActiveIf(goSelectedIcon, _isSelected);
    SetActiveIf(goAddIcon, OwnedCount() == 0);
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_item_select);
}

void BaseItemSlot::OnBtnItem() { ToggleSelected(); }

void BaseItemSlot::SetActivation() {
    SetActiveIf(goInfo, _isUsed);
    SetActiveIf(goSelected, false);
    SetActiveIf(goLocked, !_isUsed);
    if (btnItem) btnItem->gameObject()->SetActive(_isUsed);
    // The locked slot's tap area lies over the item button: an allowed slot takes its own taps.
    if (buttonUnlock) buttonUnlock->gameObject()->SetActive(!_isUsed);
    SetActiveIf(goSelectedIcon, false);
    if (aniUnlockGuide) aniUnlockGuide->gameObject()->SetActive(false);
    // A locked slot needs no count: the text lies under Info, which is already hidden.
    if (!_isUsed) return;
    const int owned = OwnedCount();
    // Count and "+" exclude each other: 0 owned shows the "+", 3 owned shows "3".
    SetActiveIf(goAddIcon, owned < 1);
    if (tfItemCount) {
        tfItemCount->gameObject()->SetActive(owned >= 1);
        if (owned >= 1) tfItemCount->SetText(std::to_string(owned));
    }
}

}  // namespace Brimlet
