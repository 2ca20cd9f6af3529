#include "userdata/StatisticsData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "UserDataFixture.h"
#include "tables/TableManager.h"
#include "userdata/PiggyBankData.h"
#include "userdata/UpgradeQuestData.h"

namespace {

using Brimlet::E_UpgradeQuestType;
using Brimlet::GameConfig;
using Brimlet::GoodsType;
using Brimlet::PiggyBankData;
using Brimlet::PlayerPrefsManager;
using Brimlet::StatisticsData;
using Brimlet::UserData;

class StatisticsDataTest : public brimtest::UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        UserData::Instance().Initialize();
    }
    StatisticsData& Stats() { return UserData::Instance().statistics(); }
    PiggyBankData& Piggy() { return UserData::Instance().PiggyBankData(); }
};

TEST_F(StatisticsDataTest, PurchasesLevelsAndRewardedVideosAreCounted) {
    EXPECT_EQ(Stats().GetPurchasePriceAverage(), "0");
    EXPECT_FALSE(Stats().AmIPayer());
    Stats().PurchaseHardCurrency(4.99f);
    Stats().PurchaseHardCurrency(9.99f);
    EXPECT_EQ(Stats().GetPurchasePriceAverage(), "7.5");
    EXPECT_TRUE(Stats().AmIPayer());

    Stats().LevelFailed();
    Stats().LevelFailed();
    EXPECT_FALSE(Stats().IsClearedLastPlay());
    EXPECT_EQ(Stats().LastLevelFailCount, 2);
    Stats().LevelClear();
    EXPECT_TRUE(Stats().IsClearedLastPlay());
    EXPECT_EQ(Stats().LastLevelClearCountVolatile, 1);

    Stats().AddWatchRewardAD("shop");
    Stats().AddWatchRewardAD("shop");
    EXPECT_EQ(Stats().GetWatchADCount("shop"), 2);
    EXPECT_EQ(UserData::Instance().commonData().watchADCount, 2);
    Stats().setShowDailyBonus(true);
    Stats().ClearWatchRewardAD();
    EXPECT_EQ(Stats().GetWatchADCount("shop"), 0);
    EXPECT_FALSE(Stats().isShowDailyBonus());

    const std::pair<Brimlet::Enum_LevelStartPoint, const char*> points[] = {
        {Brimlet::Enum_LevelStartPoint::Lobby, "Lobby"},
        {Brimlet::Enum_LevelStartPoint::LevelRetry, "Ingame - Level Retry"},
        {Brimlet::Enum_LevelStartPoint::LevelClear, "Ingame - Level Clear"},
        {Brimlet::Enum_LevelStartPoint::Etc, "Etc"}};
    for (const auto& [point, name] : points) {
        Stats().LevelStartFrom = point;
        EXPECT_EQ(Stats().GetCurrentPointString(), name);
    }
}

TEST_F(StatisticsDataTest, GoalsRunOnTheirOwnClocks) {
    EXPECT_LT(Stats().GetRemainGoalTime("never"), 0);
    EXPECT_LT(Stats().GetRemainGoalTimeByServer("never"), 0);
    Stats().SetGoalTime("device", 100);
    Stats().SetGoalTimeByServer("server", 100);
    now += 40;  // the device's clock only
    EXPECT_EQ(Stats().GetRemainGoalTime("device"), 60);
    EXPECT_EQ(Stats().GetRemainGoalTimeByServer("server"), 100);
    Advance(30.0);  // the server clock follows game time
    EXPECT_EQ(Stats().GetRemainGoalTimeByServer("server"), 70);
}

TEST_F(StatisticsDataTest, TheStarterPackIsOfferedOnceReachedThenPausesAndReturns) {
    UserData::Instance().commonData().level = 10;
    Stats().SetStarterPackTime();
    EXPECT_FALSE(Stats().isStarterPackOn());
    UserData::Instance().commonData().level = 11;
    Stats().SetStarterPackTime();
    EXPECT_TRUE(Stats().isStarterPackOn());
    EXPECT_EQ(Stats().GetRemainGoalTime(StatisticsData::STARTER_PACK), 3600);

    now += 3600;
    Stats().SetStarterPackTime();
    EXPECT_TRUE(Stats().isStarterPackOn()) << "on until the goal has passed";
    now += 1;
    Stats().SetStarterPackTime();
    EXPECT_FALSE(Stats().isStarterPackOn());
    EXPECT_EQ(Stats().GetRemainGoalTime(StatisticsData::STARTER_PACK), 172800);
    now += 172801;
    Stats().SetStarterPackTime();
    EXPECT_TRUE(Stats().isStarterPackOn());
}

TEST_F(StatisticsDataTest, KeptRewardsSurviveACrashAndAreGrantedOnceInOrder) {
    Stats().BackupReward({{GoodsType::COIN, 50}, {GoodsType::JEWEL, 5}});
    Relaunch();  // no save of the other records
    UserData::Instance().Initialize();
    ASSERT_TRUE(Stats().rewardInfos());
    Stats().RestoreReward();
    EXPECT_EQ(UserData::Instance().commonData().coin(), 1050);
    EXPECT_EQ(UserData::Instance().commonData().jewel(), 105);
    EXPECT_FALSE(Stats().rewardInfos());
    Stats().RestoreReward();
    EXPECT_EQ(UserData::Instance().commonData().coin(), 1050);
}

