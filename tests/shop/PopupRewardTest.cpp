// The reward popup: from the receive press to the balances, the level ball, the pending rewards
// kept for an exit in the middle, and lists that have nothing to fly.
#include "shop/PopupReward.h"

#include <gtest/gtest.h>

#include "runtime/PlayerPrefs.h"
#include "ui/GoodsIcon.h"
#include "ShopFixture.h"

namespace {

using namespace Brimlet;
using E = GoodsIcon::E_Type;

// Sends lists of rewards through the popup and checks when the balances, the pending list, the
// cover and the callbacks change. Apply records the rewards as pending, the receive press starts
// the effects, and the landing adds the goods and ends the pending record; the popup closes and
// calls back a little later. Advance is counted from the start of the effects, so the tests share
// one timeline. The two counters show which way the popup was left.
class PopupRewardTest : public brimtest::ShopFixture {
protected:
    UserData& User() { return UserData::Instance(); }
    int Coins() { return User().commonData().coin(); }
    // Item 21 is where BOOSTER1 rewards are counted. The result of Find is used unchecked, so the
    // item must exist in the user's data.
    int Bombs() { return User().itemUserData().Find(21)->item_cnt; }

    /// A normal level clear of 50 coins and 2 bombs.
    rt::Handle<PopupReward> OpenLevelClear() {
        rt::Handle<PopupReward> popup = Open<PopupReward>();
        EXPECT_TRUE(popup);
        // A fatal assertion cannot be used in a function that returns a value, so the empty handle
        // goes back and the caller asserts on it.
        if (!popup) return popup;
        popup->AddReward(E::COIN, 50).AddReward(E::BOOSTER1, 2);
        // The first callback counts the way to the lobby, the second the way to the next level; a
        // finished popup must have called just one of them, once.
        popup->Apply(PopupReward::E_Type::CLEAR_NORMAL_LEVEL, [this] { ++toLobby; }, [this] { ++nextLevel; });
        AdvanceFrames(1);
        return popup;
    }
    /// Presses receive and lets the two frames pass after which the effects start.
    void Receive() {
        ASSERT_TRUE(TapObject("ButtonReceive"));
        // Four frames leave a margin over the two that are needed.
        AdvanceFrames(4);
    }

    int toLobby = 0;
    int nextLevel = 0;
};

TEST_F(PopupRewardTest, ALevelClearFromTheReceivePressToTheBalances) {
    const int coins = Coins(), bombs = Bombs();
    rt::Handle<PopupReward> popup = OpenLevelClear();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(User().statistics().rewardInfos());
    EXPECT_EQ(User().statistics().rewardInfos()->size(), 2u) << "pending from the moment they are applied";
    EXPECT_TRUE(popup->levelBall->IsShowSelf());

    Receive();
    EXPECT_TRUE(CoverUp());
    EXPECT_EQ(TopGoodsUI::Instance()->eVisibleState, E_VisibleState::SHOW);
    ASSERT_EQ(TopGoodsUI::Instance()->popupsRequested().size(), 1u) << "the bar is attached for the coins";
    Advance(0.9);
    // Still unchanged at 0.9 seconds and paid at 1.05, so the goods land in between. The popup
    // stays until some time before 1.65.
    EXPECT_EQ(Coins(), coins);
    Advance(0.15);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Bombs(), bombs + 2);
    EXPECT_TRUE(popup->isShow());
    Advance(0.6);
    EXPECT_FALSE(popup->isShow());
    EXPECT_FALSE(CoverUp());
    EXPECT_EQ(toLobby, 1);
    EXPECT_EQ(nextLevel, 0);
    // The record has to be gone by now, or the next start would grant the same goods again.
    EXPECT_FALSE(User().statistics().rewardInfos());
    EXPECT_TRUE(TopGoodsUI::Instance()->popupsRequested().empty());
    EXPECT_EQ(Coins(), coins + 50) << "granted once";
}

