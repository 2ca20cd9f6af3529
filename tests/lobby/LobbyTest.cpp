// The lobby scene: its layers, the houses it loads and releases, and the move between episodes.
#include "lobby/Lobby.h"

#include <gtest/gtest.h>

#include "episode/TaskInstalledPinContainer.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyUIPlace.h"
#include "lobby/SkipUI.h"
#include "runtime/Time.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Button.h"
#include "startup/Container.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/PopupCommon.h"

namespace {

using namespace Brimlet;
using View = Lobby::E_View;

// The helpers put plain layers and pins into the running lobby, and the tests then switch views or
// episodes and read back what is shown, loaded or covered. Timed behaviour is checked just before
// and just after each limit.
class LobbyTest : public brimtest::LobbyFixture {
protected:
    // A layer of the task list, the script or the option choice.
    DisplayMonoBehaviour* Layer(const char* name) {
        return rt::GameObject::Create(name, lobby().transform())->AddComponent<DisplayMonoBehaviour>();
    }
    // The pins of the loaded house, shown to begin with.
    TaskInstalledPinContainer* GivePins() {
        // The pins are handed to the current episode, so a house must have been loaded first;
        // without one there is no episode to write to.
        TaskInstalledPinContainer* pins = rt::GameObject::Create("Pins")->AddComponent<TaskInstalledPinContainer>();
        lobby().currentEpisode()->pinContainer = pins;
        return pins;
    }
    LobbyUIPlace* place() { return lobby().lobbyUI->GetUI<LobbyUIPlace>(); }
};

TEST_F(LobbyTest, EachViewShowsItsOwnLayersAndNothingChangesWhileTheSceneIsHidden) {
    DisplayMonoBehaviour* tasks = Layer("Tasks");
    DisplayMonoBehaviour* script = Layer("Script");
    DisplayMonoBehaviour* choice = Layer("Choice");
    lobby().lobbyTasks = tasks;
    lobby().scriptUI = script;
    lobby().choiceTaskUI = choice;
    struct Case {
        View view;
        bool tasks, script, choice, skip;
    };
    // HOME and NONE have the same four false values. What tells them apart is the home interface,
    // whose expected state is worked out from the view itself at the end of the loop.
    const Case cases[] = {
        {View::TASK_UI, true, false, false, false}, {View::SCRIPT, false, true, false, false},
        {View::CHOICE, false, false, true, false},  {View::SKIP, false, false, false, true},
        {View::HOME, false, false, false, false},   {View::NONE, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        lobby().SetUIView(c.view);
        AdvanceFrames(2);
        EXPECT_EQ(lobby().eView(), c.view);
        EXPECT_EQ(tasks->IsShowSelf(), c.tasks);
        EXPECT_EQ(script->IsShowSelf(), c.script);
        EXPECT_EQ(choice->IsShowSelf(), c.choice);
        EXPECT_EQ(lobby().skipUI->IsShowSelf(), c.skip);
        EXPECT_EQ(lobby().lobbyUI->eVisibleState(), c.view == View::HOME ? E_VisibleState::SHOW : E_VisibleState::HIDE);
    }

    // The task list is opened while the scene still shows. The HOME request comes after EndScene
    // and must be dropped whole: neither the view value nor the visible layer may change.
    lobby().SetUIView(View::TASK_UI);
    lobby().EndScene();
    lobby().SetUIView(View::HOME);
    EXPECT_EQ(lobby().eView(), View::TASK_UI) << "a hidden lobby keeps its view";
    EXPECT_TRUE(tasks->IsShowSelf());
}

TEST_F(LobbyTest, HomeShowsThePinsOnlyOnTheInteriorTabAndEveryOtherViewHidesThem) {
    ASSERT_TRUE(Loads(1));
    DisplayMonoBehaviour* pins = GivePins();
    lobby().SetUIView(View::HOME);
    EXPECT_TRUE(pins->IsShowSelf()) << "the main tab leaves them as they are";
    lobby().SetUIView(View::TASK_UI);
    EXPECT_FALSE(pins->IsShowSelf());
    // The first HOME found the pins shown and this one finds them hidden. Both times they stay as
    // they were, which proves that the main tab neither shows nor hides them.
    lobby().SetUIView(View::HOME);
    EXPECT_FALSE(pins->IsShowSelf()) << "still the main tab";

    // The interior tab's mark on screen: home shows the pins.
    place()->arrSelected[1]->SetActive(true);
    // Passing through NONE hides the pins again, so that showing them afterwards can only be the
    // work of HOME with the interior tab marked.
    lobby().SetUIView(View::NONE);
    EXPECT_FALSE(pins->IsShowSelf());
    lobby().SetUIView(View::HOME);
    EXPECT_TRUE(pins->IsShowSelf());
}

TEST_F(LobbyTest, SetEpisodeLoadsTheHouseOnceAndReleasesTheOldOneForAnother) {
    ASSERT_TRUE(Loads(2));
    StructureEpisode* first = lobby().currentEpisode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Episode002");
    EXPECT_EQ(UserData::Instance().episode, 2);
    rt::Camera* camera = first->gameObject()->GetComponentInChildren<rt::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->orthographic) << "the house is seen in perspective";

    // The handle turns false when its object is released, which a raw pointer could not tell. It
    // is taken before the reload of the same episode and read after the move to another.
    const rt::Handle<StructureEpisode> kept(first);
    ASSERT_TRUE(Loads(2));
    EXPECT_EQ(lobby().currentEpisode(), first) << "the same episode again reloads nothing";

    ASSERT_TRUE(Loads(3));
    AdvanceFrames(1);
    EXPECT_FALSE(kept) << "the old house is released";
    EXPECT_EQ(lobby().currentEpisode()->gameObject()->name(), "Episode003");
    EXPECT_EQ(UserData::Instance().episode, 3);
    // Problems of other kinds are tolerated here; only a message that mentions a house fails the
    // test.
    for (const std::string& p : problems())
        EXPECT_EQ(p.find("house"), std::string::npos) << p;
}

TEST_F(LobbyTest, AHouseThatCannotBeBuiltFailsTheSetUpWithoutACurrentEpisode) {
    // The text is well-formed JSON with only a version and a name, so the failure has to come from
    // building the house, not from parsing. It is registered before Loads so that the load finds
    // it.
    engine().assets().RegisterText("houses/Episode001.json", R"({"version":1,"name":"Episode001"})");
    EXPECT_FALSE(Loads(1));
    EXPECT_EQ(lobby().currentEpisode(), nullptr);
    EXPECT_FALSE(problems().empty());
}

TEST_F(LobbyTest, MoveKeepsTheOverlayTwoSecondsAndTheCoverOnePointSevenMore) {
    ASSERT_TRUE(Loads(1));
    lobby().SetUIView(View::HOME);
    SceneTransitionManagerRenew* transitions = SceneTransitionManagerRenew::Instance();
    // Counted from here, the overlay ends at 2.0 seconds and the cover at 3.7. The checks fall at
    // about 1.8, 2.1, 3.6 and 3.9 seconds, one on each side of both limits.
    lobby().MoveEpisode(2);
    AdvanceFrames(1);
    EXPECT_TRUE(transitions->isMoveEpisodeShown());
    EXPECT_TRUE(CoverHeldBy(CoverManager::E_Type::MOVE_EPISODE_BUTTON));
    Advance(1.8);
    // The new house is already current while the overlay still stands, so the two seconds are a
    // minimum showing time and not the loading time.
    EXPECT_EQ(lobby().currentEpisode()->gameObject()->name(), "Episode002") << "loaded early";
    EXPECT_TRUE(transitions->isMoveEpisodeShown()) << "the overlay stays its two seconds";
    Advance(0.3);
    EXPECT_FALSE(transitions->isMoveEpisodeShown());
    EXPECT_TRUE(CoverHeldBy(CoverManager::E_Type::MOVE_EPISODE_BUTTON));
    // This brings the clock to about 3.6 seconds, just short of the cover's end; the next step
    // passes it.
    Advance(1.5);
    EXPECT_TRUE(CoverHeldBy(CoverManager::E_Type::MOVE_EPISODE_BUTTON));
    Advance(0.3);
    EXPECT_FALSE(CoverHeldBy(CoverManager::E_Type::MOVE_EPISODE_BUTTON));
    EXPECT_NE(lobby().eView(), View::SKIP) << "only a finished episode offers to skip its replay";
}

TEST_F(LobbyTest, AFailedMoveKeepsTheHouseGivesPaidCoinsBackAndTellsThePlayer) {
    ASSERT_TRUE(Loads(1));
    const rt::Handle<StructureEpisode> house(lobby().currentEpisode());
    CommonData& common = UserData::Instance().commonData();
    const int coins = common.coin();
    // The amount is recorded as unconfirmed before it is spent. The failed move must undo both
    // sides: the coins return to the starting amount and the consumed count goes back to zero.
    common.BackupConsumed(E_Goods::COIN, 300, "001_01");
    common.Consume(E_Goods::COIN, 300);
    engine().assets().RegisterText("houses/Episode003.json", "{ not a house");
    lobby().MoveEpisode(3);
    // One second is less than the two that a successful move keeps the overlay, so a failure has
    // to take down both overlay and cover early.
    Advance(1.0);
    EXPECT_FALSE(SceneTransitionManagerRenew::Instance()->isMoveEpisodeShown());
    EXPECT_FALSE(CoverHeldBy(CoverManager::E_Type::MOVE_EPISODE_BUTTON));
    EXPECT_TRUE(PopupShown<PopupCommon>());
    EXPECT_TRUE(house) << "the old house stands";
    // The episode number, the current house and the handle are all checked, because a
    // half-finished move could leave them pointing at different episodes.
    EXPECT_EQ(lobby().currentEpisode(), house.Get());
    EXPECT_EQ(UserData::Instance().episode, 1);
    EXPECT_EQ(common.coin(), coins) << "the unconfirmed task coins come back at once";
    EXPECT_EQ(common.consumedCoin(), 0);
}

TEST_F(LobbyTest, SkipWorksOncePerShowing) {
    SkipUI* skip = lobby().skipUI.Get();
    ASSERT_NE(skip, nullptr);
    lobby().SetUIView(View::SKIP);
    Advance(0.5);  // the home interface slides out under the cover
    ASSERT_TRUE(skip->button->interactable());
    ASSERT_TRUE(Press(skip->button));
    EXPECT_EQ(rt::Time::timeScale(), SkipUI::kSkipTimeScale);
    EXPECT_FALSE(skip->button->interactable());
    // The press changed the global time scale. It is put back to 1 here, so the last check depends
    // only on the layer being shown again.
    rt::Time::SetTimeScale(1);
    lobby().SetUIView(View::NONE);
    lobby().SetUIView(View::SKIP);
    EXPECT_TRUE(skip->button->interactable()) << "showing the layer again enables it";
}

// Under the container the lobby's canvas hangs from the interface camera, outside the lobby's root.
class LobbyUnderContainerTest : public brimtest::LobbyFixture {
protected:
    // The container is prepared in this hook so that it stands before the lobby scene does. The
    // camera is created before the Container component is added, so it is already a child when the
    // component arrives.
    void BeforeLobbyScene() override {
        rt::GameObject* container = rt::GameObject::Create("Container");
        rt::GameObject::Create("UICamera", container->transform())->AddComponent<rt::Camera>();
        container->AddComponent<Container>();
    }
};

TEST_F(LobbyUnderContainerTest, TheCanvasUnderTheInterfaceCameraGoesAndComesBackWithTheLobby) {
    rt::Canvas* canvas = lobby().canvasLobbyUI.Get();
    ASSERT_NE(canvas, nullptr);
    // This is the precondition of the whole test: the canvas hangs under the camera, so hiding the
    // lobby's own root would not reach it.
    ASSERT_TRUE(canvas->transform()->IsChildOf(Container::Instance()->uiCamera->transform()));
    lobby().SetUIView(View::SKIP);
    AdvanceFrames(2);
    ASSERT_TRUE(lobby().skipUI->gameObject()->activeInHierarchy());

    lobby().EndScene();  // a level starts
    AdvanceFrames(2);
    // activeInHierarchy also counts the parents. Switching the canvas off is therefore enough to
    // take the skip layer off screen, and the layer's own state can survive until the lobby
    // returns.
    EXPECT_FALSE(canvas->gameObject()->activeInHierarchy()) << "nothing of the lobby stays over the puzzle";
    EXPECT_FALSE(lobby().skipUI->gameObject()->activeInHierarchy());

    // The return takes both calls in this order, readiness first and then the start. No view is
    // set in between, so the skip layer seen below is the one from before the level.
    lobby().OnSceneReady();  // the level ended
    lobby().StartScene();
    AdvanceFrames(2);
    EXPECT_TRUE(canvas->gameObject()->activeInHierarchy());
    EXPECT_TRUE(lobby().skipUI->gameObject()->activeInHierarchy()) << "the layers come back as they were";
    EXPECT_TRUE(lobby().lobbyUI->gameObject()->activeInHierarchy());
}

}  // namespace