TEST_F(StatisticsDataTest, TheRecordOpensAtTheNextStartAsItWasSaved) {
    Stats().PurchaseHardCurrency(1.5f);
    Stats().SetGoalTime("g", 500);
    Stats().SetGoalTimeByServer("item0", 900);
    Stats().LevelStartFrom = Brimlet::Enum_LevelStartPoint::LevelFail;
    Stats().installUtcDate = "20240303(UTC)";
    UserData::Instance().SaveAllToLocal();
    Relaunch();
    UserData::Instance().Initialize();
    EXPECT_EQ(Stats().purchaseCount, 1);
    EXPECT_FLOAT_EQ(Stats().purchaseAmountInDollar, 1.5f);
    EXPECT_EQ(Stats().GetRemainGoalTime("g"), 500);
    EXPECT_EQ(Stats().LevelStartFrom, Brimlet::Enum_LevelStartPoint::LevelFail);
    EXPECT_EQ(Stats().installUtcDate, "20240303(UTC)");
}

TEST_F(StatisticsDataTest, ThePiggyBankFillsPerClearUpToItsCap) {
    EXPECT_EQ(Piggy().currentInfo().currentStep, 0);
    for (int i = 0; i < 3; ++i) Piggy().CallAfterLevelClear();
    EXPECT_EQ(Piggy().GetCurrentCollectedJewels(), 105);
    for (int i = 3; i < 16; ++i) Piggy().CallAfterLevelClear();
    EXPECT_EQ(Piggy().GetCurrentCollectedJewels(), 550);
    EXPECT_FALSE(Piggy().IsEnabled(11));
    EXPECT_TRUE(Piggy().IsEnabled(12));

    UserData::Instance().SaveAllToLocal();
    PiggyBankData reread;
    reread.InitPiggyBankData();
    EXPECT_EQ(reread.GetCurrentCollectedJewels(), 550);
    EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefsManager::PIGGY_DATA_PATH),
              R"({"currentStep":0,"currentCollectedJewel":550,"currentPurchaseCount":0})");
}

TEST_F(StatisticsDataTest, ThePiggyBankMovesThroughTheEnabledSteps) {
    Piggy().CallAfterLevelClear();
    Piggy().CallAfterPurchaseSuccess();
    EXPECT_EQ(Piggy().currentInfo().currentStep, 1);
    EXPECT_EQ(Piggy().GetCurrentCollectedJewels(), 0);
    EXPECT_EQ(Piggy().GetCurrentProductID(), "lw_piggy_bank_999");

    PiggyBankData skipping;
    skipping.InitPiggyBankData();
    skipping.SetDataFromServer(true, false, true);
    skipping.CallAfterPurchaseSuccess();
    EXPECT_EQ(skipping.currentInfo().currentStep, 2);

    PiggyBankData off;
    off.InitPiggyBankData();
    off.SetDataFromServer(false, false, false);
    EXPECT_FALSE(off.IsPossibleToMoveNextStep(0));
    EXPECT_FALSE(off.IsEnabled(50));

    PiggyBankData last;
    last.InitPiggyBankData();
    last.CallAfterPurchaseSuccess();
    last.CallAfterPurchaseSuccess();
    for (int i = 0; i < 9999; ++i) last.CallAfterPurchaseSuccess();
    EXPECT_EQ(last.currentInfo().currentStep, 3);
    EXPECT_FALSE(last.IsEnabled());
    EXPECT_EQ(last.GetCurrentProductID(), "");
}

TEST_F(StatisticsDataTest, AnUnreadablePiggyBankStartsFromTheFirstStep) {
    PlayerPrefsManager::SetString(PlayerPrefsManager::PIGGY_DATA_PATH, "{broken");
    PiggyBankData piggy;
    piggy.InitPiggyBankData();
    EXPECT_EQ(piggy.currentInfo().currentStep, 0);
    EXPECT_TRUE(piggy.IsEnabled());
    EXPECT_FALSE(problems().empty());
}

TEST_F(StatisticsDataTest, UpgradeQuestsCountTowardsTheirTableGoals) {
    const std::filesystem::path file = dataDir() / "content" / "tables" / "upgrade_quest.csv";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "id\nheader\nq1,1,n,1,1\nq2,1,n,2,3\n";
    Brimlet::TableManager::Instance()->LoadAllData({});
    Brimlet::UpgradeQuestData& quests = UserData::Instance().upgradeQuestData();

    quests.AddDoneData(1, E_UpgradeQuestType::PROP_CHANGE);
    quests.AddDoneData(1, E_UpgradeQuestType::PROP_CHANGE);
    ASSERT_NE(quests.GetDoneData(1, 2), nullptr);
    EXPECT_EQ(quests.GetDoneData(1, 2)->doneCount, 2);
    EXPECT_EQ(quests.GetDoneData(1, 2)->goalCount, 3);
    quests.SetCompleteDoneData(1, E_UpgradeQuestType::EPISODE_CLEAR);
    EXPECT_EQ(quests.GetDoneData(1, E_UpgradeQuestType::EPISODE_CLEAR)->doneCount, 1);
    quests.AddDoneData(1, E_UpgradeQuestType::MAINTENANCE);
    EXPECT_EQ(quests.GetDoneData(1, E_UpgradeQuestType::MAINTENANCE), nullptr) << "no row";

    UserData::Instance().SaveAllToLocal();
    Relaunch();
    UserData::Instance().Initialize();
    EXPECT_EQ(UserData::Instance().upgradeQuestData().doneUpgradeQuestList.at(1).at(2).doneCount, 2);
}

}  // namespace
