/*
 * Checks the lobby tablet popup in three ways: the star rating on its upgrade page, the buttons
 * and progress bar of a single quest cell, and which pages show as tabs are pressed and the popup
 * is reopened. SetUp writes small quest and text tables, picks the language, loads the tables and
 * registers the popup's template, in that order. The tests then put done counts straight into the
 * user's quest records and have the page or the cell refresh itself. So the expected texts and
 * widths follow from the table rows and those counts.
 */
#include "episode/PopupLobbyTablet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "episode/TabletContent.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/ShopFixture.h"
#include "userdata/UpgradeQuestData.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

class PopupLobbyTabletTest : public brimtest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Episode 1 has three quests; episode 2 has none.
        // One task, not done: the episode is unfinished.
        WriteTable("episode_prop", "001_01,320101,1,1,0,1,1,300,10,0,,,\n");
        // Quest type n has goal n here: type 1 needs one, type 2 two and type 3 three. The
        // expected values of both case tables below rest on these goals.
        WriteTable("upgrade_quest", "Q1,1,340001,1,1\nQ2,1,340002,2,2\nQ3,1,340003,3,3\n");
        WriteTable("stringtable", "340001,k,Clear,d,f,s,p,i,j,r\n340002,k,Change,d,f,s,p,i,j,r\n340003,k,Buy,d,f,s,p,i,j,r\n");
        LocalizationManager::NewInstance();
        LocalizationManager::Instance().SetCurrentLanuage(LocalizationManager::ENGLISH);
        TableManager::Instance()->LoadAllData(nullptr);
        RegisterPopupLobbyTabletTemplate(engine().assets());
        UserData::Instance().episode = 1;
    }
    // Returns the stored record by reference, so a test's write reaches the data that the page and
    // the cell read. The record must exist, since the pointer is dereferenced directly.
    DoneUpgradeQuest& Quest(int episode, E_UpgradeQuestType type) {
        return *UserData::Instance().upgradeQuestData().GetDoneData(episode, type);
    }
    // Tab 1 is the upgrade tab; its page component sits on the content object, not on the tab
    // itself.
    TabletContentUpgrade* Page(const rt::Handle<PopupLobbyTablet>& tablet) {
        return tablet->arrLobbyTabletTab[1]->content->gameObject()->GetComponent<TabletContentUpgrade>();
    }
};

TEST_F(PopupLobbyTabletTest, TheRatingIsTheShareOfQuestsDoneAlsoWhileLocked) {
    struct Case {
        const char* name;
        int episode;
        std::vector<int> done;  ///< done counts of the three quests
        const char* text;
        float share;
    };
    // The rating is five times the share of finished quests, to one decimal. With counts 1, 2, 0
    // against goals 1, 2, 3, two of three quests are finished: 5 * 2/3 = 3.33, shown as "3.3".
    // Counts beyond the goals add nothing, and an episode without quests gives 0 instead of
    // dividing by zero.
    const std::vector<Case> cases{
        {"none done", 1, {0, 0, 0}, "0.0", 0.0f},
        {"two of three", 1, {1, 2, 0}, "3.3", 2.0f / 3.0f},
        {"beyond the goals", 1, {5, 5, 5}, "5.0", 1.0f},
        {"an episode without quests", 2, {}, "0.0", 0.0f},
    };
    const rt::Handle<PopupLobbyTablet> tablet = Open<PopupLobbyTablet>();
    ASSERT_TRUE(tablet);
    TabletContentUpgrade* page = Page(tablet);
    // Taken before the loop's first SetType, so it stands for the full bar that every share is
    // measured against.
    const float full = page->transStar->sizeDelta().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::Instance().episode = c.episode;
        // Quest types are numbered from 1, hence i + 1. The last case has no counts to write, so
        // episode 1 keeps its 5, 5, 5, and a rating of 0.0 shows that they do not leak into
        // episode 2.
        for (std::size_t i = 0; i < c.done.size(); ++i) Quest(1, static_cast<E_UpgradeQuestType>(i + 1)).doneCount = c.done[i];
        tablet->SetType(PopupLobbyTablet::E_Type::UPGRADE);
        // Episode 1's task is open; episode 2 has none left.
        EXPECT_EQ(page->goLock->activeSelf(), c.episode == 1);
        EXPECT_EQ(page->textStarRate->text(), c.text);
        EXPECT_FLOAT_EQ(page->transStar->sizeDelta().x, full * c.share);
    }
}

