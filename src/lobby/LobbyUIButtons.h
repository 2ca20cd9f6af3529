// The lobby's own buttons: settings, the episode list and the task list.
#pragma once

#include "lobby/LobbyUI.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
}

namespace Brimlet {

class LobbyUISetting : public LobbyUIElementButton {
public:
    void OnClickButton() override;
};

/// The episode-list button.
class LobbyUIAdmin : public LobbyUIElementButton {
public:
    void OnClickButton() override;
};

class LobbyUITasks : public LobbyUIElementButton {
public:
    /// The badge telling that a task can be started.
    rt::Handle<rt::GameObject> goNewTask;

    /// The badge "Badge" of its template.
    void BrimAwake() override;
    void CheckValid();
    void OnClickButton() override;
    void ShowLobbyTasks();
    /// The tutorial hand's press.
    void ForTutorial() { OnClickButton(); }
};

}  // namespace Brimlet
