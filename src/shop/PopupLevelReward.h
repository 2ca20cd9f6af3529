// A result screen for a cleared puzzle level: a title animation, the new level number, reward
// entries and, after a short pause, the buttons to go on with the next level or back to the
// lobby. Level clears are presented by the reward popup; nothing in the game opens this one.
#pragma once

#include <functional>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/tween/Tween.h"
#include "ui/AbstractPopup.h"

namespace rt {
class Animator;
class AssetLoader;
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

enum class Enum_RewardListItemType { SpecialTask = 0, Cash = 1, Coin = 2 };

/// One reward entry of the result.
class RewardListItems : public rt::Component {
public:
    rt::Handle<rt::Animator> myAnimator;
    rt::Handle<rt::Text> itemText;

    /// Creation step: takes this object's animator when none is set.
    void Awake() override { Reset(); }
    void Reset();
    /// Plays the kind's animation; coins and cash show the amount and add it to the balance.
    void SetListItemType(Enum_RewardListItemType type, int amount);
};

class PopupLevelReward : public AbstractPopup {
public:
    using Action = std::function<void()>;
    static constexpr int kRewardCoin = 3000;
    static constexpr float kButtonFadeSeconds = 0.8f;

    std::vector<rt::Handle<RewardListItems>> _rewardListItems;
    rt::Handle<rt::GameObject> goButtonGroup;
    rt::Handle<rt::CanvasGroup> _cgButtonGroup;
    rt::Handle<rt::Text> textLevel;
    rt::Handle<rt::Button> btnContinue;
    rt::Handle<rt::Button> btnMoveToLobby;
    rt::Handle<rt::Button> btnBg;
    rt::Handle<rt::Animator> fxResultTitle;
    Action onClose;
    Action _onRestart;

    /// Creation step: kept after use; the buttons wired.
    void BrimAwake() override;
    void Set(Action onClose, Action onRestart);
    /// The reward coins, the level raised, the finale sound and the title; the buttons fade in.
    void Show() override;
    /// The back key continues.
    void AndroidBackButton() override { OnClickContinue(); }

    /// Once the buttons are in: the level-start popup of the next level, then hides.
    void OnClickContinue();
    /// Once the buttons are in: `onClose`, then hides.
    void OnClickMoveToLobby();
    bool readyForBackButton() const { return _readyForBackButton; }

private:
    void Refresh();
    rt::Routine Process();
    rt::Routine Reveal();

    bool _readyForBackButton = false;
    rt::TweenHandle _fade;
};

/// The template "PopupLevelReward".
void RegisterPopupLevelRewardTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
