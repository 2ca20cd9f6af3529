// The lobby scene's root. For now it keeps its view, its interface and its current episode; the
// views, the entry popups and the house come with the lobby itself.
#pragma once

#include "episode/StructureEpisode.h"
#include "lobby/LobbyUI.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "startup/SceneBase.h"

namespace Brimlet {

class Lobby : public SceneBase<Lobby> {
public:
    enum class E_View { NONE = 0, HOME = 1, TASK_UI = 2, SCRIPT = 4, CHOICE = 8, SKIP = 16 };

    /// The home interface.
    rt::Handle<LobbyUI> lobbyUI;
    /// The task list's layer.
    rt::Handle<rt::GameObject> lobbyTasks;

    E_View eView() const { return _eView; }
    /// Shows the layers of `view`; the task list is the layer of TASK_UI.
    void SetUIView(E_View view) {
        _eView = view;
        if (lobbyTasks) lobbyTasks->SetActive(view == E_View::TASK_UI);
    }
    StructureEpisode* currentEpisode() const { return _currentEpisode.Get(); }
    void SetCurrentEpisode(StructureEpisode* episode) { _currentEpisode = episode; }

    void InitShow() {}
    void ShowInitPopup() {}

    void OnSceneReady() override {}
    void EndScene() override {}
    void StartScene() override {}

private:
    E_View _eView = E_View::NONE;
    rt::Handle<StructureEpisode> _currentEpisode;
};

}  // namespace Brimlet
