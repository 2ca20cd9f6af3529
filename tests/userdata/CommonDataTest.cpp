/*
 * Checks the rules of the player's main record: balances held in a range, the takeover of older
 * fields, the level cap, refunds of unfinished purchases and watched tutorials. A fresh record
 * starts with 1000 coins and 100 jewels, and the expected numbers build on that. Refunds also pass
 * through the stored preferences, which the fixture provides along with the rest of the user data
 * setup.
 */
#include "userdata/CommonData.h"

#include <gtest/gtest.h>

#include <climits>

#include "UserDataFixture.h"
#include "userdata/BalanceRange.h"

namespace {

using Brimlet::CommonData;
using Brimlet::E_Goods;
using Brimlet::PlayerPrefsManager;

class CommonDataTest : public brimtest::UserDataFixture {};

TEST_F(CommonDataTest, BalancesStopAtZeroAndAtTheLimit) {
    CommonData data;
    data.Consume(E_Goods::JEWEL, 150);
    EXPECT_EQ(data.jewel(), 0);
    data.Sum(E_Goods::JEWEL, -5);
    EXPECT_EQ(data.jewel(), 0);
    // 1000 + INT_MAX does not fit in an int, so the sum has to be limited without wrapping to a
    // negative balance.
    data.Sum(E_Goods::COIN, INT_MAX);
    EXPECT_EQ(data.coin(), Brimlet::kBalanceLimit);
    data.Sum(E_Goods::COIN, 1);
    EXPECT_EQ(data.coin(), Brimlet::kBalanceLimit);
    // INT_MIN has no positive counterpart in an int, so consuming it cannot be done by plain
    // negation. It acts as a huge grant and stays at the limit.
    data.Consume(E_Goods::COIN, INT_MIN);
    EXPECT_EQ(data.coin(), Brimlet::kBalanceLimit);
    data.Consume(E_Goods::COIN, INT_MAX);
    EXPECT_EQ(data.coin(), 0);
    data.Set(E_Goods::COIN, -3);
    EXPECT_EQ(data.coin(), 0);
    data.Sum(E_Goods::HEART, 5);
    data.Set(E_Goods::CASH, 40);
    EXPECT_EQ(data.cash(), 40);
    EXPECT_FALSE(data.CheckJewelBuyable(1));
    EXPECT_TRUE(data.CheckJewelBuyable(0));
}

TEST_F(CommonDataTest, InitializeTakesOverLegacyBalances) {
    CommonData data;
    // A value in the older field wins over the starting 1000 coins. The field then becomes -1,
    // which marks it as taken over, while the jewels keep their default of 100.
    data._coin = 250;
    data.Initialize();
    EXPECT_EQ(data.coin(), 250);
    EXPECT_EQ(data.jewel(), 100);
    EXPECT_EQ(data._coin, -1);
    EXPECT_EQ(data.userName, "Me");
}

TEST_F(CommonDataTest, LevelClearsStopOnePastTheLastLevel) {
    CommonData data;
    data.level = 200;
    // Level 201 means that the 200 built-in levels are cleared: it cannot be played and further
    // clears do not raise it.
    data.UpdateForLevelClear();
    EXPECT_EQ(data.level, 201);
    EXPECT_FALSE(data.IsAbleToPlay());
    data.UpdateForLevelClear();
    EXPECT_EQ(data.level, 201);
    data.SetHighestEpisode(3);
    data.SetHighestEpisode(2);
    EXPECT_EQ(data.highestEpisode, 3);
}

TEST_F(CommonDataTest, CoinsPaidForAnUnfinishedTaskComeBack) {
    CommonData data;
    data.BackupConsumed(E_Goods::COIN, 300);
    data.Consume(E_Goods::COIN, 300);
    EXPECT_EQ(data.coin(), 700);
    data.RestoreConsumed();
    EXPECT_EQ(data.coin(), 1000);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::BACKUP_CONSUME_COIN), 0);

    // Nothing is consumed this time. Had the removed backup still been paid back, the balance
    // would be 1300.
    data.BackupConsumed(E_Goods::COIN, 300);
    data.RemoveConsumed(E_Goods::COIN);
    data.RestoreConsumed();
    EXPECT_EQ(data.coin(), 1000);
}

TEST_F(CommonDataTest, TutorialsAreRecordedOnce) {
    CommonData data;
    data.SetTutorialWatched(4);
    data.SetTutorialWatched(4);
    EXPECT_EQ(data.tutorialWatchList.size(), 1u);
    EXPECT_FALSE(data.IsAvailableTutorial(4));
    EXPECT_TRUE(data.IsAvailableTutorial(5));
}

}  // namespace
