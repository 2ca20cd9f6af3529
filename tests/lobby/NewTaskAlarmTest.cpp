// The announcement of the tasks a first completion opens.
#include "lobby/NewTaskAlarm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/EpisodeResources.h"
#include "characters/CharacterManager.h"
#include "episode/TaskDefaultInfo.h"
#include "lobby/LobbyFixture.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Image.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Text.h"
#include "tables/TableManager.h"
#include "tables/Table_episode_prop.h"
#include "tables/Table_episode_special_prop.h"
#include "tables/Table_stringtable.h"

namespace {

using namespace Brimlet;

// Fixture for the lobby's alarm. The tests prepare the user records by hand and call the check
// directly, so no level has to be played to finish a task. They then read the alarm's state, its
// normal and special cards and the records themselves.
class NewTaskAlarmTest : public brimtest::LobbyFixture {
protected:
    NewTaskAlarm& alarm() { return *lobby().newTaskAlarm; }
    // The ongoing task `id` of episode 1 done; with `lastOfGroup`, no normal task is left open.
    void Complete(const std::string& id, bool lastOfGroup = true) {
        // The records have to be complete before CheckNewTask() runs, because the check decides
        // from them whether the finished task opens anything.
        UserData& user = UserData::Instance();
        user.episode = 1;
        // With no current task left, the check sees the group as finished and opens the next one.
        // Without this step the group still has open work, and nothing is announced.
        if (lastOfGroup) user.taskData().ClearCurrentTask();
        user.currentOngoingTask.Set(id, 0);
        alarm().CheckNewTask();
    }
    // Asks the animated card object, not IsShowSelf(), because the two can differ: after the last
    // card this is false while the alarm itself still counts as shown.
    bool CardShown() { return alarm().aniAlarm->gameObject()->activeSelf(); }
    static std::string NameOf(const std::string& id) {
        const TableManager& tables = *TableManager::Instance();
        // The special table is tried first, so "sp_001_01" gets its name here and "001_03" falls
        // through to the normal table. The id must have a row in one of the two, as the second
        // lookup is used unchecked.
        if (const auto* row = tables.Getepisode_special_propRow(id)) return row->item_name_ref->GetLocalString();
        return tables.Getepisode_propRow(id)->item_name_ref->GetLocalString();
    }
};

TEST_F(NewTaskAlarmTest, TheLastTaskOfAGroupOpensTheNextGroupAndItsSpecialTaskOneCardEach) {
    ASSERT_NE(lobby().newTaskAlarm, nullptr);
    // Slot icons that tell each other apart: default icons by slot from 0, small ones from 1.
    EpisodeResources* art = EpisodeResources::Instance();
    const auto named = [](std::string name) {
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->name = std::move(name);
        return sprite;
    };
    // Nine icons go into each list. Index 3 of the default list is "default3", while index 6 of
    // the small list is "mini7", so slot 7 is expected to show "default7" and "mini7". This holds
    // only if both lists were empty before the loop.
    for (int slot = 0; slot <= 8; ++slot) {
        art->arrTaskDefaultIcon.push_back(named("default" + std::to_string(slot)));
        art->arrTaskMiniIcon.push_back(named("mini" + std::to_string(slot + 1)));
    }
    Complete("001_02");
    EXPECT_TRUE(alarm().existNewTask());
    // A reference to the live list, so the search below reads what the check itself wrote there.
    const std::vector<std::string>& open = UserData::Instance().taskData().currentTasks;
    EXPECT_NE(std::find(open.begin(), open.end(), "001_03"), open.end()) << "opened in the records as the check runs";
    ASSERT_TRUE(CardShown());
    ASSERT_TRUE(alarm().normal->IsShowSelf());
    EXPECT_EQ(alarm().normal->defaultInfo->textName->text(), NameOf("001_03"));
    EXPECT_EQ(alarm().normal->defaultInfo->imageIcon->sprite->name, "default3") << "its slot icon";
    EXPECT_FALSE(alarm().normal->removeIcon->goRemoveIcon->activeSelf()) << "a change, not a removal";

    // The extra 0.05 seconds carries the clock past the end of the first card, so the swap to the
    // special card has taken place when the checks run.
    Advance(NewTaskAlarm::kCardSeconds + 0.05);
    ASSERT_TRUE(alarm().special->IsShowSelf()) << "the special task comes after the normal ones";
    EXPECT_FALSE(alarm().normal->IsShowSelf());
    EXPECT_EQ(alarm().special->defaultInfo->textName->text(), NameOf("sp_001_01"));
    EXPECT_EQ(alarm().special->defaultInfo->imageIcon->sprite->name, "default7");
    EXPECT_EQ(alarm().special->imageIcon->sprite->name, "mini7") << "its small icon";
    // A second card time ends the special card. Only two tasks were opened, so no third card
    // follows.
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
    // No time is advanced between the card appearing and the clear, so the card must go at once,
    // not at the end of its time.
    alarm().ClearTask();
    EXPECT_FALSE(CardShown());

    // Opening the task list stops the announcement too.
    Complete("001_02");
    ASSERT_TRUE(CardShown());
    lobby().SetUIView(Lobby::E_View::TASK_UI);
    // The view change is given one frame to reach the alarm before it is checked.
    AdvanceFrames(1);
    EXPECT_FALSE(alarm().IsShowSelf()) << "the list opened over it";
    EXPECT_FALSE(alarm().IsShowSelf());
}

TEST_F(NewTaskAlarmTest, AClothesTaskAndTheChangeOfADoneTaskStopTheCards) {
    ASSERT_TRUE(Loads(1));
    // The change case below needs 001_02 as a done task. The record is written between two loads
    // so that the second load of the episode already finds it.
    UserData::Instance().taskData().SetDoneTask(1, DoneTask("001_02", 1));
    ASSERT_TRUE(Loads(1));
    ASSERT_TRUE(CharacterManager::HasInstance());
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    // Each case holds its action as a function, so it can be started later, once a card is
    // showing. The second captures the fixture because it goes through the lobby's current
    // episode.
    const Case cases[] = {
        {"a clothes task", [] { CharacterManager::Instance()->ExecuteTask("002_07", -1, StructureTask::E_State::PROGRESSIVE); }},
        {"a change", [this] { EXPECT_TRUE(lobby().currentEpisode()->ChangeTask("001_02")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Announced anew in each round, because the case before has stopped the alarm and there
        // would be no card left to stop.
        Complete("001_02");
        ASSERT_TRUE(CardShown());
        c.start();
        EXPECT_FALSE(alarm().IsShowSelf());
        // Leaves no ongoing task behind, so the next case starts from the same records.
        UserData::Instance().currentOngoingTask.Clear();
    }
}

}  // namespace
