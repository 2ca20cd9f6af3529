// The task list, the lobby's TASK_UI layer: the strip of task cards under the coin counter, and
// the way back home.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "runtime/ui/Button.h"

namespace rt {
class Transform;
}

namespace Brimlet {

class LobbyTaskProgressBar;
class LobbyTaskScrollList;

class LobbyTasks : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::Button> buttonBack;
    rt::Handle<LobbyTaskScrollList> lobbyTaskScrollList;
    rt::Handle<LobbyTaskProgressBar> lobbyTaskProgressBar;

    void BrimAwake() override;
    /// Opens the list: the coin counter, the episode in progress started when it is new, the
    /// cards, and the ongoing task cleared.
    void Show() override;
    void OnClickBack();
};

/// The task list's layer under `parent`, hidden.
LobbyTasks* BuildLobbyTasks(rt::Transform* parent);

}  // namespace Brimlet
