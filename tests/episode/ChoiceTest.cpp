/*
 * Runs a task's choice bar from its opening to the stored result: options are previewed in the
 * house, then applied, paid for or cancelled. The tests press the bar's buttons and compare three
 * things that must agree: the active option objects of the task, the done-task record and the
 * jewel balance. Most of them start with StartFirstRun; a later change of a finished task goes
 * through ChangeTask. The bar is also tested alone, for its slide animation and for a special prop
 * that is placed left or right.
 */
#include "episode/ChoiceTaskUI.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EpisodeFixture.h"
#include "runtime/render3d/CameraMath.h"
#include "shop/PopupOutOfJewel.h"
#include "ui/PopupManager.h"
#include "ui/ScreenCanvas.h"

namespace {

using Brimlet::ChoiceTaskUI;
using Names = std::vector<std::string>;

class ChoiceTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        // Calls the base set-up directly, because EpisodeFixture::SetUp would launch the app and
        // load the tables before the row below is changed.
        UserDataFixture::SetUp();
        CopyTables();
        // 001_02 offers three options, the third for 50 jewels.
        const std::filesystem::path props = dataDir() / "content" / "tables" / "episode_prop.csv";
        std::ifstream in(props);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string row = "001_02,320102,1,2,001_01,1,2,400,10,1,,300002,300003";
        // The option count goes from 1 to 3 and the jewel price from 10 to 50. If the authored row
        // no longer matches, find returns npos and replace throws, so the set-up fails instead of
        // testing other data.
        text.replace(text.find(row), row.size(), "001_02,320102,1,2,001_01,3,2,400,50,1,,300002,300003");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before Launch reads it.
        std::ofstream(props, std::ios::binary) << text;
        Launch();
        episode = OpenEpisode(1);
        Advance(2);  // the episode's opening ends in the home view
        rt::RectTransform* canvas = rt::RectTransform::Create("ChoiceCanvas", nullptr);
        // At the design size, as the lobby's canvas is.
        Brimlet::AddScreenCanvas(canvas->gameObject());
        choice = Brimlet::BuildChoiceTaskUI(canvas);
        // ExecuteTask and ChangeTask are given only ids, so the bar is made known through the
        // lobby.
        Brimlet::Lobby::Instance()->choiceTaskUI = choice;
        task = episode->GetStructureTask("001_02");
        ASSERT_NE(task, nullptr);
    }
    /// Pays nothing: 001_02 runs as the task list would start it.
    void StartFirstRun() {
        episode->ExecuteTask("001_02", "Task", "02");
        Advance(1);  // the camera walks there
    }
    // Options count from 1 and the array from 0. Asking for option 4 needs a fourth button to
    // exist, since at() throws beyond the end.
    bool Shown(int option) const { return choice->arrChoiceItem.at(static_cast<size_t>(option - 1))->gameObject()->activeSelf(); }
    Brimlet::StructureEpisode* episode = nullptr;
    ChoiceTaskUI* choice = nullptr;
    Brimlet::StructureTask* task = nullptr;
};

TEST_F(ChoiceTest, AFirstRunOffersItsOptionsWithoutCancel) {
    User().commonData().Set(Brimlet::E_Goods::JEWEL, 10);
    StartFirstRun();
    ASSERT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(1) && Shown(2) && Shown(3));
    EXPECT_FALSE(Shown(4));
    EXPECT_FALSE(choice->buttonCancel->gameObject()->activeSelf());
    EXPECT_FALSE(choice->buttonApply->gameObject()->activeSelf()) << "nothing chosen yet";
    EXPECT_EQ(choice->arrChoiceItem[2]->textJewel->text(), "<color=#FF2A00>50</color>") << "red: fewer jewels than the price";
    EXPECT_TRUE(Press(choice->arrChoiceItem[1]->buttonMenu));
    EXPECT_EQ(ActiveOptions(*task), Names{"2"}) << "the preview";
    EXPECT_TRUE(choice->buttonApply->gameObject()->activeSelf());
    EXPECT_TRUE(Press(choice->buttonApply));
    Advance(3);
    ASSERT_NE(User().taskData().GetDoneTask(1, "001_02"), nullptr);
    EXPECT_EQ(User().taskData().GetDoneTask(1, "001_02")->selectNumber, 2);
    // Option 2 is free, so the balance stays at 10 although the third option could not have been
    // afforded.
    EXPECT_EQ(User().commonData().jewel(), 10);
}