TEST_F(PopupRewardTest, TheLevelBallReceivesAndGoesOnToTheNextLevel) {
    const int coins = Coins();
    rt::Handle<PopupReward> popup = OpenLevelClear();
    ASSERT_TRUE(popup);
    Advance(0.3);  // the ball slides in
    ASSERT_TRUE(TapObject("ButtonLevelBall"));
    AdvanceFrames(2);
    EXPECT_TRUE(popup->isReceiving());
    // The tap fails because the button is hidden, so a second receive cannot be started by way of
    // the other button.
    EXPECT_FALSE(TapObject("ButtonReceive")) << "every button hides while receiving";
    Advance(2.0);
    EXPECT_EQ(nextLevel, 1);
    EXPECT_EQ(toLobby, 0);
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(PopupRewardTest, PastTheLastLevelTheBallNeverShows) {
    User().commonData().level = GameConfig::option.MAX_LEVEL + 1;
    const int bombs = Bombs();
    rt::Handle<PopupReward> popup = OpenLevelClear();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->levelBall->IsShowSelf());
    Receive();
    EXPECT_FALSE(popup->levelBall->IsShowSelf()) << "also not for the booster flying to its place";
    Advance(2.0);
    EXPECT_EQ(Bombs(), bombs + 2);
    // With no ball to press, the receive button is the way out and leads to the lobby.
    EXPECT_EQ(toLobby, 1);
}

// Every reward is granted exactly once however the run ends: before the goods land the pending
// list grants them at the next start; from the frame they land it no longer holds them.
TEST_F(PopupRewardTest, AnExitAtAnyStepGrantsEachRewardOnce) {
    struct Step {
        const char* name;
        bool receive;
        double seconds;  ///< after the effects start
    };
    // A negative time means one frame after the press, before the effects start. The zero of the
    // first case is not used, since nothing is received there.
    for (const Step& s : {Step{"applied, not received", false, 0}, Step{"received, not yet flying", true, -1},
                          Step{"flying", true, 0.5}, Step{"landed", true, 1.05}, Step{"landed, a frame on", true, 1.1},
                          Step{"arrived", true, 1.7}}) {
        SCOPED_TRACE(s.name);
        User().SaveAllToLocal();
        // Puts the starting balances into storage, so what is read after the kill differs from
        // them only by this round's rewards.
        rt::PlayerPrefs::Save();
        // Taken in each round because the rounds add up: the second starts 50 coins and 2 bombs
        // above the first.
        const int coins = Coins(), bombs = Bombs();
        ASSERT_TRUE(OpenLevelClear());
        if (s.receive) {
            ASSERT_TRUE(TapObject("ButtonReceive"));
            AdvanceFrames(s.seconds < 0 ? 1 : 4);
            if (s.seconds > 0) Advance(s.seconds);
        }
        Kill();
        // The same sum is expected for every step, whether the landing paid it or the pending list
        // did at the restart.
        EXPECT_EQ(Coins(), coins + 50);
        EXPECT_EQ(Bombs(), bombs + 2);
        EXPECT_FALSE(User().statistics().rewardInfos());
        // Catches a pending list that was paid at the start but not removed from storage: the
        // coins would then be 100 up instead of 50.
        Kill();  // stopped again right after the next start
        EXPECT_EQ(Coins(), coins + 50);
        EXPECT_EQ(Bombs(), bombs + 2);
    }
}

TEST_F(PopupRewardTest, AListWithNothingToFlyClosesAndLowersTheCover) {
    struct Case {
        const char* name;
        std::vector<int> kinds;
        int jewels;
    };
    // Kind 1 is jewels and 99 matches no kind. In the last case the 5 jewels still have to arrive,
    // and the unknown entry behind them must not keep the popup waiting.
    for (const Case& c : {Case{"empty", {}, 0}, Case{"an unknown kind", {99}, 0}, Case{"an unknown kind last", {1, 99}, 5}}) {
        SCOPED_TRACE(c.name);
        const int jewels = User().commonData().jewel();
        rt::Handle<PopupReward> popup = Open<PopupReward>();
        ASSERT_TRUE(popup);
        // Kinds and quantities are matched by index, so the second list is built to the same
        // length, with 5 for each entry.
        popup->AddRewards(c.kinds, std::vector<int>(c.kinds.size(), 5));
        popup->Apply(PopupReward::E_Type::RECEIVE_REWARD, [this] { ++toLobby; }, nullptr);
        AdvanceFrames(1);
        // The counter outlives a round, and it is cleared before the press so that the check below
        // counts only the callback of this receipt.
        toLobby = 0;
        Receive();
        Advance(2.0);
        EXPECT_FALSE(popup->isShow());
        EXPECT_FALSE(CoverUp());
        EXPECT_EQ(toLobby, 1);
        EXPECT_EQ(User().commonData().jewel(), jewels + c.jewels);
    }
}

}  // namespace
