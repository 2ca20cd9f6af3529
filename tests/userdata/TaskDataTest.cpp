#include "userdata/TaskData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "UserDataFixture.h"
#include "platform/Analytics.h"
#include "services/AnalyticsSdkManager.h"
#include "services/AppEventManager.h"
#include "tables/TableManager.h"
#include "userdata/SaveData.h"
#include "userdata/SpecialTaskData.h"

namespace {

using Brimlet::DoneTask;
using Brimlet::SpecialTaskData;
using Brimlet::TaskData;
using Brimlet::UserData;
using Ids = std::vector<std::string>;

class TaskDataTest : public brimtest::UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        // id,item_name,group,order,before_id,slot_type,slotIcon,price,price_jewel,vestora_way,3 script lists
        WriteTable("episode_prop",
                   "001_01,n,1,1,0,1,1,100,5,0,,,\n"
                   "001_02,n,1,2,001_01,1,1,900,5,0,,,\n"
                   "001_03,n,1,3,0,1,1,2000,5,0,,,\n"
                   "001_04,n,2,1,0,1,1,100,5,0,,,\n"
                   "001_05,n,3,1,0,1,1,100,5,0,,,\n"
                   "002_01,n,1,1,0,1,1,100,5,0,,,\n");
        // id,item_name,special_level,before_id,slot_type,slotIcon,2 script lists
        WriteTable("episode_special_prop",
                   "sp_001_01,n,4,0,1,1,,\n"
                   "sp_001_02,n,5,sp_001_01,1,1,,\n"
                   "sp_002_01,n,5,0,1,1,,\n");
        Brimlet::TableManager::Instance()->LoadAllData({});
        UserData::Instance().Initialize();
        loadProblems = problems().size();  // the tables this test leaves out
    }
    /// Problems logged after the set-up.
    std::vector<std::string> NewProblems() const { return {problems().begin() + static_cast<long>(loadProblems), problems().end()}; }
    void WriteTable(const std::string& name, const std::string& rows) {
        const std::filesystem::path file = dataDir() / "content" / "tables" / (name + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "id\nheader\n" << rows;
    }
    TaskData& Tasks() { return UserData::Instance().taskData(); }
    /// The episode code's steps for a finished task; the tasks it opened.
    Ids Complete(const std::string& id) {
        Tasks().RemoveCurrentTask(id);
        Tasks().SetDoneTask(1, DoneTask(id, 0));
        const Ids* opened = Tasks().AddNewTask(1, id);
        return opened ? *opened : Ids{"(none)"};
    }
    size_t loadProblems = 0;
};

// Installed for its lifetime; keeps each event as "NAME CATEGORY=value".
class RecordingAnalytics : public platform::Analytics {
public:
    RecordingAnalytics() {
        Brimlet::AnalyticsSdkManager::analytics = this;
        Brimlet::AnalyticsSdkManager::Initialize({});
    }
    ~RecordingAnalytics() override {
        Brimlet::AnalyticsSdkManager::analytics = nullptr;
        Brimlet::AnalyticsSdkManager::Reset();
    }
    void Initialize(std::function<void(bool)> onComplete) override { onComplete(true); }
    void SetUserId(std::string) override {}
    void LogEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        std::string line(name);
        for (const auto& [key, value] : params)
            if (key == "CATEGORY") line += " CATEGORY=" + value;
        events.push_back(std::move(line));
    }
    std::vector<std::string> events;
};

TEST_F(TaskDataTest, GroupsOpenOneAfterAnotherAndReportTheFirstLaunchFunnel) {
    RecordingAnalytics analytics;
    const std::vector<std::string>& logged = analytics.events;
    Brimlet::AppEventManager::ListenToTasks();  // as the start-up does
    Tasks().SetNewEpisode(1);
    EXPECT_EQ(Tasks().currentTasks, (Ids{"001_01", "001_03"}));
    EXPECT_FALSE(Tasks().IsDoneCurrentGroup(1));

    EXPECT_EQ(Complete("001_01"), (Ids{"001_02"}));
    EXPECT_EQ(Complete("001_03"), Ids{});
    // Asked before the completing task is recorded: two of three done closes the group.
    EXPECT_TRUE(Tasks().IsDoneCurrentGroup(1));
    EXPECT_EQ(Complete("001_02"), (Ids{"001_04"}));
    EXPECT_EQ(Tasks().currentGroup, 2);
    EXPECT_EQ(Complete("001_04"), (Ids{"001_05"}));
    EXPECT_FALSE(Tasks().IsDoneEpisode(1));
    EXPECT_EQ(Complete("001_05"), Ids{}) << "no fourth group";
    EXPECT_EQ(Tasks().currentGroup, 3);
    EXPECT_TRUE(Tasks().IsDoneEpisode(1));
    EXPECT_EQ(Tasks().AddNewTask(2, "002_01"), nullptr) << "not the episode shown";

    const auto count = [&](const std::string& text) { return std::count(logged.begin(), logged.end(), text); };
    EXPECT_EQ(count("INITIAL_LAUNCH_FUNNEL_1 CATEGORY=10. Group 1 Ended"), 1);
    EXPECT_EQ(count("INITIAL_LAUNCH_FUNNEL_OBJ_1 CATEGORY=11. Group 2 Ended"), 1);
    EXPECT_EQ(count("INITIAL_LAUNCH_FUNNEL_1 CATEGORY=12. Group 3 Ended"), 0);
}

