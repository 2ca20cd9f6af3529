// Episode 1 played from its first task to its end through the task list, with the coins of
// each price granted by the test; scripts end at once and the camera does not walk.
#include <gtest/gtest.h>

#include "EpisodeFixture.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "shop/PopupReward.h"
#include "tables/Table_episode_prop.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"

namespace {

using Ids = std::vector<std::string>;
using Names = std::vector<std::string>;

class EpisodePlayTest : public brimtest::EpisodeFixture {};

// Each round shows the list, pays for the front card and lets its task finish. The ids are
// collected on the way, so the order of play is checked as well as the end.
TEST_F(EpisodePlayTest, EpisodeOneFromItsFirstTaskToItsReward) {
    Brimlet::StructureEpisode* episode = OpenEpisode(1);
    EXPECT_FALSE(episode->IsNewEpisode(1)) << "the start of the episode is recorded";
    EXPECT_EQ(episode->spawnTaskIds(), (Ids{"001_01", "001_02", "001_03", "001_06"})) << "removals and changes wait in the house";
    Brimlet::LobbyTasks* tasks = MakeTaskList(1920);
    User().commonData().Set(Brimlet::E_Goods::COIN, 0);
    // Kept as a base, because the jewels the player starts with are not reset as the coins are.
    const int jewels = User().commonData().jewel();
    // The rating is switched on and its level reached, so whether it has been offered depends on
    // what the player finishes.
    Brimlet::GameConfig::option.REVIEW_ON = 1;
    User().commonData().level = Brimlet::GameConfig::option.REVIEW_LEVEL;

    Ids played;
    // Six rounds are enough; the limit of 10 ends the loop if a task never finishes.
    for (int guard = 0; guard < 10 && !User().taskData().IsDoneEpisode(1); ++guard) {
        tasks->Show();
        Advance(1.5);  // the finished card goes away
        const auto& cards = tasks->lobbyTaskScrollList->scrollItemList();
        ASSERT_FALSE(cards.empty());
        Brimlet::LobbyTaskScrollItemNormal* card = cards.front()->normal.Get();
        ASSERT_NE(card->row, nullptr);
        played.push_back(card->row->id);
        // Grants exactly the price, so a balance of 0 afterwards shows that it was taken in full
        // and nothing was added.
        User().commonData().Sum(Brimlet::E_Goods::COIN, card->row->price);
        ASSERT_TRUE(Press(card->buttonCoin));
        Advance(4);
        // The balance after the last task is left to the reward checks below.
        if (!User().taskData().IsDoneEpisode(1)) {
            EXPECT_EQ(User().commonData().coin(), 0) << card->row->id;
        }
    }
    EXPECT_EQ(played, (Ids{"001_01", "001_02", "001_03", "001_04", "001_05", "001_06"}));
    EXPECT_TRUE(User().taskData().IsDoneEpisode(1));
    EXPECT_TRUE(User().taskData().currentTasks.empty());
    EXPECT_FALSE(User().statistics().isShowRatePopup) << "groups 1 and 2 ending offer no rating";

    // Entry i belongs to played[i]: 001_01 leaves its whole object switched off, the other five
    // show option 1.
    const Names shown[] = {{"(hidden)"}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}};
    for (size_t i = 0; i < played.size(); ++i) {
        const Brimlet::StructureTask* task = episode->GetStructureTask(played[i]);
        ASSERT_NE(task, nullptr) << played[i];
        EXPECT_EQ(ActiveOptions(*task), shown[i]) << played[i];
    }
    const Brimlet::DoneUpgradeQuest* quest = User().upgradeQuestData().GetDoneData(1, Brimlet::E_UpgradeQuestType::EPISODE_CLEAR);
    ASSERT_NE(quest, nullptr);
    EXPECT_GE(quest->doneCount, quest->goalCount);

    // The end of the episode grants its reward through the reward popup: 20 jewels and 1,000 coins.
    ASSERT_TRUE(Brimlet::PopupManager::Instance()->IsShow<Brimlet::PopupReward>());
    rt::Handle<Brimlet::PopupReward> popup;
    // The handle arrives through a callback, so two frames pass before it is used.
    Brimlet::PopupManager::Instance()->Get<Brimlet::PopupReward>().Then([&popup](rt::Handle<Brimlet::PopupReward> p) { popup = p; });
    AdvanceFrames(2);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ReceiveByTap(*popup));
    Advance(5);
    EXPECT_EQ(User().commonData().jewel(), jewels + 20);
    // Each price was spent in full, so the coins left are the reward's 1,000 alone.
    EXPECT_EQ(User().commonData().coin(), 1000);
    EXPECT_TRUE(User().statistics().isShowRatePopup) << "the finished episode's reward offers the rating";
    // Other recorded problems are let through; only those that mention a reward fail the test.
    for (const std::string& problem : problems()) EXPECT_EQ(problem.find("reward"), std::string::npos) << problem;

    tasks->Show();
    AdvanceFrames(1);
    EXPECT_EQ(CardIds(*tasks), (Ids{"001_06", "done_episode", "sp_001_01"}))
        << "the last task goes away before the card of the next episode; the special task 001_02 opened waits";
}

}  // namespace
