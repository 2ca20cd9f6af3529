// The transitions between scenes and of the overlays: each is a list of effects that the
// transition manager shows in order and hides in reverse.
#pragma once

#include <functional>
#include <vector>

namespace Brimlet {

enum class SceneType { E_NONE = 0, E_LOBBY = 1, E_INGAME = 2, E_MOVE_EPISODE = 3, E_WHITE_BG = 4 };
enum class SceneTransitionType { E_DEFAULT = 0, E_LOBBY_TO_INGAME = 1, E_INGAME_TO_LOBBY = 2, E_MOVE_EPISODE = 3, E_WHITE_BG = 4 };
enum class TransitionEffectType { E_BLOCKER = 0, E_FULL_SCREEN = 1, E_LOADING_TOOLTIP = 2, E_MOVE_EPISODE = 3, E_WHITE_BG = 4 };

class SceneTransitionBase {
public:
    using DelegatePlayTransition = std::function<void(const std::vector<TransitionEffectType>& typeList, bool bCallback)>;
    using DelegateCloseTransition = std::function<void(const std::vector<TransitionEffectType>& typeList, bool bCallback)>;

    virtual ~SceneTransitionBase() = default;
    /// Plays the effects in order; with `bCallback` the scene roots are told and the cover taken off.
    virtual void Show(bool bCallback);
    /// Fills the effect list.
    virtual void ApplyEffectList() {}

    /// Stores the two callbacks, then fills the effect list.
    void Initialize(SceneTransitionType type, DelegatePlayTransition play, DelegateCloseTransition close);
    /// Closes, telling the entered scene to start.
    void Hide() { Hide(true); }
    void Hide(bool bCallback);

    SceneTransitionType type() const { return _type; }
    const std::vector<TransitionEffectType>& effectList() const { return _effectList; }

    DelegatePlayTransition PlayTransition;
    DelegateCloseTransition CloseTransition;

protected:
    std::vector<TransitionEffectType> _effectList;

private:
    SceneTransitionType _type = SceneTransitionType::E_DEFAULT;
};

/// No effect: the move happens at once.
class SceneTransitionDefault : public SceneTransitionBase {};

/// The curtain, with the tip while the player is below the tip level.
class SceneTransitionLobbyIngame : public SceneTransitionBase {
public:
    /// Recomputes the list for the player's level first.
    void Show(bool bCallback) override;
    void ApplyEffectList() override;
};

class SceneTransitionIngameLobby : public SceneTransitionBase {
public:
    void ApplyEffectList() override { _effectList = {TransitionEffectType::E_FULL_SCREEN}; }
};

class SceneTransitionMoveEpisode : public SceneTransitionBase {
public:
    void ApplyEffectList() override { _effectList = {TransitionEffectType::E_MOVE_EPISODE}; }
};

class SceneTransitionWhiteBg : public SceneTransitionBase {
public:
    void ApplyEffectList() override { _effectList = {TransitionEffectType::E_WHITE_BG}; }
};

}  // namespace Brimlet