TEST_F(ChoiceTest, ThePremiumOptionIsPaidOnceAndAShortfallKeepsTheChoiceOpen) {
    // One jewel short of the price of 50.
    User().commonData().Set(Brimlet::E_Goods::JEWEL, 49);
    StartFirstRun();
    EXPECT_TRUE(Press(choice->arrChoiceItem[2]->buttonMenu));
    EXPECT_TRUE(Press(choice->buttonApply));
    AdvanceFrames(3);
    EXPECT_EQ(User().commonData().jewel(), 49);
    EXPECT_TRUE(Brimlet::PopupManager::Instance()->IsShow<Brimlet::PopupOutOfJewel>());
    EXPECT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_TRUE(choice->buttonApply->interactable()) << "the buttons come back after a shortfall";
    // The offer is closed by its X, as a player must to reach the choice again.
    Advance(1.0);
    const rt::Handle<Brimlet::PopupOutOfJewel> offer = Loaded<Brimlet::PopupOutOfJewel>();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(Press(offer->buttonX));
    Advance(1.0);

    User().commonData().Set(Brimlet::E_Goods::JEWEL, 120);
    EXPECT_TRUE(Press(choice->buttonApply));
    // Called directly, so the second tap arrives whatever state the button is in. Paid once, 120 -
    // 50 leaves 70; a second payment would leave 20.
    choice->OnClickApply();  // a second tap while it installs
    Advance(3);
    EXPECT_EQ(User().commonData().jewel(), 70);
    EXPECT_TRUE(User().taskData().IsPurchasedJewelProp(1, "001_02"));
    EXPECT_EQ(User().taskData().GetDoneTask(1, "001_02")->selectNumber, 3);
    EXPECT_EQ(ActiveOptions(*task), Names{"3"});

    // Bought once, it is free at the next change.
    ASSERT_TRUE(episode->ChangeTask("001_02"));
    Advance(1);
    // The purchase is remembered with the task, so the price is gone and the balance still reads
    // 70 after the option is applied again.
    EXPECT_FALSE(choice->arrChoiceItem[2]->goPriceRoot->activeSelf());
    EXPECT_TRUE(Press(choice->arrChoiceItem[2]->buttonMenu));
    EXPECT_TRUE(Press(choice->buttonApply));
    Advance(3);
    EXPECT_EQ(User().commonData().jewel(), 70);
}

TEST_F(ChoiceTest, ACancelledChangePutsTheDoneOptionBack) {
    StartFirstRun();
    EXPECT_TRUE(Press(choice->arrChoiceItem[1]->buttonMenu));
    EXPECT_TRUE(Press(choice->buttonApply));
    Advance(3);
    ASSERT_TRUE(episode->ChangeTask("001_02"));
    Advance(1);
    EXPECT_TRUE(choice->buttonCancel->gameObject()->activeSelf());
    // Previews option 1 over the finished option 2. Cancelling has to bring 2 back in the house,
    // leave the record at 2 and clear the ongoing task.
    EXPECT_TRUE(Press(choice->arrChoiceItem[0]->buttonMenu));
    EXPECT_EQ(ActiveOptions(*task), Names{"1"});
    EXPECT_TRUE(Press(choice->buttonCancel));
    Advance(2);
    EXPECT_EQ(ActiveOptions(*task), Names{"2"});
    EXPECT_EQ(User().taskData().GetDoneTask(1, "001_02")->selectNumber, 2);
    EXPECT_FALSE(User().currentOngoingTask.IsExist());
}

}  // namespace

