// The daily bonus: one random timed good for a watched rewarded ad. The lobby's entry-popup
// queue offers it once a day; the good is granted through the reward popup, and straight into
// the player's data when that popup cannot open, so a watched ad never goes unpaid.
#pragma once

#include "runtime/Object.h"
#include "ui/GoodsIcon.h"
#include "ui/AnimatorPopup.h"
#include "userdata/StatisticsData.h"

namespace rt {
class AssetLoader;
class Button;
}  // namespace rt

namespace Brimlet {

class PopupDailyBonus : public AnimatorPopup {
public:
    /// Seconds of every good of the draw.
    static constexpr int kQuantity = 600;

    rt::Handle<rt::Button> buttonX;
    rt::Handle<rt::Button> _buttonAd;

    /// Creation step: released after each use; X closes, the ad button asks for the ad.
    void BrimAwake() override;
    /// The animated show, with the texts in the current language.
    void Show() override;
    void OnClickX();
    /// Asks for the ad of the daily bonus; with none ready the popup stays open.
    void OnClickAd();

    /// The good of a draw r from 0 to 100: lives for 0 to 40, then each timed booster for 20.
    static RewardInfo DrawReward(int r);
    /// After the watched ad: hides, draws and grants through the reward popup.
    void OnWatchedAd();
};

/// The template "PopupDailyBonus": the four goods of the draw, the ad button and X.
void RegisterPopupDailyBonusTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