TEST_F(TaskDataTest, DoneTasksJewelPropsAndCoins) {
    Tasks().SetNewEpisode(1);
    EXPECT_EQ(Tasks().GetDoneTask(1, "001_01"), nullptr);
    Tasks().SetDoneTask(1, DoneTask("001_01", 2));
    Tasks().SetDoneTask(1, DoneTask("001_01", 1));
    Tasks().SetDoneTask(1, DoneTask("", 1));
    ASSERT_NE(Tasks().GetDoneTask(1, "001_01"), nullptr);
    EXPECT_EQ(Tasks().GetDoneTask(1, "001_01")->selectNumber, 1);
    EXPECT_EQ(Tasks().GetDoneTaskDic(1).size(), 1u);

    // A task done in an episode never opened is still kept, with an error.
    Tasks().SetDoneTask(4, DoneTask("004_01", 0));
    EXPECT_NE(Tasks().GetDoneTask(4, "004_01"), nullptr);
    EXPECT_EQ(NewProblems().size(), 1u);

    Tasks().SavePurchasedJewelProp(1, "001_02");
    Tasks().SavePurchasedJewelProp(1, "001_02");
    EXPECT_EQ(Tasks().GetPurchasedJewelProp(1), 2);
    EXPECT_TRUE(Tasks().IsPurchasedJewelProp(1, "001_02"));
    EXPECT_EQ(Tasks().GetPurchasedJewelProp(2), 0);

    EXPECT_TRUE(Tasks().IsNeedNewEpisode(1));
    Tasks().RecordStartEpisode(1);
    EXPECT_FALSE(Tasks().IsNeedNewEpisode(1));

    // 1000 coins: 001_03 costs 2000, 001_01 100.
    Tasks().currentTasks = {"001_03"};
    EXPECT_FALSE(Tasks().IsCanProgressTask());
    Tasks().currentTasks = {"gone_07", "001_01"};
    EXPECT_TRUE(Tasks().IsCanProgressTask());
}

TEST_F(TaskDataTest, AnIdTheTablesNoLongerKnowIsSkippedInLookUpsAndKeptInTheRecord) {
    Tasks().SetNewEpisode(1);
    Tasks().SetDoneTask(1, DoneTask("001_01", 0));
    Tasks().SetDoneTask(1, DoneTask("old_99", 0));
    Tasks().currentTasks = {"old_42"};
    EXPECT_FALSE(Tasks().IsDoneCurrentGroup(1)) << "three rows, one known done";
    EXPECT_FALSE(Tasks().IsCanProgressTask());
    ASSERT_GE(NewProblems().size(), 2u);
    EXPECT_NE(NewProblems().front().find("old_99"), std::string::npos);

    UserData::Instance().SaveAllToLocal();
    Relaunch();
    UserData::Instance().Initialize();
    EXPECT_NE(Tasks().GetDoneTask(1, "old_99"), nullptr);
    EXPECT_EQ(Tasks().currentTasks, Ids{"old_42"});
}

