// The one way between the lobby and the puzzle scene after start-up, and the player of the
// full-screen overlays. A move picks its transition by the pair of scene types, shows the
// transition's effects one after the other, tells the scene being left to end and the one entered
// to get ready, then hides the effects in reverse and tells the entered scene to start.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/ISceneTransition.h"
#include "ui/SceneTransition.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

class TransitionComponentBase;

class SceneTransitionManagerRenew : public SingletonForGameObject<SceneTransitionManagerRenew> {
public:
    /// The scene root of each scene type; the scenes register theirs.
    static inline ISceneTransition* (*lobbyRoot)() = nullptr;
    static inline ISceneTransition* (*ingameRoot)() = nullptr;

    rt::Handle<TransitionComponentBase> tsFullScreen;
    rt::Handle<TransitionComponentBase> tsBlocker;
    rt::Handle<TransitionComponentBase> tsLoadingTooltip;
    rt::Handle<TransitionComponentBase> tsMoveEpisode;
    rt::Handle<TransitionComponentBase> tsWhiteBg;
    /// Swallows the player's touches while a transition is on screen.
    rt::Handle<rt::GameObject> goTouchBlocker;

    /// Set-up: builds the effects when the object has none, hides them and itself.
    void BrimAwake() override;

    /// A scene move.
    void ChangeScene(SceneType type);
    /// Shows or hides the overlay of `type` without a scene move.
    void ChangeScene(SceneType type, bool bShow);
    /// A move or an overlay is on screen.
    bool IsShow() const;
    /// The episode-move overlay was last asked to show and not yet to hide.
    bool isMoveEpisodeShown() const { return _bMoveEpisodeShown; }

    SceneType currentSceneType() const { return _currentSceneType; }
    SceneType prevSceneType() const { return _prevSceneType; }

    /// The transition object of a type, made on first use and kept.
    SceneTransitionBase* GetTransitionMap(SceneTransitionType type);
    TransitionComponentBase* GetEffectComponenet(TransitionEffectType type) const;
    static ISceneTransition* GetIScene(SceneType type);

    void PlayTransition(const std::vector<TransitionEffectType>& list, bool bCallback);
    /// A text of the effects, filled from the string table each time a transition plays.
    void AddLabel(rt::Text* text, std::string textId);
    void CloseTransition(const std::vector<TransitionEffectType>& list, bool bCallback);

private:
    rt::Routine OpenRoutine(std::vector<TransitionEffectType> list, bool bCallback);
    rt::Routine CloseRoutine(std::vector<TransitionEffectType> list, bool bCallback);
    void StopTransitionRoutines();
    void ShowTransition(SceneTransitionType type, bool bShow, bool bCallback);

    std::map<SceneTransitionType, std::unique_ptr<SceneTransitionBase>> dicTransition;
    SceneTransitionBase* _currentTransitionMap = nullptr;
    rt::RoutineHandle _openRoutine;
    rt::RoutineHandle _closeRoutine;
    SceneType _currentSceneType = SceneType::E_LOBBY;
    SceneType _prevSceneType = SceneType::E_NONE;
    bool _bMoveEpisodeShown = false;
    std::vector<std::pair<rt::Handle<rt::Text>, std::string>> _labels;
};

}  // namespace Brimlet
