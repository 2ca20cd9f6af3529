/*
 * Checks the lobby's task list from card layout to payment and completion. SetUp opens episode 1
 * and makes a list 1920 wide; Open shows it and lets one frame pass. Pressing a card's coin button
 * takes the price at once, holds it as consumed coins while the task runs, and confirms it when
 * the task is recorded as done. The next opening of the list plays the finished card's exit. The
 * last two tests cover what is shown once no further episode is to be had.
 */
#include <gtest/gtest.h>

#include "EpisodeFixture.h"
#include "lobby/LobbyTaskScrollItemDone.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "tables/Table_episode_prop.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/CoverManager.h"
#include "userdata/GameConfig.h"

namespace {

using Brimlet::LobbyTaskScrollItem;
using Brimlet::LobbyTaskScrollList;
using Ids = std::vector<std::string>;

class TaskListTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        episode = OpenEpisode(1);
        tasks = MakeTaskList(1920);
        AdvanceFrames(1);
    }
    void Open() {
        tasks->Show();
        AdvanceFrames(1);
    }
    // Valid for indexes within the list, as at() throws beyond them, and meant for ordinary task
    // cards, not the done card.
    Brimlet::LobbyTaskScrollItemNormal* Normal(size_t index) {
        return tasks->lobbyTaskScrollList->scrollItemList().at(index)->normal.Get();
    }
    /// Plays the time until every step of the paid task has run.
    void RunTask() { Advance(4); }
    Brimlet::StructureEpisode* episode = nullptr;
    Brimlet::LobbyTasks* tasks = nullptr;
};

TEST_F(TaskListTest, CardsAreCentredWhenTheyFitAndScrollWhenTheyDoNot) {
    struct Case {
        Ids open;
        float startX;
        float extraWidth;
        std::vector<float> xs;
    };
    // Cards stand 368 apart, with the first centre 169 past the start. Three cards take 3 * 368 -
    // 30 = 1074, so the start is (1920 - 1074) / 2 = 423 and the first centre 592. Six take 2178,
    // which is 258 more than the list's width: the start is then 0 and the content grows by that
    // excess.
    const Case cases[] = {
        {{"001_01", "001_03", "001_05"}, 423, 0, {592, 960, 1328}},
        {{"001_01", "001_02", "001_03", "001_04", "001_05", "001_06"}, 0, 258, {169, 537, 905, 1273, 1641, 2009}},
    };
    rt::RectTransform* content = tasks->lobbyTaskScrollList->scrollRect->content.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open.size());
        // Read anew for each case; the first case adds no width, so the second still measures from
        // the original size.
        const float baseWidth = content->sizeDelta().x;
        User().taskData().currentTasks = c.open;
        Open();
        EXPECT_FLOAT_EQ(tasks->lobbyTaskScrollList->ScrollSetToCenterAndGetStartX(), c.startX);
        EXPECT_FLOAT_EQ(content->sizeDelta().x - baseWidth, c.extraWidth);
        std::vector<float> xs;
        for (const auto& card : tasks->lobbyTaskScrollList->scrollItemList()) xs.push_back(card->transform()->localPosition().x);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(CardIds(*tasks), c.open);
    }
}

// The 300 coins move from the balance to consumedCoin at the press, and that count drops to 0 once
// the task is done. Until then it records what a start after an interrupted run owes back.
TEST_F(TaskListTest, PayingExactlyTheBalanceRunsAndRecordsTheTask) {
    Open();
    ASSERT_EQ(CardIds(*tasks), Ids{"001_01"});
    User().commonData().Set(Brimlet::E_Goods::COIN, 300);  // the price of 001_01
    ASSERT_TRUE(Press(Normal(0)->buttonCoin));
    EXPECT_EQ(User().commonData().coin(), 0);
    EXPECT_EQ(User().commonData().consumedCoin(), 300);
    EXPECT_TRUE(CoverUp()) << "the coin flies under the cover";
    RunTask();
    EXPECT_FALSE(CoverUp());
    EXPECT_NE(User().taskData().GetDoneTask(1, "001_01"), nullptr);
    EXPECT_EQ(User().commonData().consumedCoin(), 0) << "done: the coins are confirmed";
    EXPECT_EQ(User().taskData().currentTasks, Ids{"001_02"}) << "the task opens the next one";
    // Keeps the finished id for the next opening, which shows that card first and plays its exit.
    EXPECT_EQ(User().idForCompleteAni, "001_01");
}

