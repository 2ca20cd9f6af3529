/*
 * Builds and operates the pieces that level popups have in common. The Build functions lay out
 * template objects under fixed names, and the finding functions look them up later by the same
 * names, so the two sides must change together. Booster slots pass from FindBoosterSlots to
 * SetBoosterSlots and PreselectBoosterSlots, and BoosterSlotsFlag reads the choice back as one
 * number. Progress widgets are rebuilt from the targets in GameState.
 */
#include "puzzle/scene/LevelPopupParts.h"

#include <string>
#include <vector>

#include "foundation/Debug.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/scene/BoosterItemSlot.h"
#include "puzzle/scene/ClearCondition.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

rt::Button* CreateLevelPopupButton(std::string_view name, rt::Transform* parent, rt::Vec2 at, rt::Vec2 size,
                                   std::string_view label, std::string_view sprite) {
    rt::RectTransform* rect = rt::RectTransform::Create(std::string(name), parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    auto* face = rect->gameObject()->AddComponent<rt::Image>();
    face->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
    face->type = rt::Image::Type::Sliced;
    // The label fills the whole face and becomes a child named "Text".
    CreateTemplateLabel("Text", rect, size, {0, 0}, 44, rt::Color{1, 1, 1, 1})->SetText(std::string(label));
    return rect->gameObject()->AddComponent<rt::Button>();
}

rt::Button* LevelPopupButtonAt(rt::Transform* root, std::string_view path) {
    // Gives null both for a missing path and for an object without a button.
    rt::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<rt::Button>() : nullptr;
}

void PlayLevelPopupSound(E_SFX sound) { SoundManager::Instance()->game().sfx().Play(sound); }

void FindBoosterSlots(BoosterSlots& slots, rt::Transform* root, std::string_view path) {
    // The names match those given by BuildBoosterSlotRow: with the path "Board/Boosters", slot 1
    // is sought at "Board/Boosters/Booster1".
    for (size_t k = 0; k < slots.size(); ++k)
        slots[k] = FindChildComponent<BoosterItemSlot>(root, std::string(path) + "/Booster" + std::to_string(k));
}

rt::RectTransform* BuildBoosterSlotRow(rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* row = MakeRect("Boosters", parent, size, at);
    // Spaces the three slots evenly around the row's centre, at x = -170, 0 and 170.
    for (int k = 0; k < 3; ++k) BuildBoosterItemSlot("Booster" + std::to_string(k), row, {-170.0f + 170.0f * static_cast<float>(k), 0});
    return row;
}

// May be called again for another level: the slots are pointed afresh, but onBuy is subscribed on
// the first pass only, as a second subscription would report one purchase twice.
void SetBoosterSlots(const BoosterSlots& slots, const GameLevelData& level, bool& bInit, const std::function<void(int)>& onBuy) {
    for (size_t k = 0; k < slots.size(); ++k) {
        BoosterItemSlot* slot = slots[k].Get();
        if (!slot) continue;
        slot->SetIndex(static_cast<int>(k), level.CheckBoosterItemPermission(static_cast<int>(k)) ? 1 : 0);
        if (bInit) slot->OnItemBuy.Subscribe(onBuy);
    }
    // Turns false even if some slots were missing, so a slot found later gets no subscription from
    // this flag.
    bInit = false;
}

void PreselectBoosterSlots(const BoosterSlots& slots, int boosterFlag) {
    // Bit k belongs to slot k: a flag of 6 (binary 110) selects slots 1 and 2. Empty slots are
    // passed over.
    for (size_t k = 0; k < slots.size(); ++k)
        if ((boosterFlag & (1 << k)) != 0 && slots[k]) slots[k]->ForceExecute();
}

int BoosterSlotsFlag(const BoosterSlots& slots) {
    int flag = 0;
    // Adds up what the slots report; a missing slot adds nothing, and no selection gives 0.
    for (const rt::Handle<BoosterItemSlot>& slot : slots)
        if (slot) flag += slot->flagNum();
    return flag;
}

void ShowCurrentGameProgress(rt::Transform* container) {
    if (!container) return;
    // The list is copied first, so the loop does not depend on the container's live children while
    // they are being removed.
    const std::vector<rt::Transform*> old = container->children();
    for (rt::Transform* child : old) {
        // Destroyed at the end of the frame: out of the way of the new widgets now.
        child->gameObject()->SetActive(false);
        rt::Destroy(child->gameObject());
    }
    for (const auto& target : GameState::Instance()->collectTargets) {
        if (!target) continue;
        rt::GameObject* widget = rt::AssetLoader::Current().Instantiate(ClearCondition::kTemplate, container);
        ClearCondition* condition = widget ? widget->GetComponent<ClearCondition>() : nullptr;
        // The same template serves all targets, so the first failure ends the loop with one
        // message instead of one for each target.
        if (!condition) {
            Debug::LogError("Level popup: no progress widget \"ClearCondition\"");
            return;
        }
        condition->InitWithoutEvent(target);
    }
}

rt::RectTransform* BuildProgressRow(rt::RectTransform* parent, rt::Vec2 at) {
    rt::RectTransform* row = MakeRect("Conditions", parent, {640, 150}, at);
    auto* layout = row->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = rt::Alignment::MiddleCenter;
    return row;
}

// Sizes and offsets derive from `size`: at 100 the corner offset is 33 and the badge 32, which
// gives the count a font size of 20 (32 * 0.65 = 20.8, cut to a whole number).
rt::RectTransform* BuildItemSlotParts(std::string_view name, rt::RectTransform* parent, rt::Vec2 at, float size) {
    rt::RectTransform* slot = MakeRect(name, parent, {size, size}, at);
    MakeImage("Locked", slot, "icon_lock", {size, size}, {0, 0});
    MakeImage("Selected", slot, "ui_frame", {size + 10, size + 10}, {0, 0});
    auto* button = static_cast<rt::RectTransform*>(MakeButton("Button", slot, "ui_panel", {size - 10, size - 10}, {0, 0})->transform());
    static const char* const kPictures[] = {"icon_booster_bomb", "icon_booster_rainbow", "icon_booster_line", "icon_item_hammer",
                                            "icon_item_cross"};
    const float corner = size * 0.33f, badge = size * 0.32f;
    // The five pictures are stacked at the same place as "Pack0" to "Pack4", in the order of
    // kPictures; reordering the table changes which picture an index shows.
    for (int i = 0; i < 5; ++i) {
        rt::Image* picture = MakeImage("Pack" + std::to_string(i), button, kPictures[i], {size * 0.75f, size * 0.75f}, {0, 0});
        picture->raycastTarget = false;  // the slot's button takes the tap
    }
    rt::RectTransform* info = MakeRect("Info", slot, {badge * 1.4f, badge}, {corner, -corner});
    MakeImage("CountBg", info, "ui_bar", {badge * 1.4f, badge}, {0, 0})->raycastTarget = false;
    // The labels follow the badge's size, so they stay readable on a small screen.
    MakeText("Count", info, {badge * 1.4f, badge}, {0, 0}, static_cast<int>(badge * 0.65f))->color = rt::Color::White();
    // The badges over the button's corner let its taps through.
    rt::Image* add = MakeImage("AddIcon", slot, "ui_button_green", {badge, badge}, {corner, -corner});
    add->raycastTarget = false;
    MakeText("Plus", static_cast<rt::RectTransform*>(add->transform()), {badge, badge}, {0, 0}, static_cast<int>(badge * 0.75f), "+")->color =
        rt::Color::White();
    MakeImage("SelectedIcon", slot, "icon_star", {badge, badge}, {corner, -corner})->raycastTarget = false;
    return slot;
}

// A null board does nothing, while a null group leaves out the fade and keeps the scaling.
void PopInBoard(rt::Transform* board, rt::CanvasGroup* group) {
    if (!board) return;
    board->gameObject()->SetActive(true);
    board->SetLocalScale({0.6f, 0.6f, 1});
    if (group) {
        group->alpha = 0;
        const rt::Handle<rt::CanvasGroup> g(group);
        // The tween may outlast the popup, so it reaches the group through a handle. Once the
        // group is gone, the getter reports the final value 1 and the setter does nothing.
        rt::Tweens::Fade([g] { return g ? g->alpha : 1.0f; },
                         [g](float a) {
                             if (g) g->alpha = a;
                         },
                         1.0f, 0.3f)
            .SetTarget(group);
    }
    rt::Tweens::Scale(board, rt::Vec3{1, 1, 1}, 0.4f).SetEase(rt::Ease::OutBack);
}

}  // namespace Brimlet
