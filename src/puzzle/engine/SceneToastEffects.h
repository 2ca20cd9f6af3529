// The banners of the scene: the combo toast of a turn and the shuffle banner. Each shows a pooled
// visual with an animator on the "GameEffect" layer at the world origin, plays its "PLAY" state
// once and ends with it.
#pragma once

#include <string>

#include "puzzle/engine/GameSceneEffectBase.h"

namespace rt {
class Animator;
}

/// A banner that plays its visual's "PLAY" state once; a visual that cannot play is logged and
/// ends the banner at once, so nothing waits for it.
class SceneBannerEffect : public PooledSceneEffect {
public:
    static constexpr const char* kState = "PLAY";
    static constexpr const char* kLayer = "GameEffect";

protected:
    /// Puts the container at the origin on the layer and hangs the named visual under it.
    void Build(const std::string& visual);
    /// Plays the state; its completion sets isDone.
    void PlayBanner();

    rt::Handle<rt::Animator> _aniSkin;
};

class ComboToastEffect : public SceneBannerEffect {
public:
    explicit ComboToastEffect(int combocount);
    /// Plays the tier's toast; a combo of 2 or less shows nothing and is done at once.
    void Play() override;

    /// The toast of the combo: "TOAST_SUPERSTAR" above 11, "TOAST_FANTASTIC" above 7,
    /// "TOAST_BRAVO" above 4, "TOAST_GREATACTION" above 2, else none.
    static std::string VisualName(int combocount);
    int combo() const { return _intCombo; }

private:
    int _intCombo;
};

/// The banner shown before the board is shuffled.
class ShuffleEffect : public SceneBannerEffect {
public:
    static constexpr const char* kVisual = "TOAST_SHUFFLE";

    ShuffleEffect();
    void Play() override;
};
