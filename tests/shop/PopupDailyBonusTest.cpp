// The daily bonus: offered by the lobby's entry queue once per calendar day of the start-up day
// check, a good drawn by the table only after a watched ad, granted through the reward popup,
// or straight away when that popup cannot open.
#include "shop/PopupDailyBonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "RewardedAdScript.h"
#include "ui/GoodsIcon.h"
#include "ShopFixture.h"
#include "foundation/Utility.h"
#include "lobby/LobbySequenceChecker.h"
#include "runtime/PlayerPrefs.h"
#include "runtime/ui/Button.h"
#include "shop/PopupReward.h"
#include "ui/PopupCommon.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/UnlimitedLifeSystem.h"

namespace {

using namespace Brimlet;
using E = GoodsIcon::E_Type;

class PopupDailyBonusTest : public brimtest::ShopFixture {
protected:
    rt::Handle<PopupDailyBonus> Bonus() { return Loaded<PopupDailyBonus>(); }
    bool BonusShown() {
        const rt::Handle<PopupDailyBonus> bonus = Bonus();
        return bonus && bonus->isShow();
    }
    /// Seconds of unlimited lives and of the three unlimited boosters, together.
    static int TimedSeconds() {
        float seconds = static_cast<float>(std::max(UnlimitedLifeSystem::GetRemainSeconds(), 0));
        for (int k = 0; k < 3; ++k) seconds += std::max(BoosterItemManager::GetUnlimitedRemainTime(k), 0.0f);
        return static_cast<int>(seconds + 0.5f);
    }
    /// The entry queue as the lobby runs it after a level; true when it showed the bonus.
    bool LobbyQueueShowsTheBonus() {
        LobbySequenceChecker checker;
        checker.Check();
        AdvanceFrames(3);
        const bool shown = BonusShown();
        if (shown) {
            EXPECT_TRUE(Press(Bonus()->buttonX));
            Advance(1.0);
        }
        // Written as a pause does.
        UserData::Instance().SaveAllToLocal();
        rt::PlayerPrefs::Save();
        return shown;
    }
    void NextStart() {
        Relaunch();
        StartInterface();
    }
};

TEST_F(PopupDailyBonusTest, TheDrawGivesTenMinutesOfLivesOrOfOneBooster) {
    struct Case {
        int r;
        E good;
    };
    for (const Case& c : {Case{0, E::LIFE_FINITE}, Case{40, E::LIFE_FINITE}, Case{41, E::BOOSTER1_FINITE}, Case{60, E::BOOSTER1_FINITE},
                          Case{61, E::BOOSTER2_FINITE}, Case{80, E::BOOSTER2_FINITE}, Case{81, E::BOOSTER3_FINITE},
                          Case{100, E::BOOSTER3_FINITE}}) {
        SCOPED_TRACE(c.r);
        const RewardInfo drawn = PopupDailyBonus::DrawReward(c.r);
        EXPECT_EQ(drawn.eType, c.good);
        EXPECT_EQ(drawn.quantity, 600);
    }
    std::map<E, int> count;
    constexpr int kDraws = 20200;
    for (int i = 0; i < kDraws; ++i) ++count[PopupDailyBonus::DrawReward(Utility::GetProbability100()).eType];
    EXPECT_NEAR(count[E::LIFE_FINITE] / double(kDraws), 41.0 / 101, 0.015);
    for (E booster : {E::BOOSTER1_FINITE, E::BOOSTER2_FINITE, E::BOOSTER3_FINITE}) EXPECT_NEAR(count[booster] / double(kDraws), 20.0 / 101, 0.015);
}

TEST_F(PopupDailyBonusTest, OnlyAWatchedAdGrantsTheGoodThroughTheRewardPopup) {
    brimtest::RewardedAdScript ads;
    int hidden = 0;
    rt::Handle<PopupDailyBonus> bonus = Open<PopupDailyBonus>();
    ASSERT_TRUE(bonus);
    bonus->delegateOnHide = [&hidden] { ++hidden; };

    // No ad ready: the popup stays open under the controller's notice.
    ads.network.rewardedReady = false;
    ASSERT_TRUE(TapObject("ButtonAd"));
    Advance(0.5);
    EXPECT_TRUE(bonus->isShow());
    EXPECT_EQ(ads.shown(), 0u);

    // The notice is closed first, as a player must.
    const rt::Handle<PopupCommon> notice = Loaded<PopupCommon>();
    ASSERT_TRUE(notice && notice->isShow());
    EXPECT_TRUE(Press(notice->buttonOne));
    Advance(1.0);
    ads.network.rewardedReady = true;
    EXPECT_TRUE(Press(bonus->_buttonAd));
    ASSERT_EQ(ads.shown(), 1u);
    EXPECT_TRUE(bonus->isShow()) << "nothing until the ad is watched";
    EXPECT_EQ(TimedSeconds(), 0);
    ads.Watch();
    Advance(1.0);
    EXPECT_FALSE(bonus) << "released after its use";
    EXPECT_EQ(hidden, 1) << "the entry queue goes on";
    rt::Handle<PopupReward> reward = Loaded<PopupReward>();
    ASSERT_TRUE(reward);
    ASSERT_TRUE(reward->isShow());
    ASSERT_EQ(reward->listRewardInfo->size(), 1u);
    EXPECT_EQ(reward->listRewardInfo->front().quantity, 600);
    EXPECT_FALSE(reward->levelBall->IsShowSelf());
    reward->ReceiveReward();
    Advance(2.0);
    EXPECT_FALSE(reward->isShow());
    EXPECT_NEAR(TimedSeconds(), 600, 3);
}

TEST_F(PopupDailyBonusTest, ClosingWithXGrantsNothing) {
    brimtest::RewardedAdScript ads;
    rt::Handle<PopupDailyBonus> bonus = Open<PopupDailyBonus>();
    ASSERT_TRUE(bonus);
    ASSERT_TRUE(TapObject("ButtonX"));
    Advance(1.0);
    EXPECT_FALSE(bonus);
    EXPECT_EQ(ads.shown(), 0u);
    EXPECT_EQ(TimedSeconds(), 0);
    EXPECT_FALSE(Loaded<PopupReward>());
}

TEST_F(PopupDailyBonusTest, AWatchedAdIsPaidWhenTheRewardPopupCannotOpen) {
    brimtest::RewardedAdScript ads;
    engine().assets().RegisterTemplate("PopupReward", [](rt::Transform* parent) { return rt::GameObject::Create("Broken", parent); });
    rt::Handle<PopupDailyBonus> bonus = Open<PopupDailyBonus>();
    ASSERT_TRUE(bonus);
    Advance(1.0);
    EXPECT_TRUE(Press(bonus->_buttonAd));
    ads.Watch();
    Advance(1.0);
    EXPECT_NEAR(TimedSeconds(), 600, 3);
    Kill();
    EXPECT_NEAR(TimedSeconds(), 600, 3) << "written down at once";
}

// The offer's flag is set when the lobby queues it and cleared only by the day check of a start:
// midnight passing while the game runs changes nothing, and a clock moved back to another day
// is a new day.
TEST_F(PopupDailyBonusTest, TheLobbyOffersTheBonusOncePerDayOfAStart) {
    brimtest::RewardedAdScript ads;
    EXPECT_TRUE(LobbyQueueShowsTheBonus()) << "the first return to the lobby on 03-03";
    EXPECT_FALSE(LobbyQueueShowsTheBonus()) << "queued once";
    now += 13 * 3600;  // 03-04, 01:00
    EXPECT_FALSE(LobbyQueueShowsTheBonus()) << "midnight passed while running";

    NextStart();
    EXPECT_TRUE(LobbyQueueShowsTheBonus()) << "the first start on 03-04";
    NextStart();
    EXPECT_FALSE(LobbyQueueShowsTheBonus()) << "a second start on the same day";

    now += 2 * 86400;  // 03-06
    NextStart();
    EXPECT_TRUE(LobbyQueueShowsTheBonus()) << "a start two days on";
    now -= 86400;  // the clock moved back to 03-05
    NextStart();
    EXPECT_TRUE(LobbyQueueShowsTheBonus()) << "another day, even an earlier one";

    brimtest::RewardedAdScript::Switch(ADConfig::Enum_Reward::DAILY_BONUS, false);
    now += 5 * 86400;
    NextStart();
    EXPECT_FALSE(LobbyQueueShowsTheBonus()) << "not without the ad rule";
}

}  // namespace