namespace {

TEST_F(ChoiceTest, TheBarSlidesInAndOutAndAShowDuringTheOutKeepsIt) {
    StartFirstRun();
    ASSERT_TRUE(choice->gameObject()->activeSelf());
    AdvanceFrames(1);
    EXPECT_EQ(choice->anim->GetCurrentState().name, "FX_ChoiceTaskUIIn");
    choice->Hide();
    AdvanceFrames(1);
    EXPECT_EQ(choice->anim->GetCurrentState().name, "FX_ChoiceTaskUIOut");
    // Hide only starts the slide; the object is switched off when the slide has ended, while the
    // buttons stop reacting at once.
    EXPECT_TRUE(choice->gameObject()->activeSelf()) << "shown while it slides out";
    EXPECT_FALSE(choice->buttonApply->interactable());
    Advance(ChoiceTaskUI::kSlideSeconds + 0.1);
    EXPECT_FALSE(choice->gameObject()->activeSelf());

    choice->Show();
    choice->Hide();
    // The switch-off that the Hide before it has started must not reach the bar once it is shown
    // again, so the test waits longer than a full slide before it looks.
    choice->Show();  // before the out has ended
    Advance(ChoiceTaskUI::kSlideSeconds + 0.1);
    EXPECT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_TRUE(choice->buttonApply->interactable());
}

}  // namespace

namespace {

// A special prop with its two places left and right of the house camera's view.
TEST_F(ChoiceTest, ASpecialPropChoosesItsPlaceOnTheHouse) {
    rt::Transform* camera = episode->episodeCamera->transform();
    // With the camera at the origin looking along +z, the places at x = -2 and x = 2, both 10
    // ahead, fall left and right of the middle of the view.
    camera->SetPosition({0, 0, 0});
    rt::LookAt(*camera, {0, 0, 10});
    rt::GameObject* go = rt::GameObject::Create("sp_Task_001_01");
    rt::GameObject* root = rt::GameObject::Create("Options", go->transform());
    for (const char* name : {"1", "2"}) rt::GameObject::Create(name, root->transform());
    root->transform()->GetChild(0)->SetPosition({-2, 0, 10});
    root->transform()->GetChild(1)->SetPosition({2, 0, 10});
    auto* special = go->AddComponent<Brimlet::StructureTask>();
    special->transTask = root->transform();
    // Run by hand because transTask can be set only after the component has been added.
    special->BrimAwake();
    special->Execute("sp_001_01", Brimlet::StructureTask::E_State::WAIT, nullptr);
    AdvanceFrames(1);

    choice->Open(special, "sp_001_01", Brimlet::StructureTask::E_State::WAIT, -1);
    choice->Show();
    Brimlet::ChoiceSpecialTaskProp* places = choice->choiceSpecialTaskProp.Get();
    ASSERT_NE(places, nullptr);
    EXPECT_TRUE(places->gameObject()->activeSelf());
    for (int option = 1; option <= 3; ++option) EXPECT_FALSE(Shown(option)) << "no option buttons for a special prop";
    const auto& buttons = places->arrChoiceItem;
    // Stops the test before buttons[2] is read from a shorter list.
    ASSERT_GE(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(buttons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf()) << "two places";
    // The buttons must stand in the same left-to-right order as the places they belong to.
    EXPECT_LT(buttons[0]->transform()->localPosition().x, buttons[1]->transform()->localPosition().x);
    EXPECT_FALSE(places->textItemName->text().empty());

    EXPECT_TRUE(Press(buttons[1]->buttonMenu));
    EXPECT_EQ(choice->GetSelectNumber(), 2);
    EXPECT_FALSE(buttons[1]->goSelect->activeSelf()) << "the chosen place drops its mark";
    EXPECT_TRUE(buttons[0]->goSelect->activeSelf());
    EXPECT_EQ(choice->GetPriceJewel(), 0);
    EXPECT_TRUE(choice->buttonApply->gameObject()->activeSelf());

    choice->Hide();
    // The places vanish within the Hide call itself, without waiting for the bar to slide out.
    EXPECT_FALSE(places->gameObject()->activeSelf());
}

}  // namespace
