/*
 * A click runs the base button's handling, then opens the upgrade tab.
 */
#include "episode/LobbyUITablet.h"

#include "episode/PopupLobbyTablet.h"

namespace Brimlet {

void LobbyUITablet::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    OpenLobbyTablet(PopupLobbyTablet::E_Type::UPGRADE);
}

}  // namespace Brimlet
