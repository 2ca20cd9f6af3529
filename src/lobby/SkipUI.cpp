/*
 * A press raises the global time scale to kSkipTimeScale and locks the button until the layer is
 * next enabled.
 */
#include "lobby/SkipUI.h"

#include "runtime/Time.h"
#include "runtime/ui/Button.h"
#include "sound/SoundManager.h"

namespace Brimlet {

void SkipUI::BrimAwake() {
    // A button assigned beforehand is kept; otherwise the children are searched.
    if (!button) button = gameObject()->GetComponentInChildren<rt::Button>(true);
    if (button) button->onClick.Subscribe([self = rt::Handle<SkipUI>(this)] {
        if (self) self->OnClickSkip();
    });
}

void SkipUI::OnEnable() {
    if (button) button->SetInteractable(true);
}

void SkipUI::OnClickSkip() {
    PlayButtonClick();
    rt::Time::SetTimeScale(kSkipTimeScale);
    if (button) button->SetInteractable(false);
}

}  // namespace Brimlet
