/*
 * Checks the steps a task goes through when it is run or shown as already done, on tasks of an
 * opened episode 1. Execute starts a run with a state and a completion callback; a progressive or
 * change run takes the camera there and back, while INSTALLED shows the result at once. The tests
 * compare the options left visible, the option number recorded in the user's ongoing task, and how
 * often the callback came. A last test covers the pure functions that turn task ids into names.
 */
#include "episode/StructureTask.h"

#include <gtest/gtest.h>

#include "EpisodeFixture.h"

namespace {

using Brimlet::DoneTask;
using Brimlet::StructureTask;
using State = Brimlet::StructureTask::E_State;
using Names = std::vector<std::string>;

// A walk there, the install's wait and a walk back.
constexpr double kRunSeconds = 0.7 + StructureTask::kNextSequenceDelay + 0.7 + 0.2;

class StructureTaskTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        episode = OpenEpisode(1);
    }
    /// Spawns a task of episode 1 that set-up does not spawn (an addition).
    StructureTask* Spawn(const std::string& id) {
        (void)episode->InstallTask(id, "Task_" + id, State::WAIT, nullptr);
        // The task is looked up only after two frames have let the spawn go through.
        AdvanceFrames(2);
        return episode->GetStructureTask(id);
    }
    Brimlet::StructureEpisode* episode = nullptr;
};

TEST_F(StructureTaskTest, EveryRunCompletesOnceAfterItsLastStep) {
    struct Case {
        const char* id;
        State state;
        Names shownAfter;
        int recorded;  // the option the run records
    };
    // 001_01 removes its junk, 001_02 changes it, 001_04 adds; each has one option.
    const Case cases[] = {
        {"001_01", State::PROGRESSIVE, {"(hidden)"}, -1},
        {"001_02", State::PROGRESSIVE, {"1"}, 1},
        {"001_04", State::PROGRESSIVE, {"1"}, 1},
        {"001_02", State::CHANGE, {"1"}, 1},
    };
    // The cases share one episode, so the order matters: the final case runs 001_02 again on the
    // object its progressive run has already changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " state " + std::to_string(static_cast<int>(c.state)));
        StructureTask* task = episode->GetStructureTask(c.id);
        if (!task) task = Spawn(c.id);
        ASSERT_NE(task, nullptr);
        // Starting from -1 makes the recording visible: the change and the addition must overwrite
        // it with 1, while the removal leaves it at -1.
        User().currentOngoingTask.Set(c.id, -1);
        int completions = 0;
        task->Execute(c.id, c.state, [&completions] { ++completions; });
        EXPECT_EQ(completions, 0) << "the camera walks and the install waits before the run goes on";
        Advance(kRunSeconds);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(ActiveOptions(*task), c.shownAfter);
        EXPECT_EQ(User().currentOngoingTask.selectNumber, c.recorded) << "a one-option task records option 1";
        // Extra time after the end would reveal a step that fires the callback a second time.
        Advance(3);
        EXPECT_EQ(completions, 1);
    }
}

// A hand-on returned by NextStep belongs to the run that was current when it was taken. After a
// second Execute it does nothing, even when called twice, and the replaced run's callback never
// comes.
TEST_F(StructureTaskTest, AStaleHandOnCannotSkipAStepOfTheNextRun) {
    StructureTask* task = episode->GetStructureTask("001_02");
    ASSERT_NE(task, nullptr);
    int first = 0, second = 0;
    task->Execute("001_02", State::PROGRESSIVE, [&first] { ++first; });
    const auto stale = task->NextStep();  // as a late script or tween of the first run would hold it
    task->Execute("001_02", State::CHANGE, [&second] { ++second; });
    stale();
    stale();
    EXPECT_EQ(second, 0) << "the camera walk of the new run still stands";
    Advance(kRunSeconds);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(StructureTaskTest, AnInstalledTaskShowsItsDoneOption) {
    struct Case {
        const char* id;
        int selectNumber;  // -2: not done
        Names shown;
    };
    const Case cases[] = {
        {"001_02", 0, {"1"}},          // a change shows at least option 1
        {"001_02", -1, {"1"}},
        {"001_02", -2, {"-1"}},        // not done: the before-state, as WAIT
        {"001_01", 1, {"(hidden)"}},   // a removal is gone
        {"001_04", 1, {"1"}},          // an addition shows its option
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " option " + std::to_string(c.selectNumber));
        StructureTask* task = episode->GetStructureTask(c.id);
        if (!task) task = Spawn(c.id);
        ASSERT_NE(task, nullptr);
        // The removal case leaves its object hidden, so each case begins with an active one.
        task->gameObject()->SetActive(true);
        Brimlet::DoneTaskDic& done = User().taskData().GetDoneTaskDic(1);
        // Clearing the records keeps an earlier case's selection from standing in for this one,
        // above all in the -2 case, which must find none.
        done.clear();
        if (c.selectNumber != -2) User().taskData().SetDoneTask(1, DoneTask(c.id, c.selectNumber));
        // No time is advanced before the check: INSTALLED sets the options within the call itself,
        // and it accepts a null callback.
        task->Execute(c.id, State::INSTALLED, nullptr);
        EXPECT_EQ(ActiveOptions(*task), c.shown);
    }
}

// The slot is the part after the last underscore. For a special task the "sp" prefix moves into
// the head, so the template of "sp_001_02" is "sp_Task_001_02", with the prefix once. Icon names
// pad the episode to three digits and the special task's number to two.
TEST_F(StructureTaskTest, IdsNameTheirSlotHeadAndTemplate) {
    EXPECT_EQ(StructureTask::GetSlotString("001_05"), "05");
    EXPECT_EQ(StructureTask::GetSlotString("sp_001_02"), "02");
    EXPECT_EQ(StructureTask::GetTaskHeadString("sp_001_02"), "sp_Task");
    EXPECT_EQ(StructureTask::GetTaskHeadString("001_02"), "Task");
    EXPECT_EQ(Brimlet::StructureEpisode::GetTaskTemplateName(true, "sp_001_02", "sp_Task"), "sp_Task_001_02");
    EXPECT_EQ(Brimlet::StructureEpisode::GetTaskTemplateName(false, "001_02", "Task"), "Task_001_02");
    EXPECT_EQ(Brimlet::StructureEpisode::GetSpecialTaskIconSpriteName(1, 2), "task_001_sp_02");
    EXPECT_EQ(Brimlet::StructureEpisode::GetTaskIconSpriteName("001_02", 3), "task_001_02_3");
}

}  // namespace
