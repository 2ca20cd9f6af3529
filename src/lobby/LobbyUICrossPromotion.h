// The lobby's cross-promotion button: the promoted app's icon, shown while the player is out of
// lives or out of levels and episodes, when this run's offer and its icon are there.
#pragma once

#include "lobby/LobbyUI.h"
#include "runtime/Object.h"

namespace rt {
class Image;
}

namespace Brimlet {

class LobbyUICrossPromotion : public LobbyUIElementButton {
public:
    rt::Handle<rt::Image> imageCrossPromotion;

    /// Hidden until the interface's first check.
    void BrimAwake() override;
    /// Run each time the lobby's interface is shown.
    void CheckValid();
    void OnClickButton() override;
};

}  // namespace Brimlet
