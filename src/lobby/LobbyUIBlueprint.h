// The blueprint button of the lobby's interface: shows the current episode's blueprint drawing
// and closes it again, back to the view it was opened from.
#pragma once

#include "lobby/Lobby.h"
#include "lobby/LobbyUI.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Button;
}

namespace Brimlet {

class LobbyUIBlueprint : public LobbyUIElementButton {
public:
    /// The off button stays away this long after opening, so one tap cannot open and close.
    static constexpr float kBlockSeconds = 0.5f;
    static constexpr const char* kOffButton = "BlueprintOff";

    rt::Handle<rt::Button> buttonBlueprintOff;

    void BrimAwake() override;
    void OnClickButton() override;
    void ShowBlueprint();
    /// The off button, and the back key while the blueprint is shown.
    void OnClickBlueprintOff();

private:
    rt::Routine Block();

    Lobby::E_View _eViewPrev = Lobby::E_View::HOME;
    bool _bBlocking = false;
};

}  // namespace Brimlet
