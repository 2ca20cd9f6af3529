/*
 * Checks that a task's special flag is worked out from its id on construction and on Set but
 * survives Clear, and that an upgrade quest keeps counting beyond its goal.
 */
#include "userdata/DoneTask.h"

#include <gtest/gtest.h>

#include "userdata/UpgradeQuestData.h"

namespace {

using Brimlet::DoneTask;

TEST(DoneTaskTest, TheSpecialFlagFollowsTheLastIdSet) {
    DoneTask task("sp_001_01", 2);
    EXPECT_TRUE(task.isSpecialTask());
    task.Clear();
    EXPECT_TRUE(task.isSpecialTask()) << "clearing keeps the flag";
    EXPECT_FALSE(task.IsExist());
    EXPECT_EQ(task.selectNumber, -1);
    task.Set("001_02", 1);
    EXPECT_FALSE(task.isSpecialTask());
    const DoneTask copy = task.Clone();
    EXPECT_EQ(copy.id, "001_02");
    EXPECT_EQ(copy.selectNumber, 1);
}

TEST(DoneTaskTest, AnUpgradeQuestCountsPastItsGoal) {
    // The goal is 2 and the count starts at 0, so the quest is done from the second call on and
    // the third still counts.
    Brimlet::DoneUpgradeQuest quest{2, 0, false};
    quest.AddDoneCount();
    EXPECT_FALSE(quest.IsDone());
    quest.AddDoneCount();
    quest.AddDoneCount();
    EXPECT_EQ(quest.doneCount, 3);
    EXPECT_TRUE(quest.IsDone());
    Brimlet::DoneUpgradeQuest other{5, 1, false};
    // Completing by force lifts the count from 1 to the goal of 5.
    other.SetComplete();
    EXPECT_TRUE(other.IsDone());
    EXPECT_EQ(other.doneCount, 5);
}

}  // namespace
