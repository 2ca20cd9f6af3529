/*
 * Forwards presses of the quit button to UIIngame::ForceToQuitGame, but only between Init and
 * Clear, with a flag that makes repeated calls of either harmless.
 */
#include "puzzle/scene/UIQuit.h"

#include <utility>

#include "puzzle/scene/SceneParts.h"
#include "puzzle/scene/UIIngame.h"
#include "runtime/ui/Button.h"

namespace Brimlet {

void UIQuit::Awake() {
    if (!buttonQuit) buttonQuit = FindChildComponent<rt::Button>(transform(), "");
}

void UIQuit::Init() {
    if (_bSubscribed || !buttonQuit) return;
    _quit = buttonQuit->onClick.Subscribe([self = rt::Handle<UIQuit>(this)] {
        if (self) self->OnQuitButton();
    });
    _bSubscribed = true;
}

void UIQuit::Clear() {
    if (!_bSubscribed) return;
    if (buttonQuit) buttonQuit->onClick.Unsubscribe(std::exchange(_quit, {}));
    _bSubscribed = false;
}

void UIQuit::SetEnable(bool enable) {
    if (buttonQuit) buttonQuit->SetEnabled(enable);
}

// The sense is inverted: item mode on deactivates the whole object, whereas SetEnable touches just
// the button.
void UIQuit::SetEnableItemMode(bool enable) { gameObject()->SetActive(!enable); }

void UIQuit::OnQuitButton() { UIIngame::ForceToQuitGame(); }

}  // namespace Brimlet
