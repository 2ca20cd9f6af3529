// The blueprint button of the lobby's interface: shows the current episode's blueprint drawing
// and closes it again, back to the view it was opened from. For now without its off button's
// delay, the place tabs, the character and the tutorial it leads to.
#pragma once

#include "episode/StructureEpisode.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUI.h"

namespace Brimlet {

class LobbyUIBlueprint : public LobbyUIElementButton {
public:
    void OnClickButton() override { ShowBlueprint(); }

    void ShowBlueprint() {
        Lobby* lobby = Lobby::Instance();
        _eViewPrev = lobby->eView();
        lobby->SetUIView(Lobby::E_View::NONE);
        if (StructureEpisode* episode = lobby->currentEpisode()) episode->SetActiveBlueprint(true);
    }
    void OnClickBlueprintOff() {
        Lobby* lobby = Lobby::Instance();
        lobby->SetUIView(_eViewPrev);
        if (StructureEpisode* episode = lobby->currentEpisode()) episode->SetActiveBlueprint(false);
    }

private:
    Lobby::E_View _eViewPrev = Lobby::E_View::HOME;
};

}  // namespace Brimlet
