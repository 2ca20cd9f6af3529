// The task list's bar of the episode in progress.
#include "lobby/LobbyTaskProgressBar.h"

#include <gtest/gtest.h>

#include <string>

#include "lobby/LobbyFixture.h"
#include "lobby/LobbyTasks.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "userdata/DoneTask.h"

namespace {

using namespace Brimlet;

// The fixture hand-builds a bar 600 wide, so the tests can check exact positions. They mark tasks
// done in the user data through Done, then call Fill to carry that state over to the bar, the
// icons and the gift.
class LobbyTaskProgressBarTest : public brimtest::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        RegisterTaskProgressBarTemplates(engine().assets());
        rt::RectTransform* root = rt::RectTransform::Create("Bar", nullptr);
        rt::RectTransform* fill = rt::RectTransform::Create("Fill", root);
        fill->SetSizeDelta({600, 30});
        rt::RectTransform* icons = rt::RectTransform::Create("Icons", root);
        bar = root->gameObject()->AddComponent<LobbyTaskProgressBar>();
        bar->imageProgress = fill->gameObject()->AddComponent<rt::Image>();
        bar->transIconRoot = icons;
        bar->goGiftBox = rt::GameObject::Create("GiftBox", root);
        bar->goGiftCheck = rt::GameObject::Create("GiftCheck", root);
        // The expected positions follow from this width: 600 over three groups gives 200 each, so
        // the first two group centres are 100 and 300 and the first group ends at 200.
        bar->SetProgressWidth(600);
    }
    void Done(int count) {
        // Ids count from 1, so Done(3) marks 001_01 to 001_03, all in episode 1. The zero before
        // the number is fixed, which keeps the id's shape only up to 9.
        for (int i = 1; i <= count; ++i) {
            const std::string id = "001_0" + std::to_string(i);
            UserData::Instance().taskData().SetDoneTask(1, DoneTask(id, 0));
        }
    }
    float X(const rt::Transform* t) const { return t->localPosition().x; }
    LobbyTaskProgressBar* bar = nullptr;
};

// Episode 1 has three groups of two tasks.
TEST_F(LobbyTaskProgressBarTest, IconsSitMidGroupLinesAtGroupEndsAndTheGiftStandsForTheLastGroup) {
    bar->SetProgressIcon();
    ASSERT_EQ(bar->groupIcons().size(), 2u);
    ASSERT_EQ(bar->groupLines().size(), 1u);
    EXPECT_FLOAT_EQ(X(bar->groupIcons()[0]->transform()), 100);
    EXPECT_FLOAT_EQ(X(bar->groupIcons()[1]->transform()), 300);
    EXPECT_FLOAT_EQ(X(bar->groupLines()[0]->transform()), 200);
    EXPECT_EQ(bar->groupIcons()[1]->taskId(), "001_03") << "the group's first task";

    bar->Fill(true);
    EXPECT_FLOAT_EQ(bar->imageProgress->fillAmount, 0);
    EXPECT_TRUE(bar->goGiftBox->activeSelf());
    // Three of six tasks give 0.5. The first group has both its tasks, while the second has only
    // 001_03, so its icon must stay unchecked.
    Done(3);
    bar->Fill(true);
    EXPECT_FLOAT_EQ(bar->imageProgress->fillAmount, 0.5f);
    EXPECT_TRUE(bar->groupIcons()[0]->isChecked());
    EXPECT_FALSE(bar->groupIcons()[1]->isChecked());
    Done(6);
    // With false the amount moves over time, so it is read only after the clock has passed
    // kFillSeconds.
    bar->Fill(false);
    Advance(LobbyTaskProgressBar::kFillSeconds + 0.1);
    EXPECT_FLOAT_EQ(bar->imageProgress->fillAmount, 1) << "tweened after a task";
    EXPECT_TRUE(bar->groupIcons()[1]->isChecked());
    EXPECT_FALSE(bar->goGiftBox->activeSelf());
    EXPECT_TRUE(bar->goGiftCheck->activeSelf());
}

TEST_F(LobbyTaskProgressBarTest, LaidOutOncePerEpisodeReusedForTheNextAndEmptyWithoutProps) {
    bar->SetProgressIcon();
    bar->SetProgressIcon();
    EXPECT_EQ(bar->groupIcons().size(), 2u);
    UserData::Instance().commonData().highestEpisode = 2;
    bar->SetProgressIcon();
    EXPECT_EQ(bar->groupIcons().size(), 2u) << "hidden and reused";
    EXPECT_EQ(bar->groupLines().size(), 1u);

    // Icons made for earlier episodes may still be in the list, so the check below is that each is
    // hidden, not that the list is empty.
    UserData::Instance().commonData().highestEpisode = 99;  // no prop rows
    bar->SetProgressIcon();
    bar->Fill(true);
    EXPECT_FLOAT_EQ(bar->imageProgress->fillAmount, 0);
    for (const auto& icon : bar->groupIcons()) EXPECT_FALSE(icon->IsShowSelf());
}

// This test reads the bar inside the lobby's own task list, not the one built in SetUp. The two
// done tasks complete the first group and fill two sixths.
TEST_F(LobbyTaskProgressBarTest, OpeningTheTaskListLaysTheBarOutAndFillsIt) {
    Done(2);
    lobby().SetUIView(Lobby::E_View::TASK_UI);
    auto* tasks = dynamic_cast<LobbyTasks*>(lobby().lobbyTasks.Get());
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(tasks->lobbyTaskProgressBar, nullptr);
    EXPECT_EQ(tasks->lobbyTaskProgressBar->groupIcons().size(), 2u);
    EXPECT_NEAR(tasks->lobbyTaskProgressBar->imageProgress->fillAmount, 2.0f / 6.0f, 1e-6);
    EXPECT_TRUE(tasks->lobbyTaskProgressBar->groupIcons()[0]->isChecked());
}

}  // namespace
