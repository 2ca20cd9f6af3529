/*
 * Keeps an on/off state with a check graphic, and lets a group hold its toggles to one on at a
 * time. A toggle that turns on has its group switch the others off; switching off never calls back
 * into the group, so the chain ends there.
 */
#include "runtime/ui/Toggle.h"

#include <algorithm>

#include "runtime/ui/Graphic.h"

namespace rt {

// ---- ToggleGroup ---------------------------------------------------------------------------

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Handles whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [toggle](const Handle<Toggle>& h) { return h.Get() == toggle || !h; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    // ActiveToggles returns a separate list, so handlers that register or unregister toggles do
    // not disturb this loop.
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::TurnOthersOff(const Toggle* on) {
    for (Toggle* t : ActiveToggles())
        if (t != on) t->SetIsOn(false);
}

// ---- Toggle --------------------------------------------------------------------------------

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // Before the early return, so the check graphic is brought in line even when the state stays
    // the same.
    if (Graphic* check = graphic.Get()) check->SetEnabled(on);
    if (on == isOn_) return;
    // Set before the others go off, whose events therefore come before this toggle's own.
    isOn_ = on;
    if (on)
        if (ToggleGroup* g = group_.Get()) g->TurnOthersOff(this);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    // A toggle that joins while on wins over those already on.
    if (isOn_) group->TurnOthersOff(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    const ToggleGroup* g = group_.Get();
    // Stops a click from leaving the group with none on; SetIsOn is not held to this.
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace rt
