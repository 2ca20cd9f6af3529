// The members of the transition-effect family: the black blocker, the loading curtain between
// the lobby and the puzzle, the tip under the loading icon, the episode-move and white overlays,
// and two effects the transitions never select.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"
#include "ui/TransitionComponentBase.h"

namespace rt {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace rt

namespace Brimlet {

/// The player's level is below the level from which the loading tip is no longer shown.
bool IsLoadingTipLevel();

/// A black image over the screen, faded in and out.
class TransitionBlocker : public TransitionComponentBase {
public:
    rt::Handle<rt::Image> target;
    float duration = 1.0f;

    rt::Routine Show() override;
    rt::Routine Hide() override;
};

/// The loading curtain of the moves between the lobby and the puzzle.
class TransitionFullScreen : public TransitionComponentBase {
public:
    rt::Handle<rt::Animator> animator;
    bool isPlaying = false;

    /// The tip states while the lobby-to-puzzle move shows the tip, the logo states after.
    static std::string_view GetAniName(bool bShow);
    rt::Routine Show() override;
    rt::Routine Hide() override;
};

/// A random tip under a loading icon; the last two tips wait for level 20.
class TransitionLoadingTooltip : public TransitionComponentBase {
public:
    rt::Handle<rt::GameObject> target;
    rt::Handle<rt::CanvasGroup> cgLoadingTxt;
    std::vector<rt::Handle<rt::GameObject>> listTips;
    float duration = 0.6f;

    /// Takes the icon's fade group.
    void Awake() override;
    rt::Routine Show() override;
    rt::Routine Hide() override;
    int currentIndex() const { return _nCurrentIdx; }

private:
    rt::Handle<rt::CanvasGroup> _cgIcon;
    rt::Handle<rt::Animator> _currentAnim;
    int _nCurrentIdx = -1;
};

/// The episode move's overlay: its in-state leaves it on screen until it is hidden.
class TransitionMoveEpisode : public TransitionComponentBase {
public:
    rt::Handle<rt::Animator> animator;
    bool isPlaying = false;

    virtual std::string_view GetInAniName() const { return "FX_EpisodeMove_IN"; }
    virtual std::string_view GetOutAniName() const { return "FX_EpisodeMove_Out"; }
    rt::Routine Show() override;
    rt::Routine Hide() override;
};

/// The white background over a finished episode.
class TransitionWhiteBg : public TransitionMoveEpisode {
public:
    std::string_view GetInAniName() const override { return "FX_WhiteBgIn"; }
    std::string_view GetOutAniName() const override { return "FX_WhiteBgOut"; }
};

/// A loading icon faded in and out; no transition selects it.
class TransitionLoadingIcon : public TransitionComponentBase {
public:
    rt::Handle<rt::GameObject> target;
    float duration = 0.6f;

    void Awake() override;
    rt::Routine Show() override;
    rt::Routine Hide() override;

private:
    rt::Handle<rt::CanvasGroup> _cgIcon;
};

/// A placeholder effect of the blueprint view that only logs; no transition selects it.
class TransitionLoadingBlueprint : public TransitionComponentBase {
public:
    float duration = 1.8f;

    rt::Routine Show() override;
    rt::Routine Hide() override;
};

}  // namespace Brimlet
