// The lobby scene's root: which layers stand over the house, which episode's house is loaded,
// the timed move to another episode, and what happens when the lobby becomes the active scene.
#pragma once

#include <memory>

#include "episode/StructureEpisode.h"
#include "foundation/DisplayMonoBehaviour.h"
#include "lobby/LobbyUI.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/Task.h"
#include "ui/SceneBase.h"

namespace rt {
class Canvas;
}

namespace Brimlet {

class CharacterManager;
class LobbySequenceChecker;
class NewTaskAlarm;
class SkipUI;

class Lobby : public SceneBase<Lobby> {
public:
    /// The layers over the house, as bit flags; every caller passes exactly one value.
    enum class E_View { NONE = 0, HOME = 1, TASK_UI = 2, SCRIPT = 4, CHOICE = 8, SKIP = 16 };

    Lobby();
    ~Lobby() override;

    rt::Handle<LobbyUI> lobbyUI;
    /// The task list, the script, the option choice: layers shown and hidden by their bit.
    rt::Handle<DisplayMonoBehaviour> lobbyTasks;
    rt::Handle<DisplayMonoBehaviour> choiceTaskUI;
    rt::Handle<DisplayMonoBehaviour> scriptUI;
    rt::Handle<SkipUI> skipUI;
    /// The canvas of the lobby's interface.
    rt::Handle<rt::Canvas> canvasLobbyUI;
    /// The new-task announcement.
    rt::Handle<NewTaskAlarm> newTaskAlarm;

    /// Puts the interface canvas under the container's interface camera when there is one, and
    /// makes the entry-popup queue.
    void BrimAwake() override;

    E_View eView() const { return _eView; }
    StructureEpisode* currentEpisode() const { return _currentEpisode.Get(); }
    /// Takes `episode` as the loaded house without loading anything.
    void SetCurrentEpisode(StructureEpisode* episode) { _currentEpisode = episode; }
    LobbySequenceChecker* lobbySequenceChecker() const { return _lobbySequenceChecker.get(); }

    /// Shows the layers of `view` and hides the others; nothing while the scene is hidden.
    void SetUIView(E_View view);

    /// The scene, its house, the main place and the lobby music.
    void Show() override;
    void Hide() override;

    void OnSceneReady() override;
    void StartScene() override;
    void EndScene() override;
    /// The first show after the title screen.
    void InitShow();
    /// The once-a-day starter pack at start-up.
    void ShowInitPopup();

    /// Loads and sets up episode `episode`'s house; gives false on a failure (logged).
    rt::Task<bool> SetEpisode(int episode);
    /// Moves to another episode behind the episode-move overlay.
    void MoveEpisode(int episode);
    void ForceReleaseCurrentEpisode() { ReleaseEpisode(); }
    void OnlyInterior();

    /// Seconds the overlay of a move stays at least, and the cover after it.
    static constexpr int kMoveOverlayMs = 2000;
    static constexpr int kMoveCoverMs = 1700;

private:
    rt::Task<bool> CheckAssetBundle(int episode);
    /// Releases the current house; its bundles too unless `bUnloadBundles` is false.
    void ReleaseEpisode(bool bUnloadBundles = true);
    rt::Routine MoveEpisodeRoutine(int episode);
    rt::Routine StarterPackTimer();

    E_View _eView = E_View::NONE;
    rt::Handle<StructureEpisode> _currentEpisode;
    /// How the loaded house was made: from the content loader, else built from a bundle.
    bool _bFromBundle = false;
    std::unique_ptr<LobbySequenceChecker> _lobbySequenceChecker;
    // The starter-pack timer runs on the facade, once per run.
    static inline rt::RoutineHandle _starterPackTimer;
};

/// The lobby character, when it is there.
CharacterManager* LobbyCharacter();
/// Plays a state of the lobby character, then idle.
void PlayLobbyCharacter(int state);

/// Shows or hides the installed-task pins of `episode`, when it has them.
void ShowInstalledPins(StructureEpisode* episode, bool bShow);

constexpr bool HasView(Lobby::E_View view, Lobby::E_View bit) {
    return (static_cast<int>(view) & static_cast<int>(bit)) != 0;
}

}  // namespace Brimlet