TEST_F(TaskDataTest, SpecialTasksFollowTheirLevels) {
    SpecialTaskData& special = UserData::Instance().specialTaskData();
    EXPECT_EQ(SpecialTaskData::GetEpisodeByTaskId(""), 1);
    EXPECT_EQ(SpecialTaskData::GetEpisodeByTaskId("sp_003_01"), 3);
    EXPECT_EQ(SpecialTaskData::GetTaskIdOfSpecialLevel(5), "sp_001_02");
    EXPECT_EQ(SpecialTaskData::GetTaskIdOfSpecialLevel(9), "");

    special.SetNewEpisode(1);
    EXPECT_EQ(*special.AddNewTask(1, "0"), Ids{"sp_001_01"});
    special.AddCurrentTask("sp_002_01");
    EXPECT_EQ(special.GetEpisodeCurrentTaskCount(1), 1);
    EXPECT_TRUE(special.IsCanProgressTask());
    int level = -1;
    EXPECT_TRUE(special.TryGetFirstSpecialLevel(level));
    EXPECT_EQ(level, 4);

    special.AddClearedSpecialLevel(1, 4);
    special.AddClearedSpecialLevel(1, 4);
    EXPECT_TRUE(special.IsClearedSpecialLevel(1, 4));
    EXPECT_FALSE(special.IsAvailableSpecialLevel());
    EXPECT_FALSE(special.TryGetFirstSpecialLevel(level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(*special.AddNewTask(1, "sp_001_01"), Ids{"sp_001_02"});
    EXPECT_EQ(special.AddNewTask(2, "0"), nullptr);
}

TEST_F(TaskDataTest, TheTaskRecordsTravelAsJsonAndBackAndSurviveARestart) {
    Tasks().SetNewEpisode(1);
    Tasks().RecordStartEpisode(1);
    Tasks().SetDoneTask(1, DoneTask("001_01", 2));
    Tasks().SavePurchasedJewelProp(1, "001_01");
    SpecialTaskData& special = UserData::Instance().specialTaskData();
    special.SetNewEpisode(1);
    special.SetDoneTask(1, DoneTask("sp_001_01", -1));
    special.AddClearedSpecialLevel(1, 4);

    platform::Json j;
    Brimlet::SaveData::GetData().WriteJson(j);
    const platform::Json& task = j["TaskData"];
    Ids keys;
    for (const auto& [key, value] : task.items()) keys.push_back(key);
    EXPECT_EQ(keys, (Ids{"currentTasks", "done_task_list", "currentGroup", "start_episode_dic", "purchase_jewel_prop_list"}));
    EXPECT_EQ(platform::DumpJson(task["done_task_list"]),
              R"([{"episode":1,"tasks":[{"key":"001_01","doneTask":{"id":"001_01","selectNumber":2}}]}])");
    EXPECT_EQ(platform::DumpJson(task["start_episode_dic"]), R"([{"episode":1,"started":true}])");
    EXPECT_EQ(platform::DumpJson(task["purchase_jewel_prop_list"]), R"([{"episode":1,"list":["001_01"]}])");
    EXPECT_EQ(platform::DumpJson(j["SpecialTaskData"]["special_level_dic"]), R"([{"episode":1,"list":[4]}])");

    Brimlet::SaveData back;
    back.ReadJson(j);
    platform::Json again;
    back.WriteJson(again);
    EXPECT_EQ(platform::DumpJson(again), platform::DumpJson(j));

    UserData::Instance().SaveAllToLocal();
    Relaunch();
    UserData::Instance().Initialize();
    platform::Json reopened;
    Brimlet::SaveData::GetData().WriteJson(reopened);
    EXPECT_EQ(platform::DumpJson(reopened["TaskData"]), platform::DumpJson(j["TaskData"]));
    EXPECT_EQ(platform::DumpJson(reopened["SpecialTaskData"]), platform::DumpJson(j["SpecialTaskData"]));
}

TEST_F(TaskDataTest, ARepeatedKeyInAReceivedCopyKeepsTheFirst) {
    platform::Json j;
    ASSERT_TRUE(platform::ParseJson(
        R"({"currentTasks":["a","a"],"done_task_list":[
            {"episode":1,"tasks":[{"key":"x","doneTask":{"id":"x","selectNumber":1}},{"key":"x","doneTask":{"id":"x","selectNumber":2}}]},
            {"episode":1,"tasks":[]}],"currentGroup":2})",
        j, "test"));
    TaskData read;
    read.ReadJson(j);
    EXPECT_EQ(read.currentTasks, Ids{"a"});
    ASSERT_EQ(read.doneTaskList.size(), 1u);
    EXPECT_EQ(read.GetDoneTask(1, "x")->selectNumber, 1);
    EXPECT_EQ(read.currentGroup, 2);
    EXPECT_EQ(NewProblems().size(), 2u);
}

}  // namespace