TEST_F(PopupLobbyTabletTest, AQuestAtItsGoalOffersItsRewardOrShowsTheCheck) {
    struct Case {
        const char* name;
        int done;
        bool taken;
        bool go, claim, check;
        const char* progress;
        float share;
    };
    // Claim and check need a count equal to the goal; the taken flag then picks between them. At 3
    // of 2 the cell shows the go button even with the reward taken, and the text keeps the raw
    // count while the bar stops at full width.
    const std::vector<Case> cases{
        {"at the goal, not taken", 2, false, false, true, false, "2/2", 1.0f},
        {"at the goal, taken", 2, true, false, false, true, "2/2", 1.0f},
        {"below the goal", 1, false, true, false, false, "1/2", 0.5f},
        {"above the goal", 3, true, true, false, false, "3/2", 1.0f},
    };
    rt::GameObject* holder = rt::GameObject::Create("Controller");
    holder->AddComponent<UpgradeScrollController>()->SetData(1);
    rt::GameObject* cell = engine().assets().Instantiate("UpgradeScrollItem");
    auto* item = cell->GetComponent<UpgradeScrollItem>();
    const float full = item->transProgress->sizeDelta().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoneUpgradeQuest& quest = Quest(1, E_UpgradeQuestType::PROP_CHANGE);
        quest.doneCount = c.done;
        quest.isTakeReward = c.taken;
        // Cells count from 0, so index 1 is the second quest, the PROP_CHANGE one with goal 2.
        item->UpdateContent(1);
        EXPECT_EQ(item->textQuest->text(), "Change");
        EXPECT_EQ(item->textProgress->text(), c.progress);
        EXPECT_FLOAT_EQ(item->transProgress->sizeDelta().x, full * c.share);
        EXPECT_EQ(item->buttonGo->gameObject()->activeSelf(), c.go);
        EXPECT_EQ(item->buttonClaim->gameObject()->activeSelf(), c.claim);
        EXPECT_EQ(item->goCheck->activeSelf(), c.check);
    }
}

// One static field remembers a single selected tab, and a press deselects just that one. Traced:
// page 1 opens, pressing tab 2 hides it; reopening with MOVE selects tab 0 but leaves page 2
// shown; pressing tab 3 then hides page 0, and page 2 is still there.
TEST_F(PopupLobbyTabletTest, TabsSwitchPagesAndTheLastSelectedOutlivesClosing) {
    OpenLobbyTablet(PopupLobbyTablet::E_Type::UPGRADE);
    AdvanceFrames(3);
    const rt::Handle<PopupLobbyTablet> tablet = Loaded<PopupLobbyTablet>();
    ASSERT_TRUE(tablet && tablet->isShow());
    const auto& tabs = tablet->arrLobbyTabletTab;
    const auto pageShown = [&](int i) { return tabs[static_cast<std::size_t>(i)]->content->gameObject()->activeSelf(); };
    EXPECT_TRUE(pageShown(1));
    EXPECT_EQ(LobbyTabletTab::selectedTab.Get(), tabs[1].Get());

    Advance(1.0);
    ASSERT_TRUE(Press(tabs[2]->buttonTab));
    EXPECT_FALSE(pageShown(1));
    EXPECT_TRUE(pageShown(2));
    EXPECT_TRUE(tabs[2]->goSelect->activeSelf());
    EXPECT_FALSE(tabs[1]->goSelect->activeSelf());

    ASSERT_TRUE(Press(tablet->buttonBack));
    Advance(1.0);
    EXPECT_FALSE(tablet->isShow());
    OpenLobbyTablet(PopupLobbyTablet::E_Type::MOVE);
    AdvanceFrames(3);
    EXPECT_TRUE(pageShown(0));
    EXPECT_TRUE(pageShown(2)) << "SetType leaves the tab selected before as it is";
    Advance(1.0);
    ASSERT_TRUE(Press(tabs[3]->buttonTab));
    EXPECT_FALSE(pageShown(0)) << "the tab selected last is deselected";
    EXPECT_TRUE(pageShown(2)) << "a tab selected before it stays as it was";
    EXPECT_TRUE(pageShown(3));
}

}  // namespace
