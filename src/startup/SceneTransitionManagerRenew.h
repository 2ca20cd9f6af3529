// The one way between the lobby and the puzzle scene after start-up, and the player of the
// full-screen overlays. For now a move tells the scene roots at once, in the order a covered
// transition would (end, ready, start), and an overlay is only recorded as shown or hidden; the
// transitions' effects come with the manager itself.
#pragma once

#include "foundation/Debug.h"
#include "foundation/SingletonForGameObject.h"
#include "startup/ISceneTransition.h"

namespace Brimlet {

enum class SceneType { E_NONE = 0, E_LOBBY = 1, E_INGAME = 2, E_MOVE_EPISODE = 3, E_WHITE_BG = 4 };
enum class SceneTransitionType { E_DEFAULT = 0, E_LOBBY_TO_INGAME = 1, E_INGAME_TO_LOBBY = 2, E_MOVE_EPISODE = 3, E_WHITE_BG = 4 };

class SceneTransitionManagerRenew : public SingletonForGameObject<SceneTransitionManagerRenew> {
public:
    /// The scene root of each scene type; the scenes register theirs.
    static inline ISceneTransition* (*lobbyRoot)() = nullptr;
    static inline ISceneTransition* (*ingameRoot)() = nullptr;

    SceneType currentSceneType() const { return _currentSceneType; }
    SceneType prevSceneType() const { return _prevSceneType; }

    void ChangeScene(SceneType type) {
        _prevSceneType = _currentSceneType;
        _currentSceneType = type;
        const bool known = (_prevSceneType == SceneType::E_LOBBY && type == SceneType::E_INGAME) ||
                           (_prevSceneType == SceneType::E_INGAME && type == SceneType::E_LOBBY);
        if (!known) Debug::LogError("SceneTransitionManagerRenew: an unintended scene change");
        if (ISceneTransition* prev = GetIScene(_prevSceneType)) prev->EndScene();
        if (ISceneTransition* next = GetIScene(_currentSceneType)) {
            next->OnSceneReady();
            next->StartScene();
        }
    }
    /// Shows or hides the overlay of `type` without a scene move.
    void ChangeScene(SceneType type, bool bShow) {
        if (type == SceneType::E_MOVE_EPISODE) _bMoveEpisodeShown = bShow;
        if (type == SceneType::E_WHITE_BG) _bWhiteBgShown = bShow;
    }
    /// A move or an overlay is on screen.
    bool IsShow() const { return _bMoveEpisodeShown || _bWhiteBgShown; }
    bool isMoveEpisodeShown() const { return _bMoveEpisodeShown; }

private:
    static ISceneTransition* GetIScene(SceneType type) {
        if (type == SceneType::E_LOBBY && lobbyRoot) return lobbyRoot();
        if (type == SceneType::E_INGAME && ingameRoot) return ingameRoot();
        return nullptr;
    }

    SceneType _currentSceneType = SceneType::E_LOBBY;
    SceneType _prevSceneType = SceneType::E_NONE;
    bool _bMoveEpisodeShown = false;
    bool _bWhiteBgShown = false;
};

}  // namespace Brimlet
