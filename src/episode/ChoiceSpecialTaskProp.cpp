/*
 * Puts a tappable button over each place a special prop can stand and reports the tapped option to
 * one listener. BuildChoiceSpecialTaskProp creates the buttons once; SetData then fits them to a
 * task on each opening, with pins, marks, name and icon. Taps go to the listener from
 * SetSelectListener, and SelectMenu moves the marks afterwards.
 */
#include "episode/ChoiceSpecialTaskProp.h"

#include <charconv>
#include <utility>

#include "episode/StructureEpisode.h"
#include "episode/StructureTask.h"
#include "lobby/Lobby.h"
#include "runtime/render/Camera.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void ChoicePropSpecialTaskItem::SetPin(const StructureTask& task, rt::RectTransform& canvas) {
    StructureEpisode* episode = Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr;
    auto* rect = dynamic_cast<rt::RectTransform*>(transform());
    // Without an episode camera there is nothing to project with, so the pin stays where it was.
    if (!rect || !episode || !episode->episodeCamera) return;
    StructureEpisode::WorldToScreenLocalPosition(*rect, canvas, *episode->episodeCamera, task.GetCenterPosition(index));
}

void ChoiceSpecialTaskProp::SetSelectListener(std::function<void(int)> onSelect) { _onSelect = std::move(onSelect); }

void ChoiceSpecialTaskProp::SetData(const StructureTask& task, const std::string& strTaskId, int nChoiceIndex) {
    const Table_episode_special_propRow* row = TableManager::Instance()->Getepisode_special_propRow(strTaskId);
    const int options = UserData::Instance().GetSlotType(strTaskId);
    auto* canvas = dynamic_cast<rt::RectTransform*>(transform());
    const rt::Handle<ChoiceSpecialTaskProp> self(this);
    for (const rt::Handle<ChoicePropSpecialTaskItem>& item : arrChoiceItem) {
        if (!item) continue;
        // Options count from 1: with a slot type of 2, places 1 and 2 show and place 3 is off.
        item->gameObject()->SetActive(item->index <= options);
        item->Select(item->index == nChoiceIndex);
        if (canvas) item->SetPin(task, *canvas);
        if (item->buttonMenu) {
            // The buttons are reused between openings; without the Clear, a tap would also run the
            // listeners of earlier openings.
            item->buttonMenu->onClick.Clear();
            const int option = item->index;
            item->buttonMenu->onClick.Subscribe([self, option] {
                SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_ui_prop_choose_click);
                // The listener is read at the tap, so one set after SetData is still used.
                if (self && self->_onSelect) self->_onSelect(option);
            });
        }
    }
    if (textItemName && row) textItemName->SetText(row->item_name_ref ? row->item_name_ref->GetLocalString() : row->item_name);
    if (imageIcon && row) {
        const std::string slotText = row->GetSlotString();
        int slot = 0;
        const auto [end, ec] = std::from_chars(slotText.data(), slotText.data() + slotText.size(), slot);
        const std::string icon = StructureEpisode::GetSpecialTaskIconSpriteName(UserData::Instance().episode, slot);
        // The slot text must be a number to its last character: "12" passes, while "12a" stops
        // early and an empty text is an error. In those cases, or without such a sprite, the icon
        // stays as it was.
        if (ec == std::errc() && end == slotText.data() + slotText.size() && rt::AssetLoader::Current().HasSprite(icon))
            imageIcon->sprite = rt::AssetLoader::Current().LoadSprite(icon);
    }
}

// Moves the marks alone; the listener is not run, so the caller can use this from inside its own
// tap handler.
void ChoiceSpecialTaskProp::SelectMenu(int nChoice) {
    for (const rt::Handle<ChoicePropSpecialTaskItem>& item : arrChoiceItem)
        if (item) item->Select(item->index == nChoice);
}

ChoiceSpecialTaskProp* BuildChoiceSpecialTaskProp(rt::Transform* parent, int nButtons) {
    rt::RectTransform* root = rt::RectTransform::Create("ChoiceSpecialTaskProp", parent);
    // Stretched over the parent, because SetData uses this rectangle as the canvas the pins are
    // projected onto.
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    ChoiceSpecialTaskProp* panel = root->gameObject()->AddComponent<ChoiceSpecialTaskProp>();
    // The prop's icon and name stand in the bar where the option cards of a normal task do.
    panel->imageIcon = MakeRect("Icon", root, {200, 200}, {-330, 90})->gameObject()->AddComponent<rt::Image>();
    panel->imageIcon->preserveAspect = true;
    panel->textItemName = MakeText("ItemName", root, {640, 120}, {110, 90}, 48);
    for (int i = 1; i <= nButtons; ++i) {
        rt::Button* button = MakeButton("Place" + std::to_string(i), root, "lobby_button_round", {140, 140}, {0, 0});
        ChoicePropSpecialTaskItem* item = button->gameObject()->AddComponent<ChoicePropSpecialTaskItem>();
        item->buttonMenu = button;
        item->index = i;
        // The mark of a place still to be tried.
        rt::Image* mark = MakeImage("Select", static_cast<rt::RectTransform*>(button->transform()), "icon_star", {90, 90}, {0, 0});
        // The mark lies over its button and must let the tap through.
        mark->raycastTarget = false;
        item->goSelect = mark->gameObject();
        panel->arrChoiceItem.emplace_back(item);
    }
    // Stays hidden until ChoiceTaskUI::Open meets a special task.
    panel->Hide();
    return panel;
}

}  // namespace Brimlet
