// An on/off control: a click flips it, its check graphic shows while on, and toggles of one group
// are on one at a time.
#pragma once

#include <vector>

#include "runtime/Event.h"
#include "runtime/ui/Selectable.h"

namespace rt {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  ///< false: clicking the toggle that is on keeps it on

    bool AnyTogglesOn() const;
    /// The toggles of this group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void TurnOthersOff(const Toggle* on);

    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    Handle<Graphic> graphic;  ///< the check mark, enabled while on
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace rt
