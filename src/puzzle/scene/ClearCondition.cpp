/*
 * Keeps one widget in step with a clear target. Init shares ownership of the target and subscribes
 * to its change event, each change runs OnValueChanged, and Clear ends both the subscription and
 * the ownership. InitWithoutEvent fills the same parts once and keeps nothing. The registered
 * template supplies the children that Awake finds by name.
 */
#include "puzzle/scene/ClearCondition.h"

#include <string>
#include <utility>

#include "puzzle/engine/CollectData.h"
#include "puzzle/scene/SceneParts.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"

namespace Brimlet {

// Parts assigned beforehand are kept; the search by name fills just the empty ones.
void ClearCondition::Awake() {
    rt::Transform* root = transform();
    if (!textCount) textCount = FindChildComponent<rt::Text>(root, "Count");
    if (!iconCheck) iconCheck = FindChildObject(root, "Check");
    if (!imageCondition) imageCondition = FindChildComponent<rt::Image>(root, "Icon");
    if (!effectCollect) effectCollect = FindChildComponent<rt::ParticleSystem>(root, "Effect");
}

void ClearCondition::SetIcon(CollectData& target) {
    // A target without an icon keeps the template's picture.
    if (rt::SpriteRef icon = target.GetTargetIcon(); icon && imageCondition) imageCondition->sprite = std::move(icon);
}

void ClearCondition::Init(std::shared_ptr<CollectData> target) {
    // Drops the earlier target first, so a widget used again never follows two targets. A null
    // target therefore leaves the widget without a picture.
    Clear();
    data = std::move(target);
    if (!data) return;
    if (textCount) textCount->SetText(std::to_string(data->currentcount()));
    SetIcon(*data);
    _valueChanged = data->VALUE_CHANGED.Subscribe([self = rt::Handle<ClearCondition>(this)] {
        if (self) self->OnValueChanged();
    });
}

void ClearCondition::InitWithoutEvent(const std::shared_ptr<CollectData>& target) {
    if (!target) return;
    // A count of 1 still shows the number; at 0 the tick replaces it.
    const bool done = target->currentcount() < 1;
    if (textCount) {
        textCount->gameObject()->SetActive(!done);
        textCount->SetText(std::to_string(target->currentcount()));
    }
    SetActiveIf(iconCheck, done);
    SetIcon(*target);
}

// Going from 3 to 2 updates the number with the collect sound; going from 1 to 0 swaps the number
// for the tick with the clear sound. The particle effect plays in both cases.
void ClearCondition::OnValueChanged() {
    if (!data) return;
    const int count = data->currentcount();
    if (textCount) textCount->SetText(std::to_string(count));
    if (count < 1) {
        if (textCount) textCount->gameObject()->SetActive(false);
        SetActiveIf(iconCheck, true);
        SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_level_mission_clear);
    } else {
        SoundManager::Instance()->game().sfx().Play(E_SFX::kx_sfx_level_mission_collect);
        SetActiveIf(iconCheck, false);
    }
    if (effectCollect) effectCollect->Play();
}

void ClearCondition::Clear() {
    // Must run while data still points to the target, since the token belongs to that target's
    // event.
    if (data) data->VALUE_CHANGED.Unsubscribe(std::exchange(_valueChanged, {}));
    if (imageCondition) imageCondition->sprite = nullptr;
    data = nullptr;
}

void RegisterClearConditionTemplate(rt::AssetLoader& loader) {
    if (loader.HasTemplate(ClearCondition::kTemplate)) return;
    loader.RegisterTemplate(ClearCondition::kTemplate, [](rt::Transform* parent) {
        rt::RectTransform* root = rt::RectTransform::Create(ClearCondition::kTemplate, parent);
        root->SetSizeDelta({150, 200});
        MakeImage("Icon", root, "ICON_NORMAL", {130, 130}, {0, 30});
        MakeText("Count", root, {150, 56}, {0, -70}, 44);
        // Hidden from the start because Init does not touch the tick; it appears once a count
        // reaches 0.
        MakeImage("Check", root, "icon_star", {64, 64}, {0, -70})->gameObject()->SetActive(false);
        rt::RectTransform* effect = MakeRect("Effect", root, {10, 10}, {0, 0});
        effect->gameObject()->AddComponent<rt::ParticleSystem>();
        root->gameObject()->AddComponent<ClearCondition>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
