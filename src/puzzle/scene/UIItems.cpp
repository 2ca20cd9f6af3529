#include "puzzle/scene/UIItems.h"

#include "lobby/Lobby.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/IngameItemSlot.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "userdata/UserData.h"

namespace Brimlet {

void UIItems::Init() {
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
    SetEnable(false);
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
    if (Lobby::HasInstance() && Lobby::Instance()->IsShow()) return;
    for (const rt::Handle<IngameItemSlot>& slot : arrSlots)
        if (slot) slot->RefreshSlot();
}

void UIItems::ForceUseItem(E_ItemsType eItemsType) {
    const int slot = eItemsType == E_ItemsType::CROSSHAMMER ? 1 : eItemsType == E_ItemsType::SINGLEHAMMER ? 0 : -1;
    if (slot >= 0 && arrSlots[slot]) arrSlots[slot]->ForceExecute();
}

void UIItems::OnItem0() { OnItem(0); }

void UIItems::OnItem1() { OnItem(1); }

void UIItems::OnItem(int slot) {
    const E_ItemsType mine = slot == 0 ? E_ItemsType::SINGLEHAMMER : E_ItemsType::CROSSHAMMER;
    GameState& state = *GameState::Instance();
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
    currentIDX = 0;
    UserData::Instance().itemUserData().OnIngameItemConsume(ItemUserData::GetIngameItemIdx(slot));
    if (arrSlots[slot]) arrSlots[slot]->RefreshSlot();
}

void UIItems::SetEffect(int slot, bool shown) {
    const rt::Handle<rt::GameObject>& effect = slot == 1 ? button1Effect : button0Effect;
    if (effect) effect->SetActive(shown);
}

namespace {

rt::RectTransform* Rect(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

rt::GameObject* Picture(const char* name, rt::Transform* parent, const char* sprite, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = Rect(name, parent, size, at);
    rt::Image* image = rect->gameObject()->AddComponent<rt::Image>();
    image->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
    image->raycastTarget = false;  // only the slot's button takes taps
    return rect->gameObject();
}

rt::Text* Label(const char* name, rt::Transform* parent, const char* text) {
    rt::Text* label = Rect(name, parent, {60, 44}, {0, 0})->gameObject()->AddComponent<rt::Text>();
    label->fontSize = 30;
    label->alignment = rt::TextAlignment::MiddleCenter;
    label->raycastTarget = false;  // taps go to the slot's button
    label->SetText(text);
    return label;
}

IngameItemSlot* CreateSlot(const char* name, rt::Transform* parent, rt::Vec2 at) {
    rt::RectTransform* root = Rect(name, parent, {130, 130}, at);
    IngameItemSlot* slot = root->gameObject()->AddComponent<IngameItemSlot>();
    slot->goLocked = Picture("Locked", root, "icon_lock", {80, 80}, {0, 0});
    rt::GameObject* button = Picture("BtnItem", root, "ui_panel", {120, 120}, {0, 0});
    button->GetComponent<rt::Image>()->raycastTarget = true;
    slot->btnItem = button->AddComponent<rt::Button>();
    // Pictures 0 to 2 are the start boosters' places in the shared numbering; an item bar slot
    // shows 3 or 4.
    for (const char* sprite : {"icon_booster_bomb", "icon_booster_rainbow", "icon_booster_line", "icon_item_hammer", "icon_item_cross"}) {
        rt::GameObject* picture = Picture("Picture", button->transform(), sprite, {96, 96}, {0, 0});
        picture->SetActive(false);
        slot->arrItemPack.emplace_back(picture);
    }
    slot->goSelected = Picture("Selected", root, "ui_frame", {134, 134}, {0, 0});
    slot->goSelectedIcon = Picture("SelectedIcon", root, "icon_star", {44, 44}, {40, -40});
    rt::RectTransform* info = Rect("Info", root, {130, 130}, {0, 0});
    slot->goInfo = info->gameObject();
    rt::GameObject* add = Picture("AddIcon", info, "ui_button_green", {44, 44}, {40, -40});
    Label("Plus", add->transform(), "+");
    slot->goAddIcon = add;
    slot->tfItemCount = Label("Count", info, "");
    slot->tfItemCount->transform()->SetLocalPosition({40, -40, 0});
    return slot;
}

}  // namespace

UIItems* CreateUIItems(rt::Transform* parent) {
    rt::RectTransform* root = Rect("UIItems", parent, {300, 140}, {0, 0});
    UIItems* bar = root->gameObject()->AddComponent<UIItems>();
    for (int k = 0; k < 2; ++k) {
        const rt::Vec2 at{k == 0 ? -70.0f : 70.0f, 0};
        IngameItemSlot* slot = CreateSlot(k == 0 ? "Slot0" : "Slot1", root, at);
        bar->arrSlots[k] = slot;
        (k == 0 ? bar->button0 : bar->button1) = slot->btnItem;
        rt::GameObject* effect = Picture(k == 0 ? "Effect0" : "Effect1", root, "ui_frame", {150, 150}, at);
        effect->GetComponent<rt::Image>()->color = {1, 0.9f, 0.3f, 1};
        effect->SetActive(false);
        (k == 0 ? bar->button0Effect : bar->button1Effect) = effect;
    }
    return bar;
}

}  // namespace Brimlet
