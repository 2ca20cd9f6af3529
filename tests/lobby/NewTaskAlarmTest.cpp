// The announcement of the tasks a first completion opens.
#include "lobby/NewTaskAlarm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lobby/LobbyFixture.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Text.h"
#include "tables/TableManager.h"
#include "tables/Table_episode_prop.h"
#include "tables/Table_episode_special_prop.h"
#include "tables/Table_stringtable.h"

namespace {

using namespace Brimlet;

class NewTaskAlarmTest : public brimtest::LobbyFixture {
protected:
    NewTaskAlarm& alarm() { return *lobby().newTaskAlarm; }
    // The ongoing task `id` of episode 1 done; with `lastOfGroup`, no normal task is left open.
    void Complete(const std::string& id, bool lastOfGroup = true) {
        UserData& user = UserData::Instance();
        user.episode = 1;
        if (lastOfGroup) user.taskData().ClearCurrentTask();
        user.currentOngoingTask.Set(id, 0);
        alarm().CheckNewTask();
    }
    bool CardShown() { return alarm().aniAlarm->gameObject()->activeSelf(); }
    static std::string NameOf(const std::string& id) {
        const TableManager& tables = *TableManager::Instance();
        if (const auto* row = tables.Getepisode_special_propRow(id)) return row->item_name_ref->GetLocalString();
        return tables.Getepisode_propRow(id)->item_name_ref->GetLocalString();
    }
};

TEST_F(NewTaskAlarmTest, TheLastTaskOfAGroupOpensTheNextGroupAndItsSpecialTaskOneCardEach) {
    ASSERT_NE(lobby().newTaskAlarm, nullptr);
    Complete("001_02");
    EXPECT_TRUE(alarm().existNewTask());
    const std::vector<std::string>& open = UserData::Instance().taskData().currentTasks;
    EXPECT_NE(std::find(open.begin(), open.end(), "001_03"), open.end()) << "opened in the records as the check runs";
    ASSERT_TRUE(CardShown());
    ASSERT_TRUE(alarm().normal->IsShowSelf());
    EXPECT_EQ(alarm().normal->textName->text(), NameOf("001_03"));

    Advance(NewTaskAlarm::kCardSeconds + 0.05);
    ASSERT_TRUE(alarm().special->IsShowSelf()) << "the special task comes after the normal ones";
    EXPECT_FALSE(alarm().normal->IsShowSelf());
    EXPECT_EQ(alarm().special->textName->text(), NameOf("sp_001_01"));
    Advance(NewTaskAlarm::kCardSeconds + 0.05);
    EXPECT_FALSE(CardShown()) << "the last card slides away";
    EXPECT_TRUE(alarm().IsShowSelf()) << "the announcement waits for the next clear";
    alarm().ClearTask();
    EXPECT_FALSE(alarm().IsShowSelf());
}

TEST_F(NewTaskAlarmTest, ATaskThatOpensNothingShowsNothingAndAClearStopsTheCards) {
    Complete("001_99", false);  // the group's first task is still open
    EXPECT_FALSE(alarm().existNewTask());
    EXPECT_FALSE(alarm().IsShowSelf());

    Complete("001_02");
    ASSERT_TRUE(CardShown());
    alarm().ClearTask();
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(alarm().IsShowSelf());
}

}  // namespace
