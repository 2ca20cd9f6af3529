/*
 * Runs the bar of two in-level items: a tap selects or deselects one, and the item is consumed
 * only when the game state reports it completed. The selection lives in the game state as an item
 * type and here as currentIDX, which is 0 for none and the slot plus 1 otherwise. AttachUIItems
 * creates the bar and hooks Init, Clear and SetEnable into UIIngame. Init may run again without a
 * Clear, as it drops its old subscriptions first.
 */
#include "puzzle/scene/UIItems.h"

#include "lobby/Lobby.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/IngameItemSlot.h"
#include "puzzle/scene/LevelPopupParts.h"
#include "puzzle/scene/UIIngame.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopWidgets.h"
#include "userdata/ItemUserData.h"
#include "userdata/UserData.h"

namespace Brimlet {

void UIItems::Init() {
    _current = this;
    SetIngameItems();
    const GameLevelData& level = GameState::Instance()->leveldata;
    bEnable0 = level.hasIngameItemPermission(0);
    bEnable1 = level.hasIngameItemPermission(1);
    SetEffect(0, false);
    SetEffect(1, false);
    if (button0) button0->SetInteractable(bEnable0);
    if (button1) button1->SetInteractable(bEnable1);
    GameState::Instance()->SetCurrentItem(E_ItemsType::NONE);
    currentIDX = 0;
    GameState::Instance()->ITEM_COMPLETED.Unsubscribe(_completedToken);
    const rt::Handle<UIItems> self(this);
    _completedToken = GameState::Instance()->ITEM_COMPLETED.Subscribe([self] {
        if (self) self->OnItemCompleted();
    });
    UnsubscribeGrants();
    // The object is remembered so that the token goes back to the same one it came from.
    _grantsOwner = &UserData::Instance();
    _grantedToken = _grantsOwner->INGAME_ITEMS_GRANTED.Subscribe([self] {
        if (self) self->RefreshAllSlot();
    });
    // Overrides the SetInteractable calls above: the buttons stay off until a SetEnable(true),
    // which still respects the level's permissions.
    SetEnable(false);
}

void UIItems::UnsubscribeGrants() {
    if (_grantsOwner) _grantsOwner->INGAME_ITEMS_GRANTED.Unsubscribe(_grantedToken);
    _grantsOwner = nullptr;
    _grantedToken = {};
}

void UIItems::SetIngameItems() {
    if (!GameState::HasInstance()) return;
    const GameLevelData& level = GameState::Instance()->leveldata;
    const rt::Handle<UIItems> self(this);
    for (int k = 0; k < 2; ++k) {
        IngameItemSlot* slot = arrSlots[k].Get();
        if (!slot) continue;
        slot->SetIndex(k, level.hasIngameItemPermission(k) ? 1 : 0);
        // A restart sets the bar up again: one subscription per slot.
        slot->OnItemBtn.Unsubscribe(_slotTokens[k]);
        _slotTokens[k] = slot->OnItemBtn.Subscribe([self, k] {
            if (!self) return;
            if (k == 0) self->OnItem0();
            else self->OnItem1();
        });
    }
}

void UIItems::Clear() {
    if (GameState::HasInstance()) {
        GameState::Instance()->SetCurrentItem(E_ItemsType::NONE);
        GameState::Instance()->ITEM_COMPLETED.Unsubscribe(_completedToken);
    }
    _completedToken = {};
    UnsubscribeGrants();
    // Reset only by the bar it points to, so a late Clear of an old bar does not drop a newer one.
    if (_current == this) _current.Reset();
    for (int k = 0; k < 2; ++k) {
        if (IngameItemSlot* slot = arrSlots[k].Get()) slot->OnItemBtn.Unsubscribe(_slotTokens[k]);
        _slotTokens[k] = {};
    }
    currentIDX = 0;
}

void UIItems::SetEnable(bool enable) {
    if (button0) button0->SetInteractable(enable && bEnable0);
    if (button1) button1->SetInteractable(enable && bEnable1);
    if (enable) RefreshAllSlot();
}

void UIItems::RefreshAllSlot() {
    // Slots are left alone while the lobby shows; the next SetEnable(true) or grant after it hides
    // brings them up to date.
    if (Lobby::HasInstance() && Lobby::Instance()->IsShow()) return;
    for (const rt::Handle<IngameItemSlot>& slot : arrSlots)
        if (slot) slot->RefreshSlot();
}

void UIItems::ForceUseItem(E_ItemsType eItemsType) {
    // A type other than the two hammers gives -1 and is ignored.
    const int slot = eItemsType == E_ItemsType::CROSSHAMMER ? 1 : eItemsType == E_ItemsType::SINGLEHAMMER ? 0 : -1;
    if (slot >= 0 && arrSlots[slot]) arrSlots[slot]->ForceExecute();
}

void UIItems::OnItem0() { OnItem(0); }

void UIItems::OnItem1() { OnItem(1); }

// At most one slot is selected. Tap slot 0: SINGLEHAMMER, currentIDX 1, glow on slot 0. Tap slot
// 1: slot 0 is cancelled, then CROSSHAMMER, currentIDX 2 and the glow on slot 1. Tap slot 1 again:
// NONE, 0 and no glow.
void UIItems::OnItem(int slot) {
    const E_ItemsType mine = slot == 0 ? E_ItemsType::SINGLEHAMMER : E_ItemsType::CROSSHAMMER;
    GameState& state = *GameState::Instance();
    // Read before the reset to NONE, since the test for a repeated tap below needs it.
    const E_ItemsType previous = state.CurrentItem();
    if (previous != E_ItemsType::NONE) {
        state.SetCurrentItem(E_ItemsType::NONE);
        ItemSelectCancle(1 - slot);
    }
    if (previous == mine) {
        SetEffect(slot, false);
        return;
    }
    state.SetCurrentItem(mine);
    currentIDX = slot + 1;
    SetEffect(slot, true);
}

void UIItems::ItemSelectCancle(int idx) {
    SetEffect(idx == 1 ? 1 : 0, false);
    currentIDX = 0;
    if (idx >= 0 && idx < 2 && arrSlots[idx]) arrSlots[idx]->ItemTurnComplete();
}

void UIItems::OnItemCompleted() {
    SetEffect(0, false);
    SetEffect(1, false);
    for (const rt::Handle<IngameItemSlot>& slot : arrSlots)
        if (slot) slot->ItemTurnComplete();
    if (currentIDX != 1 && currentIDX != 2) return;
    const int slot = currentIDX - 1;
    // Zeroed before consuming, so one selection is paid for once even if the event comes again.
    // With currentIDX 2, slot 1's item is consumed and only then is the slot refreshed, so it
    // reads the state after use.
    currentIDX = 0;
    UserData::Instance().itemUserData().OnIngameItemConsume(ItemUserData::GetIngameItemIdx(slot));
    if (arrSlots[slot]) arrSlots[slot]->RefreshSlot();
}

void UIItems::SetEffect(int slot, bool shown) {
    const rt::Handle<rt::GameObject>& effect = slot == 1 ? button1Effect : button0Effect;
    if (effect) effect->SetActive(shown);
}

namespace {

rt::GameObject* SelectionEffect(const char* name, rt::RectTransform* parent, rt::Vec2 at) {
    rt::Image* glow = MakeImage(name, parent, "ui_frame", {150, 150}, at);
    glow->color = {1, 0.9f, 0.3f, 1};
    // The glow must not take presses meant for the slot.
    glow->raycastTarget = false;
    glow->gameObject()->SetActive(false);
    return glow->gameObject();
}

}  // namespace

UIItems* CreateUIItems(rt::Transform* parent) {
    rt::RectTransform* root = rt::RectTransform::Create("UIItems", parent);
    root->SetSizeDelta({420, 200});
    UIItems* bar = root->gameObject()->AddComponent<UIItems>();
    for (int k = 0; k < 2; ++k) {
        const rt::Vec2 at{k == 0 ? -100.0f : 100.0f, 0};
        // The glow first, so it lies behind its slot.
        (k == 0 ? bar->button0Effect : bar->button1Effect) = SelectionEffect(k == 0 ? "Effect0" : "Effect1", root, at);
        rt::RectTransform* slotRoot = BuildItemSlotParts(k == 0 ? "Slot0" : "Slot1", root, at, 180);
        IngameItemSlot* slot = slotRoot->gameObject()->AddComponent<IngameItemSlot>();
        // The next statement reads btnItem, so the slot component must have its button by the time
        // AddComponent returns.
        bar->arrSlots[k] = slot;
        (k == 0 ? bar->button0 : bar->button1) = slot->btnItem;
    }
    return bar;
}

// Needs UIIngame::Awake to have found the parent; without one no bar is made and the hooks stay as
// they were. Here ui.UIItems is the hook struct, not the bar class. Each call makes another bar
// and points the hooks at it, so call it once per interface.
UIItems* AttachUIItems(UIIngame& ui) {
    rt::Transform* parent = ui.UIItems.parent.Get();
    if (!parent) return nullptr;
    const rt::Handle<UIItems> bar(CreateUIItems(parent));
    // The hooks hold handles, so they do nothing once the bar is gone.
    ui.UIItems.init = [bar] {
        if (bar) bar->Init();
    };
    ui.UIItems.clear = [bar] {
        if (bar) bar->Clear();
    };
    ui.UIItems.setEnable = [bar](bool enable) {
        if (bar) bar->SetEnable(enable);
    };
    return bar.Get();
}

}  // namespace Brimlet
