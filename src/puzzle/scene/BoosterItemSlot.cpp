/*
 * Runs one booster slot and builds the object tree it lives on. The builder names its children
 * exactly as Awake looks them up, and SetIndex then ties the slot to a booster. From there two
 * paths decide the selection: taps come in through OnBtnItem, while Update polls the unlimited
 * period and takes over as long as it runs. Both end in _isSelected, which flagNum turns into the
 * slot's bit, so slot 2 yields 4 when selected.
 */
#include "puzzle/scene/BoosterItemSlot.h"

#include <string>

#include "ui/TimedStates.h"
#include "foundation/AnimationPlayer.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/Time.h"
#include "runtime/animation/Animator.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/ItemUserData.h"
#include "userdata/TimerManager.h"

namespace Brimlet {

void BoosterItemSlot::Awake() {
    BaseItemSlot::Awake();
    rt::Transform* root = transform();
    goUnlimitedTime = FindChildObject(root, "UnlimitedTime");
    txtUnlimitedTime = FindChildComponent<rt::Text>(root, "UnlimitedTime/Text");
    goCountBg = FindChildObject(root, "Info/CountBg");
    psPurchased = FindChildComponent<rt::ParticleSystem>(root, "Purchased");
}

// An isUsed other than exactly 1 leaves the slot unused, and OnBtnItem and ForceExecute then do
// nothing.
void BoosterItemSlot::SetIndex(int idx, int isUsed) {
    _isSelected = false;
    itemIndex = idx;
    _isUsed = isUsed == 1;
    idxOffset = 0;
    _itemID = ItemUserData::GetBoosterIdx(idx);
    SetItemType();
    SetActivation();
    if (psPurchased) psPurchased->gameObject()->SetActive(false);
}

// A missing spec counts as time 0 and so shows the count background. Update later sets the same
// two objects from the remaining time, so this state holds until its next check.
void BoosterItemSlot::SetActivation() {
    BaseItemSlot::SetActivation();
    const ItemUserDataSpec* spec = _itemSpec();
    const int itemTime = spec ? spec->item_time : 0;
    SetActiveIf(goCountBg, itemTime == 0);
    SetActiveIf(goUnlimitedTime, itemTime > 0);
}

// Taps are ignored during an unlimited period, so the player cannot deselect a booster that Update
// keeps selected. With none owned the event carries the item id, not the slot index.
void BoosterItemSlot::OnBtnItem() {
    if (BoosterItemManager::GetUnlimitedRemainTime(itemIndex) > 0 || !_isUsed) return;
    if (OwnedCount() > 0) ToggleSelected();
    else OnItemBuy.Raise(ItemUserData::GetBoosterIdx(itemIndex));
}

void BoosterItemSlot::ForceExecute() {
    if (!_isUsed || BoosterItemManager::GetUnlimitedRemainTime(itemIndex) > 0 || OwnedCount() <= 0) return;
    // Cleared first so that the toggle ends in the selected state even when the slot was selected
    // already.
    _isSelected = false;
    ToggleSelected();
}

void BoosterItemSlot::OnRefresh() {
    SetActivation();
    // Takes the tap's path, so the booster just bought becomes selected. If the owned count were
    // still 0 here, this would raise OnItemBuy again.
    OnBtnItem();
    SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_buy_booster_item);
    if (!psPurchased) return;
    psPurchased->gameObject()->SetActive(true);
    // The callback can come after the slot is gone, so it keeps a handle to test instead of a bare
    // this.
    const rt::Handle<BoosterItemSlot> self(this);
    AnimationPlayer::PlayParticleSystem(psPurchased.Get(), [self] {
        if (self) self->OnPurchased();
    });
}

void BoosterItemSlot::OnPurchased() {
    if (psPurchased) psPurchased->gameObject()->SetActive(false);
}

void BoosterItemSlot::OnUnlimitedSelect(bool isCheck) {
    _isSelected = isCheck;
    SetActiveIf(goSelected, isCheck);
}

