// The lobby's starter-pack button: shown while the pack is on sale, with the time left.
#pragma once

#include "lobby/LobbyUI.h"
#include "runtime/Object.h"

namespace rt {
class Text;
}

namespace Brimlet {

class LobbyUIStarterPack : public LobbyUIElementButton {
public:
    rt::Handle<rt::Text> _txtRemainSeconds;

    /// Run once a second by the lobby.
    void CheckValid();
    void OnClickButton() override;
};

}  // namespace Brimlet
