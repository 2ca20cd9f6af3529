// The one popup through which the game grants goods: level clears, episode clears, the daily
// bonus and every shop product end in it. The caller fills its list and applies a type; the
// player receives, each reward flies to the goods bar or to the level ball, the flying effects
// add the goods, and when the last has arrived the popup closes and runs the caller's
// continuation. Until the goods land the list is kept as pending rewards in the player's
// statistics, so rewards cut short by an exit are granted at the next start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "shop/AbstractReward.h"
#include "ui/GoodsIcon.h"
#include "shop/LevelBallInPopupReward.h"
#include "ui/AbstractPopup.h"
#include "userdata/StatisticsData.h"

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class PopupReward : public AbstractPopup {
public:
    using E_Type = E_RewardType;
    using Action = std::function<void()>;

    rt::Handle<SpecialLevelReward> specialLevelReward;
    rt::Handle<NormalReward> normalReward;
    rt::Handle<LevelBallInPopupReward> levelBall;
    /// The rewards being granted; the current view shows this same list.
    std::shared_ptr<std::vector<RewardInfo>> listRewardInfo;
    Action onToLobby;
    Action onNextLevel;

    /// Creation step: the list, and the level ball wired to receiving.
    void BrimAwake() override;
    /// Each frame, after the routines: the goods that landed in this frame are written down.
    void LateUpdate() override;
    void BrimOnDestroy() override;
    /// The base show, an empty list and the level ball hidden.
    void Show() override;
    /// The back key cannot close this popup.
    void AndroidBackButton() override {}

    PopupReward& AddReward(GoodsIcon::E_Type eType, int nQuantity);
    /// One reward per index of the two lists, in order.
    PopupReward& AddRewards(const std::vector<int>& types, const std::vector<int>& values);
    /// The goods of a row of the reward list.
    PopupReward& AddRewards(const std::string& strRewardListId);
    PopupReward& SetSpecialProp(int nEpisode, const std::string& strTaskId);
    PopupReward& AddListener(Action toLobby, Action nextLevel);
    /// Presents the rewards with the view of `eType` and keeps them as pending rewards.
    PopupReward& Apply(E_Type eType, Action toLobby, Action nextLevel);
    /// Starts receiving: the view's receive button and the level ball call it.
    void ReceiveReward();

    AbstractReward* currentReward() const { return _currentReward.Get(); }
    bool isReceiving() const { return _bReceiving; }

private:
    rt::Routine ReceiveRoutine();
    /// Starts the flight of one reward; false for a kind that has no flight.
    bool StartEffect(const RewardInfo& info, Action onArrived);
    /// Once the goods have landed they are no longer pending: dropped in the same frame, and
    /// written with the balances at its end, so an exit never grants them a second time.
    static rt::Routine DropPendingWhenLanded(rt::Handle<PopupReward> self);
    /// Saves the landed grant and lets the saves go on.
    static void SaveHeldGrant();
    void Arrived();

    rt::Handle<AbstractReward> _currentReward;
    bool _bReceiving = false;
    bool _bSaveGranted = false;
};

/// The popup's template "PopupReward": both views with their items and buttons, and the ball.
void RegisterPopupRewardTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
