/*
 * Fills a row of places from a level's condition text and builds that row for a template. The
 * struct holds references to its owner's arrays, so Find stores the parts there and a later Show,
 * even through a new struct, uses them. Find has to come before Show, and the names it composes
 * must match those the builder gives.
 */
#include "puzzle/scene/ClearConditionPlaces.h"

#include <string>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/LevelText.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/ShopWidgets.h"

namespace Brimlet {

// Const although it fills the arrays: the members are references, so the owner's handles change
// and not the struct.
void ClearConditionPlaces::Find(rt::Transform* root, std::string_view path) const {
    for (int j = 0; j < kCount; ++j) {
        const std::string place = std::string(path) + "/Condition" + std::to_string(j);
        containers[j] = FindChildObject(root, place);
        images[j] = FindChildComponent<rt::Image>(root, place + "/Icon");
        counts[j] = FindChildComponent<rt::Text>(root, place + "/Count");
    }
}

void ClearConditionPlaces::Show(std::string_view clearCondition, int gid) const {
    for (const rt::Handle<rt::GameObject>& place : containers) SetActiveIf(place, false);
    size_t j = 0;
    for (std::string_view entry : LevelText::Split(clearCondition, '-')) {
        // An empty entry takes no place: after a first entry and an empty one, the next entry goes
        // to place 1.
        if (entry.empty()) continue;
        // Tested before parsing, so a fifth non-empty entry gives one warning and ends the loop.
        if (j >= kCount) {
            Debug::LogWarning(Format("level {0}: only the first {1} clear conditions are shown", gid, kCount));
            break;
        }
        CollectData target;
        target.ParseData(entry);
        SetActiveIf(containers[j], true);
        // The full target count is shown, as nothing has been collected yet.
        if (counts[j]) counts[j]->SetText(std::to_string(target.targetcount));
        if (images[j]) images[j]->sprite = target.GetTargetIcon();
        ++j;
    }
}

rt::RectTransform* BuildClearConditionPlaces(rt::RectTransform* parent, rt::Vec2 at) {
    rt::RectTransform* conditions = MakeRect("Conditions", parent, {640, 150}, at);
    // The places shown stand centred in the row.
    auto* row = conditions->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = rt::Alignment::MiddleCenter;
    for (int j = 0; j < ClearConditionPlaces::kCount; ++j) {
        rt::RectTransform* place = MakeRect("Condition" + std::to_string(j), conditions, {140, 140}, {0, 0});
        MakeImage("Icon", place, "ICON_NORMAL", {100, 100}, {0, 14});
        MakeText("Count", place, {140, 40}, {0, -56}, 30);
        place->gameObject()->SetActive(false);
    }
    return conditions;
}

}  // namespace Brimlet
