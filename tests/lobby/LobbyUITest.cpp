// The lobby's home interface: its slide, the heart counter, the level buttons, the blueprint
// and the place tabs.
#include "lobby/LobbyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "episode/TaskInstalledPinContainer.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyUIBlueprint.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/LobbyUIGoods.h"
#include "lobby/LobbyUILevelBall.h"
#include "lobby/LobbyUIPlace.h"
#include "lobby/PopupCrossPromotion.h"
#include "services/TF_CrossPromotionBase.h"
#include "shop/LobbyUIPiggyBank.h"
#include "shop/LobbyUIStarterPack.h"
#include "shop/PopupLifeShop.h"
#include "shop/PopupPiggyBank.h"
#include "shop/PopupStarterPack.h"
#include "platform/doubles/ScriptedServices.h"
#include "puzzle/scene/PopupGameStart.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "services/AnalyticsSdkManager.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/PopupCommon.h"
#include "userdata/TimerManager.h"
#include "userdata/UnlimitedLifeSystem.h"

namespace {

using namespace Brimlet;
using View = Lobby::E_View;

// The fixture reaches the interface's elements by type and presses their real buttons, then looks
// at the popup, view, cover or report that results. Lives, timers, user data and popups are shared
// singletons, so a step often depends on what the step before it left there.
class LobbyUITest : public brimtest::LobbyFixture {
protected:
    LobbyUI& ui() { return *lobby().lobbyUI; }
    LifeManager& lives() { return *LifeManager::Instance(); }
    LobbyUILevelBall& level() { return *ui().GetUI<LobbyUILevelBall>(); }
    // Asks the manager for the popup, gives it two frames, and returns it only if it is active
    // together with its parents. A popup that is loaded but hidden gives an empty handle, just
    // like one that never came.
    template <class T>
    rt::Handle<T> Shown() {
        rt::Handle<T> popup;
        PopupManager::Instance()->Get<T>().Then([&popup](rt::Handle<T> p) { popup = p; });
        AdvanceFrames(2);
        return popup && popup->gameObject()->activeInHierarchy() ? popup : rt::Handle<T>{};
    }
    // The heart counter as the goods bar holds it.
    LobbyUIHeart* Heart() {
        // The children carry the names under which the counter's parts are looked up. Plus has to
        // exist before its mark and button are attached, and the counter component goes on last,
        // when everything it may look for is in place.
        rt::GameObject* go = rt::GameObject::Create("Heart");
        for (const char* part : {"Icon", "Unlimited", "Plus"}) rt::GameObject::Create(part, go->transform());
        rt::GameObject::Create("Mark", go->transform()->Find("Plus"));
        for (const char* label : {"Amount", "Time"}) rt::GameObject::Create(label, go->transform())->AddComponent<rt::Text>();
        go->transform()->Find("Plus")->gameObject()->AddComponent<rt::Button>();
        return go->AddComponent<LobbyUIHeart>();
    }
};

TEST_F(LobbyUITest, ElementsAreFoundByTypeAndAShowThenHideInOneFrameOnlySlidesOut) {
    EXPECT_NE(ui().GetUI<LobbyUILevelBall>(), nullptr);
    EXPECT_EQ(ui().GetUI<LobbyUIBlueprint>(), ui().GetUI<LobbyUIBlueprint>());
    EXPECT_EQ(ui().GetUI<LobbyUICash>(), nullptr) << "the counters stand in the goods bar";

    // No frame passes between the two calls, so the later one has to win: the interface ends
    // hidden and not half shown.
    ui().Show();
    ui().Hide();
    AdvanceFrames(1);
    EXPECT_EQ(ui().eVisibleState(), E_VisibleState::HIDE);
    EXPECT_TRUE(CoverHeldBy(CoverManager::E_Type::LOBBY_UI_DISPLAY)) << "no taps while it slides out";
    Advance(0.5);
    // The cover must end with the slide; if it stayed, the lobby would take no more taps.
    EXPECT_FALSE(CoverHeldBy(CoverManager::E_Type::LOBBY_UI_DISPLAY));
    EXPECT_TRUE(ui().gameObject()->activeSelf()) << "a slide keeps the object";

    // Unlike the slide, this switches the object itself off, so Show must switch it on again
    // before anything can slide in.
    ui().HideImmediately();
    EXPECT_FALSE(ui().gameObject()->activeSelf());
    ui().Show();
    AdvanceFrames(2);
    EXPECT_EQ(ui().eVisibleState(), E_VisibleState::SHOW);
}

TEST_F(LobbyUITest, TheHeartCounterShowsFullTheRefillTimeOrTheUnlimitedPeriod) {
    // The life manager becomes ready only after a frame, and the counter's first text depends on
    // it.
    AdvanceFrames(1);
    ASSERT_TRUE(lives().isReady());
    LobbyUIHeart* heart = Heart();
    heart->Show();
    EXPECT_EQ(heart->textQuantity->text(), "5");
    EXPECT_EQ(heart->textTime->text(), LocalString(LobbyUIHeart::kFullTextId));
    EXPECT_FALSE(heart->goPlus->activeSelf());

    struct Case {
        float countdown;
        std::string shown;
    };
    // Two of the five lives go, which leaves 3 and sets the refill countdown running; with full
    // lives the label would show the full text instead of a time.
    lives().Decrease(2);
    // Fractions of a second are dropped: 1199.5 counts as 1199, which is 19 minutes and 59
    // seconds. From an hour on the text has another form, so that case takes its expected value
    // from the same formatter.
    const Case cases[] = {{59, "00:59"}, {3725, TimerManager::GetRemainMMSSOrHour(3725)}, {1199.5f, "19:59"}};
    for (const Case& c : cases) {
        TimerManager::Instance()->Modify(LifeManager::TIMER_ID, c.countdown);
        heart->Refresh();
        EXPECT_EQ(heart->textTime->text(), c.shown);
        EXPECT_EQ(heart->textQuantity->text(), "3");
        EXPECT_TRUE(heart->goPlus->activeSelf());
    }
    // The loop compared the long time only with its own formatter, so the number is checked here:
    // 3725 seconds is one hour and 125 seconds.
    EXPECT_EQ(TimerManager::GetRemainMMSSOrHour(3725).substr(0, 1), "1") << "one whole hour";

    // Nothing left of the countdown: the due life comes first, and the next period is shown.
    TimerManager::Instance()->Modify(LifeManager::TIMER_ID, 0);
    heart->Refresh();
    EXPECT_EQ(heart->textQuantity->text(), "4");
    EXPECT_EQ(heart->textTime->text(), "20:00");

    // The unlimited period takes precedence over the count: its icon replaces the heart and the
    // plus goes, although a life is still missing.
    UnlimitedLifeSystem::AddTime(600);
    heart->Refresh();
    EXPECT_TRUE(heart->unlimitedIcon->activeSelf());
    EXPECT_FALSE(heart->transIcon->gameObject()->activeSelf());
    EXPECT_FALSE(heart->goPlus->activeSelf());
    // The plus is hidden and could not be tapped, so the handler is called directly to show that
    // it refuses by itself.
    heart->OnClickHeartPlus();
    AdvanceFrames(2);
    EXPECT_FALSE(PopupShown<PopupLifeShop>()) << "nothing to buy with unlimited lives";
}

TEST_F(LobbyUITest, TheLevelButtonOpensTheStartPopupOnlyWithALifeAndStaysOffWhileItIsOpen) {
    WatchLobbyTutorials();
    LoadLevelTables();
    AdvanceFrames(1);
    // All five lives are spent, so the press must lead to the life shop and not to a level.
    lives().Decrease(5);
    ASSERT_TRUE(Press(level().button));
    AdvanceFrames(3);
    EXPECT_TRUE(PopupShown<PopupLifeShop>());
    EXPECT_FALSE(PopupShown<PopupGameStart>());
    PopupManager::Instance()->HideImmediately<PopupLifeShop>();

    // The count stays at zero; only the unlimited period is added, so it alone must be enough to
    // open the start popup.
    UnlimitedLifeSystem::AddTime(600);
    ASSERT_TRUE(Press(level().button));
    AdvanceFrames(3);
    const rt::Handle<PopupGameStart> popup = Shown<PopupGameStart>();
    ASSERT_TRUE(popup) << "unlimited lives start a level with none left";
    // While the popup is open the button is off, which keeps a second press from opening it again.
    // Both ways out, closing and playing, have to turn it on again.
    EXPECT_FALSE(level().button->enabled());
    Advance(1.0);
    ASSERT_TRUE(Press(popup->btnClose));
    Advance(1.0);
    EXPECT_TRUE(level().button->enabled());
    EXPECT_TRUE(lobby().IsShow());
    EXPECT_EQ(SceneTransitionManagerRenew::Instance()->currentSceneType(), SceneType::E_LOBBY);

    ASSERT_TRUE(Press(level().button));
    AdvanceFrames(3);
    ASSERT_TRUE(Shown<PopupGameStart>());
    Advance(1.0);
    // This is still the handle from the first opening. It works because the manager shows the same
    // popup object again instead of building a new one.
    ASSERT_TRUE(Press(popup->btnPlay));
    Advance(1.0);
    EXPECT_TRUE(level().button->enabled());
    EXPECT_EQ(SceneTransitionManagerRenew::Instance()->currentSceneType(), SceneType::E_INGAME);
    EXPECT_FALSE(lobby().IsShow()) << "the lobby ends as the puzzle starts";
}

TEST_F(LobbyUITest, PastTheLastLevelTheLockLeadsToComingSoonAndThenTheCrossPromotion) {
    // One above the last level is the first value at which no level is left to play, so the lock
    // takes the button's place.
    UserData::Instance().commonData().level = GameConfig::option.MAX_LEVEL + 1;
    ui().Show();
    EXPECT_TRUE(level().lockObject->activeSelf());
    Advance(1.0);
    ASSERT_TRUE(Press(level()._buttonLock));
    AdvanceFrames(3);
    const rt::Handle<PopupCommon> box = Shown<PopupCommon>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(PopupShown<PopupCrossPromotion>());
    Advance(1.0);
    // The single button closes the message and is the moment at which the cross promotion may
    // follow; with no offer set it must end there.
    ASSERT_TRUE(Press(box->buttonOne));
    Advance(1.0);
    EXPECT_FALSE(PopupShown<PopupCrossPromotion>()) << "no offer came this run";
    // An offer with default values is enough, because its presence and not its content decides
    // whether the popup opens.
    TF_CrossPromotionBase::Instance().currentCrossPromotionData = CrosspromotionData{};
    ASSERT_TRUE(Press(level()._buttonLock));
    AdvanceFrames(3);
    ASSERT_TRUE(Shown<PopupCommon>());
    Advance(1.0);
    ASSERT_TRUE(Press(box->buttonOne));
    Advance(1.0);
    EXPECT_TRUE(PopupShown<PopupCrossPromotion>());

    // The lock has to follow the level back down, so Show must work it out anew each time.
    UserData::Instance().commonData().level = 1;
    ui().Show();
    EXPECT_FALSE(level().lockObject->activeSelf());
    EXPECT_EQ(level().textLevel->text(), "1");
}

TEST_F(LobbyUITest, TheOffersStandInTheInterfaceWhenDueAndOpenTheirPopupsByAPress) {
    LobbyUIPiggyBank* bank = ui().GetUI<LobbyUIPiggyBank>();
    LobbyUIStarterPack* pack = ui().GetUI<LobbyUIStarterPack>();
    ASSERT_TRUE(bank && pack) << "both are elements of the interface";
    UserData& user = UserData::Instance();
    user.commonData().level = 1;
    ui().Show();
    AdvanceFrames(2);
    EXPECT_FALSE(bank->gameObject()->activeSelf()) << "below the bank's level";
    EXPECT_FALSE(pack->gameObject()->activeSelf()) << "no pack on sale";

    // The bank from its level on, and the pack once its sale starts: the lobby's once-a-second
    // timer shows the pack's button with the time left.
    GameConfig::option.STARTERPACK_ON = 1;
    // The level has to satisfy both offers at once. A pack level of 8 would give 12, and one of 20
    // would give 20.
    user.commonData().level = std::max(12, GameConfig::option.STARTERPACK_LEVEL);
    lobby().InitShow();
    // Slightly more than a second lets the timer fire once, which is what brings the pack's button
    // up.
    Advance(1.1);
    EXPECT_TRUE(pack->gameObject()->activeInHierarchy());
    const std::string left = pack->_txtRemainSeconds->text();
    // Only the shape is checked, because the time left keeps changing: eight characters with
    // colons at positions 2 and 5, as in 23:59:59.
    EXPECT_TRUE(left.size() == 8 && left[2] == ':' && left[5] == ':') << "hours, minutes and seconds: " << left;
    // The bank appears when the interface is shown, not through the timer, so Show is called again
    // now that the level is high enough.
    ui().Show();
    AdvanceFrames(2);
    ASSERT_TRUE(bank->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Press(bank->button));
    EXPECT_TRUE(Shown<PopupPiggyBank>());
    PopupManager::Instance()->Hide<PopupPiggyBank>();
    Advance(1.0);
    ASSERT_TRUE(Press(pack->button));
    EXPECT_TRUE(Shown<PopupStarterPack>());
}

TEST_F(LobbyUITest, TheBonusButtonHidesItselfWhenNoSpecialLevelIsOpen) {
    // The button is switched on by hand although no special level is open. The press must notice
    // this, take the button away and open nothing.
    rt::GameObject* bonus = level().goBonusLevelButton.Get();
    bonus->SetActive(true);
    ASSERT_TRUE(Press(bonus->GetComponent<LobbyUIBonusLevelBall>()->button));
    AdvanceFrames(3);
    EXPECT_FALSE(bonus->activeSelf());
    EXPECT_FALSE(PopupShown<PopupGameStart>());
}

TEST_F(LobbyUITest, TheBlueprintClosesOnlyAfterItsBlockAndGoesBackToTheViewBefore) {
    ASSERT_TRUE(Loads(1));
    lobby().SetUIView(View::HOME);
    LobbyUIBlueprint* blueprint = ui().GetUI<LobbyUIBlueprint>();
    Advance(1.0);
    ASSERT_TRUE(Press(blueprint->button));
    // The view goes to NONE while the blueprint is up, so the lobby has to remember HOME in order
    // to return to it at the end.
    EXPECT_EQ(lobby().eView(), View::NONE);
    EXPECT_TRUE(lobby().currentEpisode()->activeBlueprint());
    EXPECT_FALSE(blueprint->buttonBlueprintOff->gameObject()->activeSelf());
    Advance(0.2);
    // The off button is still hidden at 0.2 seconds, so the handler is called directly. The half
    // second protects against closing the blueprint with the same burst of input that opened it.
    blueprint->OnClickBlueprintOff();  // as the back key does
    EXPECT_TRUE(lobby().currentEpisode()->activeBlueprint()) << "the back key within half a second is ignored";
    // Together with the 0.2 seconds before, 0.7 have now passed, which is beyond the block, and
    // the button may appear.
    Advance(0.5);
    EXPECT_TRUE(blueprint->buttonBlueprintOff->gameObject()->activeSelf());
    ASSERT_TRUE(Press(blueprint->buttonBlueprintOff));
    EXPECT_FALSE(lobby().currentEpisode()->activeBlueprint());
    EXPECT_EQ(lobby().eView(), View::HOME);
    EXPECT_FALSE(blueprint->buttonBlueprintOff->gameObject()->activeSelf());
}

TEST_F(LobbyUITest, PlaceTabsWithTheirLocksClosed) {
    ASSERT_TRUE(Loads(1));
    LobbyUIPlace* place = ui().GetUI<LobbyUIPlace>();
    TaskInstalledPinContainer* pins = rt::GameObject::Create("Pins")->AddComponent<TaskInstalledPinContainer>();
    lobby().currentEpisode()->pinContainer = pins;
    // No task has been done in this test, so both further places must come out locked.
    place->CheckAvaliable();
    EXPECT_FALSE(place->buttonInterior->interactable());
    EXPECT_FALSE(place->buttonDressUp->interactable());
    EXPECT_TRUE(place->interiorPlaceLock->goLock->activeSelf());

    // Select is called directly because the locked tab takes no press. It still switches the
    // place, showing house and pins, but leaves every mark off.
    place->Select(LobbyUIPlace::E_Type::INTERIOR);
    EXPECT_TRUE(lobby().currentEpisode()->IsShow());
    EXPECT_TRUE(pins->IsShowSelf());
    for (const auto& mark : place->arrSelected) EXPECT_FALSE(mark->activeSelf()) << "no mark for a locked place";

    place->Select(LobbyUIPlace::E_Type::DRESS_UP);
    EXPECT_FALSE(lobby().currentEpisode()->IsShow()) << "the dress room hides the house";
    EXPECT_FALSE(pins->IsShowSelf());
    // Back on the main tab the house returns and the mark is set, since this place has no lock.
    place->Select(LobbyUIPlace::E_Type::MAIN);
    EXPECT_TRUE(lobby().currentEpisode()->IsShow());
    EXPECT_TRUE(place->arrSelected[0]->activeSelf());
}

// Most lobby buttons report their press with the button's name; some report only when they
// open something, some never.
TEST_F(LobbyUITest, ButtonsReportTheirNamesAndTheExceptionsReportNothing) {
    platform::RecordingAnalytics analytics;
    // The recorder has to be in place before Initialize, and the start is answered with success
    // before any button is pressed.
    AnalyticsSdkManager::analytics = &analytics;
    AnalyticsSdkManager::Initialize(nullptr);
    analytics.AnswerStart(true);
    AdvanceFrames(1);
    ASSERT_TRUE(Loads(1));
    // Takes the names of all clicks recorded so far, joined by commas, and empties the record;
    // other events are skipped and lost with it.
    const auto names = [&analytics] {
        std::string names;
        for (const auto& e : analytics.events) {
            if (e.name != "LOBBY_BUTTON_CLICKED") continue;
            for (const auto& [key, value] : e.params)
                if (key == "CATEGORY") names += (names.empty() ? "" : ",") + value;
        }
        analytics.events.clear();
        return names;
    };
    // Each press from the home view, which is restored after it.
    const auto reported = [&](rt::Button* button) {
        analytics.events.clear();
        EXPECT_TRUE(Press(button));
        const std::string told = names();
        AdvanceFrames(3);
        PopupManager::Instance()->HideAll();
        // The blueprint is a state of the episode and not a popup, so it needs closing apart from
        // HideAll.
        if (lobby().currentEpisode()->activeBlueprint()) lobby().currentEpisode()->SetActiveBlueprint(false);
        lobby().SetUIView(View::HOME);
        Advance(1.0);
        return told;
    };
    // A hidden or locked button takes no tap: its handler is called to show it tells nothing wrong.
    const auto handled = [&](const std::function<void()>& press) {
        analytics.events.clear();
        press();
        return names();
    };
    WatchLobbyTutorials();
    lobby().SetUIView(View::HOME);
    Advance(1.0);
    LobbyUIPlace* place = ui().GetUI<LobbyUIPlace>();
    EXPECT_EQ(reported(place->buttonMain.Get()), "Main");
    EXPECT_EQ(reported(ui().GetUI<LobbyUITasks>()->button.Get()), "Task");
    EXPECT_EQ(reported(ui().GetUI<LobbyUISetting>()->button.Get()), "Option");
    EXPECT_EQ(reported(ui().GetUI<LobbyUIAdmin>()->button.Get()), "Episode");
    EXPECT_EQ(handled([&] { Heart()->OnClickHeartPlus(); }), "") << "full lives: nothing opens, nothing is told";
    EXPECT_EQ(reported(level().button.Get()), "Level Start");
    // Opening the start popup turned the button off, so it is turned on by hand to make sure that
    // the next press is taken.
    level().button->SetEnabled(true);
    // With no lives left the same button reports under another name, so that a refused start can
    // be told from a real one.
    lives().Decrease(5);
    EXPECT_EQ(reported(level().button.Get()), "No Life-Level Start");
    EXPECT_EQ(reported(ui().GetUI<LobbyUIBlueprint>()->button.Get()), "Blue Print");
    EXPECT_EQ(handled([&] { place->OnClickButton(LobbyUIPlace::E_Type::INTERIOR); }), "Interior") << "locked here, before its task";
    EXPECT_EQ(handled([&] { level().OnClickLock(); }), "");
    EXPECT_EQ(handled([&] { level().goBonusLevelButton->GetComponent<LobbyUIBonusLevelBall>()->OnClickSpecialLevelBall(); }), "");
    // The recorder is a local of this test, so the shared pointer is dropped before it goes out of
    // scope.
    AnalyticsSdkManager::analytics = nullptr;
    AnalyticsSdkManager::Reset();
}

}  // namespace
