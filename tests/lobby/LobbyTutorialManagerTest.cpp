// The lobby tutorials: due only at level 1 and unwatched, recorded on disk when shown, one
// manager however many ask while it loads, and each hand pressing its control in the order of
// a first visit: the task list, the first card, the level button, play.
#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "characters/ScriptUI.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUIBlueprint.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/LobbyUILevelBall.h"
#include "platform/doubles/ScriptedServices.h"
#include "puzzle/scene/PopupGameStart.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TapCheck.h"
#include "runtime/ui/Text.h"
#include "services/AnalyticsSdkManager.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "tables/Table_episode_prop.h"
#include "ui/PopupCommon.h"

namespace {

using namespace Brimlet;
using Type = LobbyTutorialManager::E_Type;
using View = Lobby::E_View;

// The tests start a tutorial by request or by playing the first visit, wait for the one manager to
// load, then press the hand of the item on screen. The accessors read the shared static manager,
// so Item and ShownItem may be used only after it has loaded.
class LobbyTutorialManagerTest : public brimtest::LobbyFixture {
protected:
    void TearDown() override {
        // The pointer may refer to a recorder that was a local of the test body and is gone by
        // now. It is cleared before the base tear-down so that nothing reports through it, even if
        // an assertion ended the test early.
        AnalyticsSdkManager::analytics = nullptr;
        LobbyFixture::TearDown();
    }
    LobbyUI& ui() { return *lobby().lobbyUI; }
    static LobbyTutorialManager* Manager() { return LobbyTutorialManager::manager.Get(); }
    // The enum value is the index into arrItem, so the two orders must match; at throws on a value
    // outside the array.
    static LobbyTutorialItemBase& Item(Type type) { return *Manager()->arrItem.at(static_cast<int>(type)); }
    /// The one item on screen; -1 for none, -2 for several.
    static int ShownItem() {
        // The first active item stores its index and a further one turns it into -2, which then
        // stays. With items 0 and 2 active the value goes from -1 to 0 to -2.
        int shown = -1;
        for (size_t i = 0; i < Manager()->arrItem.size(); ++i)
            if (Manager()->arrItem[i]->gameObject()->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    /// Presses the hand of the tutorial shown, as a tap does.
    void PressHand(Type type) {
        EXPECT_TRUE(Press(Item(type).button));
        AdvanceFrames(1);
    }
    /// Taps through whatever script the lobby plays.
    void EndScripts() {
        // The limit of 200 rounds of half a second keeps a script that never finishes from hanging
        // the test. Usually the loop returns as soon as no script is playing.
        for (int i = 0; i < 200; ++i) {
            ScriptUI* script = ScriptUI::Lobby();
            if (!script || !script->isPlaying()) return;
            // The button is pressed only when a tap would reach it; otherwise the round just lets
            // time pass, for instance while a line is not yet ready for the next tap.
            if (rt::CheckTap(*script->buttonNext).pressable) {
                EXPECT_TRUE(Press(script->buttonNext));
            }
            Advance(0.5);
        }
    }
    // Only direct children of the canvas are looked at, and each that carries a manager adds one.
    static int Managers(const rt::Transform& canvas) {
        int n = 0;
        for (rt::Transform* child : canvas.children())
            n += child->gameObject()->GetComponent<LobbyTutorialManager>() != nullptr;
        return n;
    }
};

TEST_F(LobbyTutorialManagerTest, DueOnlyWhileNoLevelIsClearedAndNotWatched) {
    struct Case {
        int level;
        bool watched;
        bool due;
    };
    // Both conditions are needed: level 1 with the tutorial watched is not due, and neither is
    // level 2 with it unwatched.
    for (const Case c : {Case{1, false, true}, Case{1, true, false}, Case{2, false, false}, Case{2, true, false},
                         Case{30, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.watched ? " watched" : ""));
        CommonData& common = UserData::Instance().commonData();
        common.level = c.level;
        common.tutorialWatchList.clear();
        if (c.watched) common.SetTutorialWatched(static_cast<int>(Type::LEVEL_BALL));
        EXPECT_EQ(LobbyTutorialManager::IsAvailable(Type::LEVEL_BALL), c.due);
        if (!c.due) {
            // The request is made only for cases that are not due. A due one would start loading
            // the manager and spoil the check after the loop that nothing was loaded.
            EXPECT_FALSE(LobbyTutorialManager::CheckAndExecute(Type::LEVEL_BALL));
        }
    }
    // The next test finds its manager loaded after three frames, so the same wait here makes the
    // absence meaningful.
    AdvanceFrames(3);
    EXPECT_FALSE(Manager()) << "nothing due, nothing loaded";
    EXPECT_FALSE(LobbyTutorialManager::isPlaying);
}

TEST_F(LobbyTutorialManagerTest, AShownTutorialIsWatchedOnDiskAndOneManagerServesEveryRequest) {
    ASSERT_TRUE(Loads(1));
    lobby().SetUIView(View::HOME);
    // The name is set before the request because the script box shows it as the speaker.
    UserData::Instance().commonData().userName = "Robin";
    EXPECT_TRUE(LobbyTutorialManager::CheckAndExecute(Type::TASK_UI_CLICK));
    EXPECT_TRUE(CoverHeldBy(CoverManager::E_Type::TUTORIAL)) << "input is covered while the manager loads";
    // Asked again while it loads: still one manager, and only the first request is shown.
    EXPECT_TRUE(LobbyTutorialManager::CheckAndExecute(Type::LEVEL_BALL));
    // The second request also returned true although its tutorial is not shown. The return value
    // tells that the tutorial was due, not that it is on screen.
    AdvanceFrames(3);
    ASSERT_TRUE(Manager());
    EXPECT_EQ(Managers(*Manager()->transform()->parent()), 1);
    EXPECT_FALSE(CoverHeldBy(CoverManager::E_Type::TUTORIAL));
    EXPECT_TRUE(LobbyTutorialManager::isPlaying);
    EXPECT_TRUE(Manager()->goBlackBg->activeSelf());
    EXPECT_EQ(ShownItem(), 0);
    EXPECT_TRUE(Item(Type::TASK_UI_CLICK).goMask->activeSelf());
    EXPECT_TRUE(Manager()->goScriptBox->activeSelf());
    EXPECT_EQ(Manager()->textDesc->text(), LocalString("380101"));
    EXPECT_EQ(Manager()->textName->text(), "Robin");
    // No hand has been pressed yet, so it is the showing that records the tutorial as watched. The
    // refused request for LEVEL_BALL must stay unrecorded, or the player would never see it.
    EXPECT_FALSE(UserData::Instance().commonData().IsAvailableTutorial(static_cast<int>(Type::TASK_UI_CLICK)));
    EXPECT_TRUE(LobbyTutorialManager::IsAvailable(Type::LEVEL_BALL)) << "the request made during the load waits";

    // Killed before the hand is pressed: the next run does not show it again.
    Kill();
    EXPECT_FALSE(LobbyTutorialManager::isPlaying);
    EXPECT_FALSE(LobbyTutorialManager::IsAvailable(Type::TASK_UI_CLICK));
    EXPECT_FALSE(LobbyTutorialManager::CheckAndExecute(Type::TASK_UI_CLICK));
    EXPECT_TRUE(LobbyTutorialManager::IsAvailable(Type::LEVEL_BALL));
}

TEST_F(LobbyTutorialManagerTest, TheHandsLeadAFirstVisitFromTheBlueprintToPlay) {
    platform::RecordingAnalytics analytics;
    AnalyticsSdkManager::analytics = &analytics;
    AnalyticsSdkManager::Initialize(nullptr);
    analytics.AnswerStart(true);
    // Joins the CATEGORY of every lobby click since the last call with commas and then empties the
    // record. A bare call therefore just throws away what came before the step under test.
    const auto clicked = [&analytics] {
        std::string names;
        for (const auto& e : analytics.events)
            if (e.name == "LOBBY_BUTTON_CLICKED")
                for (const auto& [key, value] : e.params)
                    if (key == "CATEGORY") names += (names.empty() ? "" : ",") + value;
        analytics.events.clear();
        return names;
    };
    ASSERT_TRUE(Loads(1));
    lobby().SetUIView(View::HOME);
    CommonData& common = UserData::Instance().commonData();
    // The balance is exactly the price, so paying for the card leaves zero and any second charge
    // would show.
    common.Set(E_Goods::COIN, 300);  // the first task's price

    LobbyUIBlueprint* blueprint = ui().GetUI<LobbyUIBlueprint>();
    Advance(1.0);
    ASSERT_TRUE(Press(blueprint->button));
    // The button that closes the blueprint appears only after about half a second, so the press
    // has to wait for it. Closing the blueprint is what brings the first hand.
    Advance(0.6);
    ASSERT_TRUE(Press(blueprint->buttonBlueprintOff));
    AdvanceFrames(2);
    ASSERT_TRUE(Manager());
    EXPECT_EQ(ShownItem(), static_cast<int>(Type::TASK_UI_CLICK));
    clicked();

    PressHand(Type::TASK_UI_CLICK);
    // One press yields two reports, the tutorial's and then the control's own, which shows that
    // the hand really works the control beneath it.
    EXPECT_EQ(clicked(), "Tutorial-Task,Task");
    EXPECT_EQ(lobby().eView(), View::TASK_UI);
    // The list's first normal card brings the next hand, standing on that card.
    auto* tasks = static_cast<LobbyTasks*>(lobby().lobbyTasks.Get());
    ASSERT_FALSE(tasks->lobbyTaskScrollList->scrollItemList().empty());
    LobbyTaskScrollItem& card = *tasks->lobbyTaskScrollList->scrollItemList().front();
    ASSERT_TRUE(LobbyTutorialManager::isPlaying);
    EXPECT_EQ(ShownItem(), static_cast<int>(Type::TASK_CLICK));
    // The hand has to stand on the card itself, since the card's place is known only once the list
    // has been laid out.
    EXPECT_EQ(Item(Type::TASK_CLICK).transform()->position(), card.normal->transform()->position());

    PressHand(Type::TASK_CLICK);
    EXPECT_FALSE(LobbyTutorialManager::isPlaying);
    EXPECT_EQ(common.coin(), 0) << "the hand paid the first card";
    EXPECT_EQ(common.consumedCoin(), 300);
    // The task and its scripts take an unfixed time, so the loop polls for up to 40 rounds and
    // ends when the next tutorial starts. If none comes, the assertion after it fails.
    for (int i = 0; i < 40 && !LobbyTutorialManager::isPlaying; ++i) {
        Advance(0.5);
        EndScripts();
    }
    EXPECT_NE(UserData::Instance().taskData().GetDoneTask(1, "001_01"), nullptr);
    ASSERT_TRUE(LobbyTutorialManager::isPlaying) << "the first completed task brings the level button's hand";
    EXPECT_EQ(ShownItem(), static_cast<int>(Type::LEVEL_BALL));
    clicked();

    PressHand(Type::LEVEL_BALL);
    AdvanceFrames(3);
    // Here the order is the reverse of the task button's: the control reports first and the
    // tutorial second.
    EXPECT_EQ(clicked(), "Level Start,Tutorial-Level Start");
    ASSERT_TRUE(PopupShown<PopupGameStart>());
    rt::Handle<PopupGameStart> start;
    // The popup arrives through a callback that fills the local handle; the assertion below
    // confirms that it came before anything reads it.
    PopupManager::Instance()->Get<PopupGameStart>().Then([&start](rt::Handle<PopupGameStart> p) { start = p; });
    Advance(1.0);
    ASSERT_TRUE(start);
    // The popup asks for its hand once shown.
    ASSERT_TRUE(LobbyTutorialManager::isPlaying);
    EXPECT_EQ(ShownItem(), static_cast<int>(Type::GAME_START));
    EXPECT_FALSE(Manager()->goScriptBox->activeSelf()) << "the play hand says nothing";
    EXPECT_EQ(Item(Type::GAME_START).transform()->position(), start->btnPlay->transform()->position());

    PressHand(Type::GAME_START);
    Advance(1.0);
    EXPECT_FALSE(LobbyTutorialManager::isPlaying);
    EXPECT_EQ(SceneTransitionManagerRenew::Instance()->currentSceneType(), SceneType::E_INGAME);
    // All four steps have been shown in one visit, so each must now count as watched.
    for (Type type : {Type::TASK_UI_CLICK, Type::TASK_CLICK, Type::LEVEL_BALL, Type::GAME_START})
        EXPECT_FALSE(LobbyTutorialManager::IsAvailable(type)) << static_cast<int>(type);
}

TEST_F(LobbyTutorialManagerTest, ATapOnTheHighlightedControlAwayFromTheHandIsTaken) {
    ASSERT_TRUE(Loads(1));
    lobby().SetUIView(View::HOME);
    ASSERT_TRUE(LobbyTutorialManager::CheckAndExecute(Type::TASK_UI_CLICK, LobbyTutorialManager::kNoPosition));
    AdvanceFrames(3);
    ASSERT_EQ(ShownItem(), static_cast<int>(Type::TASK_UI_CLICK));
    // The ring's upper right, where the hand does not reach.
    const auto* ring = dynamic_cast<const rt::RectTransform*>(Item(Type::TASK_UI_CLICK).transform()->Find("Mask"));
    ASSERT_NE(ring, nullptr);
    rt::Vec3 corners[4];
    ring->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, and the point lies 15 percent of the way from corner 2 towards
    // corner 0. With corners at (0, 0) and (100, 100) it would be (85, 85), inside the ring but
    // away from its middle.
    const rt::Vec2 at{corners[2].x + (corners[0].x - corners[2].x) * 0.15f, corners[2].y + (corners[0].y - corners[2].y) * 0.15f};
    // The tap goes in as a pointer down and up at a screen point, so what lies there decides who
    // takes it. A frame passes in between so that the two are seen separately.
    backend().PointerDown(at);
    AdvanceFrames(1);
    backend().PointerUp(at);
    AdvanceFrames(3);
    EXPECT_EQ(lobby().eView(), View::TASK_UI);
    EXPECT_EQ(ShownItem(), static_cast<int>(Type::TASK_CLICK)) << "on to the first card's hand";
}

TEST_F(LobbyTutorialManagerTest, TheCardHandWithoutACardOnlyGoes) {
    ASSERT_TRUE(Loads(1));
    // Where its template stands, on the screen.
    EXPECT_TRUE(LobbyTutorialManager::CheckAndExecute(Type::TASK_CLICK, LobbyTutorialManager::kNoPosition));
    AdvanceFrames(3);
    ASSERT_EQ(ShownItem(), static_cast<int>(Type::TASK_CLICK));
    auto* tasks = static_cast<LobbyTasks*>(lobby().lobbyTasks.Get());
    ASSERT_TRUE(tasks->lobbyTaskScrollList->scrollItemList().empty()) << "the list was never opened";
    const int coins = UserData::Instance().commonData().coin();
    // The press finds no card to pass on to. It must still close the tutorial, take no coins and
    // start no task, so that the player is not left behind the dark background.
    PressHand(Type::TASK_CLICK);
    EXPECT_FALSE(LobbyTutorialManager::isPlaying);
    EXPECT_FALSE(Manager()->goBlackBg->activeSelf());
    EXPECT_EQ(ShownItem(), -1);
    EXPECT_EQ(UserData::Instance().commonData().coin(), coins);
    EXPECT_FALSE(UserData::Instance().currentOngoingTask.IsExist());
}

}  // namespace