void BoosterItemSlot::Update() {
    if (!BoosterItemManager::HasInstance() || !BoosterItemManager::Instance()->isReady()) return;
    timeElapsed += rt::Time::deltaTime();
    if (timeElapsed < kUnlimitedCheckSeconds) return;
    // Restarts from zero and drops the excess, so checks are at least 0.1 seconds apart: with
    // frames of 0.04 seconds every third one checks, at 0.12.
    timeElapsed = 0;
    const float remaining = BoosterItemManager::GetUnlimitedRemainTime(itemIndex);
    // _checkUnlimited still holds the previous check's result, so this fires once, when the period
    // ends. It must stay above the assignment; clearing on every check without a period would undo
    // the player's own selection.
    if (_checkUnlimited && remaining <= 0) OnUnlimitedSelect(false);
    _checkUnlimited = remaining > 0;
    SetActiveIf(goUnlimitedTime, _checkUnlimited);
    SetActiveIf(goCountBg, !_checkUnlimited);
    if (!_checkUnlimited) return;
    if (txtUnlimitedTime) txtUnlimitedTime->SetText(TimerManager::GetRemainMMSSOrHour(static_cast<int>(remaining)));
    // Repeated at each check, so a selection reset by SetIndex comes back while the period lasts.
    OnUnlimitedSelect(true);
}

BoosterItemSlot* BuildBoosterItemSlot(std::string_view name, rt::RectTransform* parent, rt::Vec2 at) {
    rt::RectTransform* slot = MakeRect(name, parent, {150, 150}, at);
    MakeImage("Locked", slot, "icon_lock", {150, 150}, {0, 0});
    MakeImage("Selected", slot, "ui_frame", {160, 160}, {0, 0});
    rt::Button* button = MakeButton("Button", slot, "ui_panel", {140, 140}, {0, 0});
    // The order matters: the boosters fill Pack0 to Pack2, matching idxOffset 0 in SetIndex, and
    // the hammers start at Pack3, matching IngameItemSlot::kIdxOffset. The loop bound must follow
    // the length of this array.
    static const char* const kPictures[] = {"icon_booster_bomb", "icon_booster_rainbow", "icon_booster_line", "icon_item_hammer",
                                            "icon_item_cross"};
    for (int i = 0; i < 5; ++i)
        MakeImage("Pack" + std::to_string(i), static_cast<rt::RectTransform*>(button->transform()), kPictures[i], {110, 110}, {0, 0});
    rt::RectTransform* info = MakeRect("Info", slot, {60, 44}, {48, -52});
    MakeImage("CountBg", info, "ui_bar", {60, 44}, {0, 0});
    MakeText("Count", info, {60, 44}, {0, 0}, 28)->color = rt::Color{1, 1, 1, 1};
    rt::Image* add = MakeImage("AddIcon", slot, "ui_button_green", {44, 44}, {48, -52});
    MakeText("Plus", static_cast<rt::RectTransform*>(add->transform()), {44, 44}, {0, 0}, 32, "+")->color = rt::Color{1, 1, 1, 1};
    MakeImage("SelectedIcon", slot, "icon_star", {44, 44}, {48, -52});
    rt::Image* unlimited = MakeImage("UnlimitedTime", slot, "icon_timed", {120, 40}, {0, -90});
    MakeText("Text", static_cast<rt::RectTransform*>(unlimited->transform()), {120, 40}, {0, 0}, 22);
    // The locked slot's button takes the tap without covering the look.
    MakeButton("Unlock", slot, "ui_dim", {150, 150}, {0, 0})->gameObject()->GetComponent<rt::Image>()->color = rt::Color{0, 0, 0, 0};
    // Below its slot: above it stands the row's label.
    rt::Image* guide = MakeImage("UnlockGuide", slot, "ui_panel", {240, 64}, {0, -118});
    guide->type = rt::Image::Type::Sliced;
    MakeText("Text", static_cast<rt::RectTransform*>(guide->transform()), {230, 60}, {0, 0}, 26, LocalString("ComingSoon"));
    guide->gameObject()->AddComponent<rt::Animator>()->SetController(MakeTimedStates({"UnlockBoosterGuide_in"}, 1.5f));
    guide->gameObject()->SetActive(false);
    rt::RectTransform* purchased = MakeRect("Purchased", slot, {10, 10}, {0, 0});
    purchased->gameObject()->AddComponent<rt::ParticleSystem>();
    purchased->gameObject()->SetActive(false);
    // Added last, so the named children exist before Awake searches for them.
    return slot->gameObject()->AddComponent<BoosterItemSlot>();
}

}  // namespace Brimlet