// One coin short of the price of 300. The button still accepts the press; the refusal comes
// afterwards, before any coins, cover or ongoing task are touched.
TEST_F(TaskListTest, AShortfallTakesNothing) {
    Open();
    User().commonData().Set(Brimlet::E_Goods::COIN, 299);
    ASSERT_TRUE(Press(Normal(0)->buttonCoin));
    AdvanceFrames(2);
    EXPECT_EQ(User().commonData().coin(), 299);
    EXPECT_EQ(User().commonData().consumedCoin(), 0);
    EXPECT_FALSE(CoverUp());
    EXPECT_FALSE(User().currentOngoingTask.IsExist());
}

TEST_F(TaskListTest, TheCompletedTaskStandsFirstAndGoesAway) {
    Open();
    // No balance is set here, so the fixture's starting coins have to cover the price.
    ASSERT_TRUE(Press(Normal(0)->buttonCoin));
    RunTask();
    Open();
    EXPECT_EQ(CardIds(*tasks), (Ids{"001_01", "001_02"}));
    EXPECT_TRUE(CoverUp()) << "the finished card goes under the cover";
    EXPECT_TRUE(User().idForCompleteAni.empty());
    EXPECT_FALSE(User().currentOngoingTask.IsExist()) << "opening the list clears the ongoing task";
    // The cover must last through the delay and the exit animation; the extra 0.1 s steps past
    // their end.
    Advance(LobbyTaskScrollItem::kDisappearDelay + LobbyTaskScrollItem::kDisappearSeconds + 0.1);
    EXPECT_FALSE(CoverUp());
    EXPECT_EQ(CardIds(*tasks), Ids{"001_02"});
    // Leaves time for the remaining card to slide into the centred place of a one-card list.
    Advance(0.5);
    EXPECT_FLOAT_EQ(tasks->lobbyTaskScrollList->scrollItemList().at(0)->transform()->localPosition().x,
                    LobbyTaskScrollItem::PositionOf(tasks->lobbyTaskScrollList->ScrollSetToCenterAndGetStartX(), 0).x);
}

TEST_F(TaskListTest, AtTheLastEpisodeTheDoneCardTellsOfTheComingEpisodeAndTakesNoCoins) {
    // Marking every row of the episode done and taking it off the current tasks leaves no open
    // task, which is what brings up the done card.
    for (const Brimlet::Table_episode_propRow* row : Brimlet::TableManager::Instance()->Getepisode_prop()->GetEpisodeRowList(1)) {
        User().taskData().SetDoneTask(1, Brimlet::DoneTask(row->id, 1));
        User().taskData().RemoveCurrentTask(row->id);
    }
    // With the limit and the highest episode both at 1, the episode counts as the last one.
    Brimlet::GameConfig::option.MAX_STAGE = 1;
    User().commonData().highestEpisode = 1;
    const int coins = User().commonData().coin();
    Open();
    Brimlet::LobbyTaskScrollItemDone* done = nullptr;
    for (const auto& card : tasks->lobbyTaskScrollList->scrollItemList())
        if (card && card->id() == "done_episode") done = card->done.Get();
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->goComingSoon->activeSelf());
    ASSERT_TRUE(Press(done->buttonGo));
    AdvanceFrames(5);
    EXPECT_TRUE(Brimlet::PopupManager::Instance()->IsShow<Brimlet::PopupCommon>()) << "the coming-soon message";
    EXPECT_EQ(User().commonData().coin(), coins);
}

TEST_F(TaskListTest, TheLastEpisodeIsTheServersWithinTheEpisodesThatExist) {
    struct Case {
        int maxStage;
        int highest;
        bool last;
    };
    // The tables hold four episodes (the fourth is downloaded).
    const Case cases[] = {{0, 4, true}, {0, 3, false}, {9, 4, true}, {9, 3, false}, {2, 2, true}, {2, 1, false}};
    // The last episode is the smaller of MAX_STAGE and the four that exist, and 0 sets no limit.
    // So 9 still means 4, while 2 makes episode 2 the last.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MAX_STAGE " << c.maxStage << " highest " << c.highest);
        Brimlet::GameConfig::option.MAX_STAGE = c.maxStage;
        User().commonData().highestEpisode = c.highest;
        EXPECT_EQ(Brimlet::LobbyTaskScrollItemDone::IsLastEpisode(), c.last);
    }
}

}  // namespace
