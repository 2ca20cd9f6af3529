// The reward popup's two views: the normal one (the items at once, or after a box opens, and
// the rewarded-ad button that raises the coin reward) and the special-level one (a box that
// opens to the items and the special prop won). They show the popup's list, may raise its coin
// entry after the ad, and hand the receive press back to the popup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/GoodsIcon.h"
#include "shop/RewardAniEvent.h"
#include "shop/RewardItems.h"
#include "userdata/StatisticsData.h"

namespace rt {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace rt

namespace Brimlet {

enum class E_RewardType { CLEAR_SPECIAL_LEVEL = 0, CLEAR_NORMAL_LEVEL = 1, RECEIVE_REWARD = 2, RECEIVE_REWARD_WITH_BOX = 3 };

class AbstractReward : public DisplayMonoBehaviour {
public:
    using DelegateReceiveReward = std::function<void()>;

    rt::Handle<rt::Button> buttonToOpen;
    rt::Handle<rt::Button> buttonToLobby;
    rt::Handle<RewardItems> rewardItems;
    rt::Handle<RewardAniEvent> eventBoxOpen;
    rt::Handle<rt::Animator> aniBox;
    DelegateReceiveReward delegateReceiveReward;

    /// Wires the open and receive buttons.
    void BrimAwake() override;
    /// The click sound; the open button hides.
    virtual void OnClickOpen();
    /// The click sound; the receive button hides and the popup receives.
    virtual void OnClickToLobby();
    /// Shows `list` and keeps the receive delegate.
    virtual void SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward);
    virtual void HideAllButton();
    rt::Vec3 GetIconPosition(GoodsIcon::E_Type kind) const;

protected:
    static void SetShown(const rt::Handle<rt::GameObject>& go, bool shown);
    void SetButtonShown(const rt::Handle<rt::Button>& button, bool shown);
    void SetItemsShown(bool shown);
    /// Plays a box state; `onAppear` and `onDisappear` answer its events, `onEnd` its end.
    void PlayBox(const char* state, std::function<void()> onAppear, std::function<void()> onDisappear, std::function<void()> onEnd);

private:
    rt::RoutineHandle _boxAnimation;
};

class NormalReward : public AbstractReward {
public:
    rt::Handle<rt::GameObject> goBox;
    rt::Handle<rt::Button> _buttonAD;
    rt::Handle<rt::Text> _txtMoreAD;

    /// The base set-up, and the coin ad button wired.
    void BrimAwake() override;
    void OnClickOpen() override;
    void OnClickToLobby() override;
    void SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) override;
    void HideAllButton() override;

    /// The coin ad button: a rewarded ad that raises the first coin reward.
    void OnClickAD();
    /// The ad has been watched: the first coin entry of the shown list grows by the bonus.
    void OnWatchedAD();
    /// quantity × `nPercent` × 0.01 in single precision, rounded to the nearest, halves to even.
    static int CoinBonus(int nQuantity, int nPercent);
};

class SpecialLevelReward : public AbstractReward {
public:
    rt::Handle<rt::Image> imageSpecialProp;
    rt::Handle<rt::GameObject> goBonus;
    rt::Handle<rt::GameObject> goBonusOpened;
    rt::Handle<rt::Image> imageIcon;
    rt::Handle<rt::Text> textName;

    void BrimAwake() override;
    void OnClickOpen() override;
    void SetData(E_RewardType eType, std::shared_ptr<std::vector<RewardInfo>> list, DelegateReceiveReward onReceiveReward) override;
    /// The special prop won: its picture, slot icon and name.
    void SetSpecialProp(int nEpisode, const std::string& strTaskId);
    const std::string& specialTaskId() const { return _strTaskId; }

private:
    std::string _strTaskId;
};

/// The views of the popup's template, on its board.
NormalReward* BuildNormalRewardView(rt::RectTransform* board);
SpecialLevelReward* BuildSpecialLevelRewardView(rt::RectTransform* board);

}  // namespace Brimlet
