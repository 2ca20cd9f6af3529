#include "userdata/UserData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "UserDataFixture.h"
#include "userdata/LifeManager.h"
#include "userdata/SaveData.h"
#include "userdata/UnlimitedLifeSystem.h"

namespace {

namespace fs = std::filesystem;
using Brimlet::GoodsType;
using Brimlet::PlayerPrefsManager;
using Brimlet::SaveData;
using Brimlet::UserData;

class UserDataTest : public brimtest::UserDataFixture {
protected:
    UserData& User() { return UserData::Instance(); }
};

TEST_F(UserDataTest, AFirstStartMakesEveryRecord) {
    User().Initialize();
    EXPECT_EQ(User().commonData().coin(), 1000);
    EXPECT_EQ(User().commonData().jewel(), 100);
    EXPECT_EQ(User().commonData().uid, "N/A");
    EXPECT_EQ(User().episode, 1);
    EXPECT_EQ(User().upKeepData(), nullptr);
    const auto& list = User().listData();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].get(), User().commonDataPtr().get());
    EXPECT_EQ(list[1].get(), User().taskDataPtr().get());
    EXPECT_EQ(list[3].get(), &User().PiggyBankData());
    EXPECT_EQ(list[4].get(), User().specialTaskDataPtr().get());
    // Files are written only by the next save.
    EXPECT_FALSE(fs::exists(RecordPath("CommonData")));
    EXPECT_TRUE(problems().empty());
}

TEST_F(UserDataTest, SavedRecordsOpenAtTheNextStart) {
    User().Initialize();
    User().commonData().level = 12;
    User().AddGoods(GoodsType::BOOSTER2, 4);
    User().SaveAllToLocal();

    Relaunch();
    User().Initialize();
    EXPECT_EQ(User().commonData().level, 12);
    EXPECT_EQ(User().itemUserData().Find(22)->item_cnt, 3 + 4);
}

TEST_F(UserDataTest, ADamagedRecordStartsFreshAndTheNextSaveWritesIt) {
    fs::create_directories(RecordFolder());
    std::ofstream(RecordPath("CommonData"), std::ios::binary) << "damaged";
    User().Initialize();
    EXPECT_EQ(User().commonData().level, 1);
    EXPECT_TRUE(fs::exists(RecordPath("CommonData").string() + ".damaged"));
    EXPECT_FALSE(problems().empty());

    User().commonData().level = 2;
    User().SaveAllToLocal();
    Relaunch();
    User().Initialize();
    EXPECT_EQ(User().commonData().level, 2);
}

TEST_F(UserDataTest, AddGoodsGrantsEveryKind) {
    User().Initialize();
    using E = GoodsType;
    User().AddGoods(E::JEWEL, 5);
    User().AddGoods(E::CASH, 6);
    User().AddGoods(E::COIN, 7);
    User().AddGoods(E::INGAME_BOOSTER1, 2);
    User().AddGoods(E::LIFE, 2);
    User().AddGoods(E::LIFE_FINITE, 1800);
    User().AddGoods(E::BOOSTER3_FINITE, 600);
    User().AddGoods(E::NO_ADS, 1);
    EXPECT_EQ(User().commonData().jewel(), 105);
    EXPECT_EQ(User().commonData().cash(), 6);
    EXPECT_EQ(User().commonData().coin(), 1007);
    EXPECT_EQ(User().itemUserData().Find(11)->item_cnt, 5);
    EXPECT_EQ(Brimlet::LifeManager::Instance()->currentLife(), 7) << "counted before the lives are read";
    EXPECT_EQ(Brimlet::UnlimitedLifeSystem::GetRemainSeconds(), 1800);
    EXPECT_EQ(User().itemUserData().Find(23)->item_time, 600);

    // More unlimited time while some is left adds to it.
    Advance(600.0);
    User().AddGoods(E::LIFE_FINITE, 1800);
    EXPECT_EQ(Brimlet::UnlimitedLifeSystem::GetRemainSeconds(), 3000);
}

TEST_F(UserDataTest, TheDailyResetRunsOncePerCalendarDay) {
    User().Initialize();
    EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefsManager::TODAY_DATE), "0303");
    User().statistics().AddWatchRewardAD("shop");
    User().CheckToday();
    EXPECT_EQ(User().statistics().GetWatchADCount("shop"), 1);

    now += 86400;
    User().CheckToday();
    EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefsManager::TODAY_DATE), "0304");
    EXPECT_EQ(User().statistics().GetWatchADCount("shop"), 0);
}

TEST_F(UserDataTest, TheServerClockAdvancesWithGameTime) {
    User().Initialize();
    EXPECT_EQ(User().GetDiffFromStandardByServer(), kStartTime + 1);
    User().SetNowByServer(5000);
    Advance(3.0);
    EXPECT_EQ(User().GetDiffFromStandardByServer(), 5003);
    EXPECT_EQ(User().GetDiffFromStandard(), kStartTime - UserData::kDateTimeStandard);
}

TEST_F(UserDataTest, ServerRecordsReplaceTheLocalOnes) {
    User().Initialize();
    SaveData onlyTasks;
    onlyTasks.TaskData = std::make_shared<Brimlet::TaskData>();
    User().SetDatas(onlyTasks);
    ASSERT_EQ(User().listData().size(), 7u);
    EXPECT_EQ(User().listData().back().get(), onlyTasks.TaskData.get());

    SaveData all;
    all.CommonData = std::make_shared<Brimlet::CommonData>();
    all.CommonData->level = 33;
    User().SetDatas(all);
    EXPECT_EQ(User().commonData().level, 33);
    EXPECT_EQ(User().listData().front().get(), all.CommonData.get());
    // The records the server does not carry are still saved.
    EXPECT_EQ(User().listData().size(), 4u);
}

TEST_F(UserDataTest, SaveDataTravelsAsJsonWithTheServersNames) {
    User().Initialize();
    User().commonData().Sum(Brimlet::E_Goods::CASH, 9);
    User().taskData().AddCurrentTask("Task_1_1");
    platform::Json j;
    SaveData::GetData().WriteJson(j);
    EXPECT_EQ(j["CommonData"]["_coinObscured"], 1000);
    EXPECT_EQ(j["CommonData"]["_cashObscured"], 9);
    EXPECT_FALSE(j["CommonData"].contains("_coin"));
    EXPECT_EQ(j["TaskData"]["currentTasks"][0], "Task_1_1");
    EXPECT_EQ(j["ItemUserData"]["myItemList"][0]["item_idx"], 11);

    SaveData back;
    back.ReadJson(j);
    ASSERT_TRUE(back.CommonData);
    EXPECT_EQ(back.CommonData->cash(), 9);
    EXPECT_EQ(back.TaskData->currentTasks.size(), 1u);
    EXPECT_EQ(back.ItemUserData->myItemList.size(), 5u);
}

TEST_F(UserDataTest, TheAdvertisingIdCallbackRunsWithoutAPlatform) {
    int completed = 0;
    User().AdIdSaveToLocal([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(User().GetAdId(), "");
    PlayerPrefsManager::SetString(PlayerPrefsManager::AD_ID, "abc");
    User().AdIdSaveToLocal([&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(User().GetAdId(), "abc");
}

TEST_F(UserDataTest, TaskRecordsAreChosenById) {
    EXPECT_EQ(&User().GetTaskData("sp_Task_1"), static_cast<Brimlet::ITaskData*>(&User().specialTaskData()));
    EXPECT_EQ(&User().GetTaskData("Task_1"), static_cast<Brimlet::ITaskData*>(&User().taskData()));
}

}  // namespace
