// The lobby's tablet button: opens the tablet on its upgrade tab.
#pragma once

#include "lobby/LobbyUI.h"

namespace Brimlet {

class LobbyUITablet : public LobbyUIElementButton {
public:
    void OnClickButton() override;
};

}  // namespace Brimlet
