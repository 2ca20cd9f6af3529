/*
 * Boots the game's start-up on a headless engine and checks what stands afterwards, who receives
 * the back key, how a reconnect rebuilds it all, and what happens on focus, pause and quit. One
 * fixture boots through the title screen before each test; the other derives from it but leaves
 * the boot to the test, so that the title screen itself can be observed. Frames advance engine
 * time, while the bundle checks wait for real time, so the boot helpers do both. Managers and
 * static hooks outlive a test, and whatever a test sets there it must put back.
 */
#include "startup/Container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "episode/StructureEpisode.h"
#include "episode/StructureTaskTypeBase.h"
#include "assets/AssetBundleManager.h"
#include "characters/PopupEpisodeMove.h"
#include "download/PopupResourceDownload.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUIBlueprint.h"
#include "network/NetworkManager.h"
#include "platform/doubles/RecordingDevice.h"
#include "runtime/Application.h"
#include "runtime/Log.h"
#include "runtime/SceneManager.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "services/BrimAppEvent.h"
#include "shop/TopGoodsUI.h"
#include "lobby/LobbyUIGoods.h"
#include "support/DevelopmentLog.h"
#include "tables/TableManager.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "services/LocalPushManager.h"
#include "foundation/BrimSDK.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "startup/BrimSDKSetup.h"
#include "startup/SceneLoader.h"
#include "support/HeadlessFixture.h"
#include "ui/CoverManager.h"
#include "ui/EffectCollectBase.h"
#include "ui/EffectManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/UserData.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"

namespace Brimlet {

// Ignores the back key.
class ContainerTestNoBack : public AbstractPopup {
public:
    // The flag makes the popup refuse the key, but the key still ends at the popup and does not
    // pass to what lies behind it.
    void BrimAwake() override { _bApplyAndroidBackButton = false; }
};

}  // namespace Brimlet

namespace {

using namespace Brimlet;

class ContainerTest : public brimtest::HeadlessFixture {
protected:
    // The engine must exist before anything is registered with it, and templates and scenes must
    // be registered before the splash scene loads, as the boot builds from them.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterStartupTemplates(engine().assets());
        RegisterStartupScenes(engine().scenes());
        RegisterPopupTemplate<ContainerTestNoBack>(engine().assets(), [](rt::Transform* parent) {
            rt::RectTransform* root = CreatePopupRoot("ContainerTestNoBack", parent);
            root->gameObject()->AddComponent<ContainerTestNoBack>();
            return root->gameObject();
        });
        (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
        RunUntilStarted();
    }
    // Runs frames until `done`: the bundle checks of the start-up end with an HTTP answer (here
    // a failure, there being no content server), which arrives in real time.
    template <class Done>
    void RunUntil(Done done) {
        // The limit lets a boot that hangs end as a failed test. Nothing is reported when it is
        // reached, so callers check the condition again afterwards.
        for (int i = 0; i < 10000 && !done(); ++i) {
            AdvanceFrames(1);
            // Stepping frames passes engine time only; the sleep gives the HTTP failure real time
            // to arrive, 10 seconds at the least over all rounds.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Until a container's title screen has shown its start button, which is pressed, and gone.
    void RunUntilStarted() {
        // Looks the title screen up anew on each call, since it goes away during the wait and a
        // reconnect replaces the container. No container and no title screen both give null.
        auto title = [] { return Container::HasInstance() ? Container::Instance()->initScreen.Get() : nullptr; };
        // Ends on either outcome: the title screen is already gone, or it waits at its last step
        // for the button.
        RunUntil([&] { return Container::HasInstance() && (!title() || title()->step() == InitScreen::E_Step::COMPLETE); });
        if (title()) {
            ASSERT_EQ(title()->step(), InitScreen::E_Step::COMPLETE) << "the boot stopped before its start button";
            ASSERT_TRUE(Press(title()->buttonStart));
        }
        // Pressing the button only begins the way out; the lobby is ready for a test once the
        // title screen has disappeared.
        RunUntil([&] { return Container::HasInstance() && !title(); });
    }
    // The key is handled in the frames that follow, so the helper steps three before the caller
    // looks at the result.
    void PressBack() {
        backend().PressKey(rt::KeyCode::Escape);
        AdvanceFrames(3);
    }
    // Asks HasInstance first, so that the question can be put before there is a popup manager.
    bool quitQuestionShown() { return PopupManager::HasInstance() && PopupManager::Instance()->IsShow<PopupCommon>(); }
    // Without a current episode the container ignores the back key, so tests that expect an answer
    // to it call this first.
    void GiveLobbyAnEpisode() {
        episode = rt::GameObject::Create("Episode")->AddComponent<StructureEpisode>();
        // The house's blueprint drawing, hidden until the blueprint is shown.
        rt::GameObject* drawing = rt::GameObject::Create("Blueprint", episode->transform());
        drawing->SetActive(false);
        // The lobby shows and hides the blueprint through the episode's interior, so the drawing
        // is hooked up there when there is one.
        if (episode->interior) episode->interior->goBlueprint = drawing;
        Lobby::Instance()->SetCurrentEpisode(episode);
    }
    StructureEpisode* episode = nullptr;
};

TEST_F(ContainerTest, StartsIntoTheContainerWithGameAndLobbyBeside) {
    rt::SceneManager& scenes = engine().scenes();
    EXPECT_NE(scenes.GetSceneByName("Container"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("Game"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("Lobby"), nullptr);
    ASSERT_TRUE(Container::HasInstance());
    EXPECT_FALSE(Container::Instance()->initScreen);  // the title screen completed and went
    EXPECT_TRUE(Lobby::HasInstance());
    EXPECT_EQ(Lobby::Instance()->eView(), Lobby::E_View::HOME);
    // The goods bar with its counters stands over the home view: the heart among them grants
    // the lives the refill has earned.
    ASSERT_TRUE(TopGoodsUI::HasInstance());
    EXPECT_TRUE(TopGoodsUI::Instance()->gameObject()->activeInHierarchy());
    // The cast checks the kind of counter: a plain goods counter in the heart's place would also
    // be non-null but would grant no lives.
    EXPECT_NE(dynamic_cast<LobbyUIHeart*>(TopGoodsUI::Instance()->heart.Get()), nullptr);
}

// Removes one obstacle at a time, so each press shows the next rule in line: no episode, then the
// cover, then the task list, then the quit question.
TEST_F(ContainerTest, BackKeyGuardsAndPrecedence) {
    PressBack();  // no current episode yet: ignored
    EXPECT_FALSE(quitQuestionShown());

    GiveLobbyAnEpisode();
    // The cover swallows the key even though an episode is set now, so the silence here has a
    // different cause from the first press.
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::NETWORK, false);
    PressBack();  // under the cover: ignored
    EXPECT_FALSE(quitQuestionShown());
    CoverManager::Instance()->Hide(CoverManager::E_Type::NETWORK);

    rt::GameObject* tasks = rt::GameObject::Create("Tasks");
    // The lobby needs an object to show for its task view, and this bare one is enough.
    Lobby::Instance()->lobbyTasks = tasks->AddComponent<DisplayMonoBehaviour>();
    Lobby::Instance()->SetUIView(Lobby::E_View::TASK_UI);
    PressBack();  // the task list goes back home first
    EXPECT_EQ(Lobby::Instance()->eView(), Lobby::E_View::HOME);
    EXPECT_FALSE(quitQuestionShown());

    PressBack();  // nothing else: the quit question
    AdvanceFrames(60);
    EXPECT_TRUE(quitQuestionShown());
    // One press must open exactly one popup.
    EXPECT_EQ(PopupManager::Instance()->popups().size(), 1u);
    PressBack();  // the top popup takes it: the question closes, no second one opens
    AdvanceFrames(60);
    EXPECT_FALSE(quitQuestionShown());
    // Closing the question with the back key counts as declining it.
    EXPECT_FALSE(engine().quitRequested());
}

TEST_F(ContainerTest, BackKeyClosesTheBlueprintFirstAndAPopupWithoutBackSwallowsIt) {
    GiveLobbyAnEpisode();
    Lobby* lobby = Lobby::Instance();
    rt::GameObject* tasks = rt::GameObject::Create("Tasks");
    lobby->lobbyTasks = tasks->AddComponent<DisplayMonoBehaviour>();
    lobby->SetUIView(Lobby::E_View::TASK_UI);
    LobbyUIBlueprint* blueprint = lobby->lobbyUI->GetUI<LobbyUIBlueprint>();
    ASSERT_NE(blueprint, nullptr);
    blueprint->ShowBlueprint();
    // With the task list active underneath, a key that reached past the blueprint would also send
    // the lobby home, and the view check below would notice.
    tasks->SetActive(true);  // the blueprint over a shown task list
    ASSERT_TRUE(episode->activeBlueprint());
    // The blueprint refuses to close for kBlockSeconds after it opens; without this wait the press
    // would be ignored.
    Advance(LobbyUIBlueprint::kBlockSeconds + 0.1);  // it cannot be closed at once

    PressBack();  // only the blueprint closes, back to the view it was opened from
    EXPECT_FALSE(episode->activeBlueprint());
    EXPECT_EQ(lobby->eView(), Lobby::E_View::TASK_UI);
    EXPECT_FALSE(quitQuestionShown());

    (void)PopupManager::Instance()->Show<ContainerTestNoBack>();
    AdvanceFrames(5);
    ASSERT_TRUE(PopupManager::Instance()->IsShow<ContainerTestNoBack>());
    // Three presses, because a leak would show in stages: the first would take the lobby from the
    // task list to home, the next would bring up the quit question.
    for (int i = 0; i < 3; ++i) PressBack();  // swallowed: the popup stays, nothing behind it moves
    EXPECT_TRUE(PopupManager::Instance()->IsShow<ContainerTestNoBack>());
    EXPECT_EQ(lobby->eView(), Lobby::E_View::TASK_UI);
    EXPECT_FALSE(quitQuestionShown());
}

TEST_F(ContainerTest, TheBackKeyDoesNotReachTheDownloadPopup) {
    GiveLobbyAnEpisode();
    (void)PopupManager::Instance()->Show<PopupResourceDownload>();
    AdvanceFrames(5);
    ASSERT_TRUE(PopupManager::Instance()->IsShow<PopupResourceDownload>());
    PopupResourceDownload* popup = nullptr;
    // The list pairs each popup's name with its object. The cast turns the base entry into the
    // type that has SetData, and the assertion below covers both a missing entry and a wrong type.
    for (const auto& [name, entry] : PopupManager::Instance()->popups())
        if (name == "PopupResourceDownload") popup = dynamic_cast<PopupResourceDownload*>(entry.Get());
    ASSERT_NE(popup, nullptr);
    for (const auto type : {PopupResourceDownload::E_Type::NEW_EPISODE_FORCE, PopupResourceDownload::E_Type::NEW_EPISODE_MANUALLY}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Changes the type of the popup that is already open, so the second round needs no new
        // one. The forced and the manual download must both withstand the key.
        popup->SetData(1024, type, "", nullptr);
        for (int i = 0; i < 3; ++i) PressBack();
        EXPECT_TRUE(PopupManager::Instance()->IsShow<PopupResourceDownload>());
        EXPECT_FALSE(quitQuestionShown());
    }
}

TEST_F(ContainerTest, QuitQuestionButtonsTappedByName) {
    GiveLobbyAnEpisode();
    PressBack();
    AdvanceFrames(60);
    ASSERT_TRUE(quitQuestionShown());
    // Taps the named button where it is drawn, as a player does.
    const auto tap = [&](const char* name) {
        // Draws a fresh frame first, so that the bounds belong to what is on screen now.
        AdvanceFrames(1);
        const rt::DrawCommand* shown = engine().graphics().drawList().FindObject(name);
        ASSERT_NE(shown, nullptr) << name << " is not shown";
        // The bounds give a corner and a size, so adding half of each hits the middle of the
        // button.
        backend().Tap({shown->bounds.x + shown->bounds.width / 2, shown->bounds.y + shown->bounds.height / 2});
        AdvanceFrames(60);
    };
    tap("ButtonLeft");  // only closes the box
    EXPECT_FALSE(quitQuestionShown());
    EXPECT_FALSE(engine().quitRequested());
    PressBack();
    AdvanceFrames(60);
    ASSERT_TRUE(quitQuestionShown());
    tap("ButtonRight");  // quits
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ContainerTest, AFlyingCoinIsDrawnOnTheEffectCanvasOverThePopupsAndUnderTheCover) {
    GiveLobbyAnEpisode();
    // Opens the quit question only to have a popup on screen for the coin to fly over.
    PressBack();
    AdvanceFrames(60);
    ASSERT_TRUE(quitQuestionShown());
    ASSERT_TRUE(EffectManager::HasInstance());
    EffectManager* effects = EffectManager::Instance();
    ASSERT_TRUE(effects->rtCanvas);
    ASSERT_NE(effects->common(), nullptr);
    effects->common()->CoinCollect({540, 960, 0}, {100, 1800, 0}, 5, nullptr);
    // Two frames in, the coin has appeared and is still on its way to the goal.
    AdvanceFrames(2);

    EffectCoinCollect* coin = nullptr;
    // The children can include coins that are not in use, so only an active one counts.
    for (EffectCoinCollect* c : effects->gameObject()->GetComponentsInChildren<EffectCoinCollect>())
        if (c->gameObject()->activeInHierarchy()) coin = c;
    ASSERT_NE(coin, nullptr);
    const rt::Canvas* canvas = coin->gameObject()->GetComponentInParent<rt::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->rectTransform(), effects->rtCanvas.Get());
    EXPECT_TRUE(canvas->isRootCanvas());
    // Drawn after the question box the player is looking at.
    const std::vector<const rt::DrawCommand*> drawn = engine().graphics().drawList().ScreenCommands();
    // Returns the position of the last command drawn for the name, or -1 when there is none.
    // Decreasing inside the condition keeps the unsigned index from wrapping below zero, also for
    // an empty list.
    const auto at = [&](const char* name) {
        for (size_t i = drawn.size(); i-- > 0;)
            if (drawn[i]->objectName == name) return static_cast<int>(i);
        return -1;
    };
    // Without this a popup that was not drawn at all would give -1, and the comparison below would
    // pass for any coin.
    ASSERT_GE(at("ButtonLeft"), 0);
    EXPECT_GT(at("EffectCoinCollect"), at("ButtonLeft")) << "the coin is not drawn over the popup";
    const rt::Transform* cover = Container::Instance()->transform()->Find("CoverCanvas");
    ASSERT_NE(cover, nullptr);
    // The cover sorts higher than the effects, so a coin in flight disappears beneath it.
    EXPECT_LT(canvas->sortingOrder(), cover->gameObject()->GetComponent<rt::Canvas>()->sortingOrder());
}

TEST_F(ContainerTest, ThePopupsScaleWithTheWindowAndStandOverTheLobby) {
    // Halves both sides of a 1080 by 1920 layout, so the scale is 0.5 whether a canvas follows the
    // width or the height.
    SetScreen(540, 960);
    GiveLobbyAnEpisode();
    PressBack();
    AdvanceFrames(60);
    ASSERT_TRUE(quitQuestionShown());
    ASSERT_NE(PopupManager::Instance()->currentPopup(), nullptr);
    rt::GameObject* popup = PopupManager::Instance()->currentPopup()->gameObject();
    const rt::Canvas* canvas = popup->GetComponentInParent<rt::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // A half-size window shows the popup at half size, as it shows the lobby.
    EXPECT_FLOAT_EQ(canvas->effectiveScale(), 0.5f);
    const rt::GameObject* lobbyCanvas = rt::GameObject::Find("LobbyCanvas");
    ASSERT_NE(lobbyCanvas, nullptr);
    const rt::Canvas* lobby = lobbyCanvas->GetComponent<rt::Canvas>();
    EXPECT_FLOAT_EQ(lobby->effectiveScale(), 0.5f);
    // Equal scales say nothing about which is on top; the sorting order decides that.
    EXPECT_GT(canvas->sortingOrder(), lobby->sortingOrder()) << "the lobby's interface is drawn over the popup";
}

TEST_F(ContainerTest, ReconnectTearsDownAndLoadsTheContainerAnew) {
    const Container* before = Container::Instance();
    // The network manager has to survive the reconnect, so its address is kept for comparison. The
    // container is held to the opposite.
    const NetworkManager* network = &NetworkManager::Instance();
    LocalDataManager::Instance().SetUID("uid");
    GiveLobbyAnEpisode();
    PressBack();
    AdvanceFrames(60);
    ASSERT_TRUE(quitQuestionShown());

    Container::Instance()->Reconnect();
    // The teardown does not start at once: after two frames the old popup must still be there.
    AdvanceFrames(2);  // three frames of grace
    EXPECT_TRUE(quitQuestionShown());
    AdvanceFrames(5);
    // The new container runs its own title screen, which waits for its start button just like the
    // first.
    RunUntilStarted();
    rt::SceneManager& scenes = engine().scenes();
    EXPECT_EQ(scenes.GetSceneByName(SceneLoader::RECONNECT), nullptr);  // unloaded by the new container
    ASSERT_TRUE(Container::HasInstance());
    // The old pointer is only compared here; its object is gone and must not be used.
    EXPECT_NE(Container::Instance(), before);
    EXPECT_FALSE(Container::Instance()->initScreen);  // the title screen ran anew
    EXPECT_NE(scenes.GetSceneByName("Game"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("Lobby"), nullptr);
    EXPECT_FALSE(quitQuestionShown());
    EXPECT_NE(&NetworkManager::Instance(), network);
    EXPECT_TRUE(LocalDataManager::Instance().isReady());  // reset, then set anew by the new title screen
    // The episode given to the old lobby does not carry over, so the back key would be ignored
    // again until a new one is set.
    EXPECT_FALSE(Lobby::Instance()->currentEpisode());
    ASSERT_TRUE(EffectManager::HasInstance());
    EXPECT_TRUE(EffectManager::Instance()->rtCanvas) << "the new container's effects have a canvas";
}

// The app's focus, pause and quit by phase: what is saved, scheduled, renewed and cancelled.
class ContainerPhaseTest : public ContainerTest {
protected:
    // Calls the headless set-up directly and passes over ContainerTest's, which would boot at once
    // and end the title screen before a test could look at it.
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The log shows the token requests.
        rt::SetLogSink([this](rt::LogLevel, std::string_view message) { logged.emplace_back(message); });
        LocalPushManager::notifications = &device;
        // The player's id is set on both stores before the user data initializes, so that records
        // and keys belong to one known player.
        LocalDataManager::Instance().SetUID("uid");
        PlayerPrefsManager::SetUID("uid");
        UserData::Instance().Initialize();
        RegisterStartupTemplates(engine().assets());
        RegisterStartupScenes(engine().scenes());
    }
    void TearDown() override {
        // The hook is static while the recording belongs to this test object, so it is cleared
        // before the object goes.
        LocalPushManager::notifications = nullptr;
        HeadlessFixture::TearDown();
    }
    void Boot() {
        (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
        RunUntilStarted();
        ASSERT_TRUE(Container::HasInstance());
        ASSERT_FALSE(Container::Instance()->initScreen);
    }
    // Counts log lines that match this text exactly, so rewording the message would make the count
    // 0.
    int TokenRequests() const {
        return static_cast<int>(std::count(logged.begin(), logged.end(), "NetworkManager: auth/token requested"));
    }
    // Counts the entries in the player's record folder. Before the first save there is no folder,
    // which counts as 0, and the error code keeps file system problems from throwing.
    size_t SavedRecords() const {
        const std::filesystem::path folder = dataDir() / "localdata" / "uid_uid" / "data";
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) return 0;
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder, ec), std::filesystem::directory_iterator()));
    }

    platform::RecordingNotifications device;
    std::vector<std::string> logged;
};

TEST_F(ContainerPhaseTest, WhileTheTitleScreenIsUpFocusOnlyCancelsAndPauseAndQuitDoNothing) {
    // The container as its scene builds it, before its start routine has run the title screen.
    rt::AssetLoader::Current().Instantiate("Container");
    Container* container = Container::Instance();
    ASSERT_TRUE(container->initScreen);
    // Hands the three events straight to the container, without the backend, because the title
    // screen is not running yet.
    for (BrimSDK::E_Application e : {BrimSDK::E_Application::FOCUS, BrimSDK::E_Application::PAUSE, BrimSDK::E_Application::QUIT})
        container->DelegateApplicationFocus(e);
    // The ids appear once, so the focus event alone cancelled them; pause and quit added nothing
    // to any of the lists.
    EXPECT_EQ(device.cancelled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(device.scheduled.empty());
    EXPECT_EQ(TokenRequests(), 0);
    EXPECT_EQ(SavedRecords(), 0u);
}

TEST_F(ContainerPhaseTest, AfterTheStartFocusRenewsAndCancelsPauseSavesThenSchedules) {
    Boot();
    // The title screen already cancelled seven ids during the boot. The steps below subtract them,
    // so their counts begin at zero.
    const size_t cancelledByTheTitleScreen = device.cancelled.size();
    EXPECT_EQ(cancelledByTheTitleScreen, 7u);
    // The numbers are running totals, so a step in which nothing happens repeats the row above it.
    struct Step {
        const char* name;
        void (*act)(rt::HeadlessBackend&);
        int tokens;        // token requests so far
        size_t cancels;    // cancelled ids so far
        size_t schedules;  // scheduled notifications so far
    };
    // Losing focus and being paused count as one departure: whichever comes second schedules
    // nothing more. Each departure adds five notifications. Each return adds one token request and
    // seven cancellations, which leads to 2, 14 and 10 at the end.
    const Step steps[] = {
        {"focus while focused: no change", [](rt::HeadlessBackend& b) { b.Focus(true); }, 0, 0, 0},
        {"focus lost", [](rt::HeadlessBackend& b) { b.Focus(false); }, 0, 0, 5},
        {"paused while unfocused: no second pause", [](rt::HeadlessBackend& b) { b.Pause(true); }, 0, 0, 5},
        {"resumed", [](rt::HeadlessBackend& b) { b.Pause(false); }, 1, 7, 5},
        {"paused", [](rt::HeadlessBackend& b) { b.Pause(true); }, 1, 7, 10},
        {"focus gained", [](rt::HeadlessBackend& b) { b.Focus(true); }, 2, 14, 10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(backend());
        AdvanceFrames(2);
        if (brimtest::kDevelopmentLog) {  // the token request is seen only in the development log
            EXPECT_EQ(TokenRequests(), step.tokens);
        }
        EXPECT_EQ(device.cancelled.size() - cancelledByTheTitleScreen, step.cancels);
        EXPECT_EQ(device.scheduled.size(), step.schedules);
        // Records appear in the same step as the first five notifications, and not earlier.
        EXPECT_EQ(SavedRecords() > 0, step.schedules > 0);  // saved before the first schedule
    }
    for (size_t i = 0; i < 5; ++i) {
        // The five notifications use ids 3 to 7, all within the range 1 to 7 that a return
        // cancels.
        EXPECT_EQ(device.scheduled[i].id, static_cast<int>(i) + 3);
        EXPECT_EQ(device.scheduled[i].accent, (std::array<float, 4>{1.0f, 0.3f, 0.15f, 1.0f}));
    }
    // The first comes after four hours (4 × 3600 s) and the last after seven days (7 × 86400 s).
    EXPECT_EQ(device.scheduled[0].delaySeconds, 14400);
    EXPECT_EQ(device.scheduled[4].delaySeconds, 604800);
}

TEST_F(ContainerPhaseTest, ClosingTheWindowRaisesQuitBeforeTeardownEvenWhenUnfocused) {
    Boot();
    // Leaving the window already saves and schedules once, so the quit that follows must show up
    // as a second round.
    backend().Focus(false);
    AdvanceFrames(2);
    ASSERT_EQ(device.scheduled.size(), 5u);
    // Removes what the loss of focus saved, so that records found at the end can only come from
    // the quit.
    std::filesystem::remove_all(dataDir() / "localdata" / "uid_uid" / "data");
    backend().Close();
    AdvanceFrames(2);
    EXPECT_TRUE(engine().quitRequested());
    // Closing the window only requests the quit; the count is unchanged until the engine really
    // shuts down.
    EXPECT_EQ(device.scheduled.size(), 5u);
    Restart();  // the engine shuts down: quit is raised first, whatever the focus
    EXPECT_EQ(device.scheduled.size(), 10u);
    EXPECT_GT(SavedRecords(), 0u);
    EXPECT_EQ(TokenRequests(), 0);
}

TEST_F(ContainerPhaseTest, StartUpChainRunsTheStepEventClientBundlesAndTablesBeforeItsCompletion) {
    BrimSDKSetup::eventServiceToken = "0123456789abcdef0123456789abcdef";
    // Sets a step that differs from the expected 0.02, so that the check in the callback proves
    // the start-up chain set it.
    engine().SetFixedDeltaTime(0.05f);
    bool done = false;
    BrimSDKSetup::Initialize([&] {
        // The checks run inside the callback because they concern the moment of completion: the
        // bundles and tables must be ready by then, not some frames later. The flag shows that the
        // callback ran at all.
        done = true;
        EXPECT_FLOAT_EQ(engine().fixedDeltaTime(), 0.02f);
        EXPECT_EQ(BrimAppEvent::token(), "0123456789abcdef0123456789abcdef");
        ASSERT_TRUE(AssetBundleManager::HasInstance());
        EXPECT_NE(AssetBundleManager::Instance()->resourceAssets(), nullptr);  // both families checked first
        EXPECT_TRUE(TableManager::Instance()->isLoadComplete());
        EXPECT_EQ(rt::Application::targetFrameRate(), 60);
    });
    RunUntil([&] { return done; });
    // The token is static, so it is cleared here for the tests that follow.
    BrimSDKSetup::eventServiceToken.clear();
    EXPECT_TRUE(done);
    EXPECT_NE(engine().scenes().GetSceneByName("Game"), nullptr);
    EXPECT_NE(engine().scenes().GetSceneByName("Lobby"), nullptr);
}

// Each case boots from the start with a different highest episode and first-launch key. Past the
// shipped episodes the player enters episode 3 and is asked to download episode 5, whether or not
// this is the first run.
TEST_F(ContainerPhaseTest, TheBundleCheckPicksTheEpisodeAndTheStartForcesTheDownloadOnlyPastTheShippedOnes) {
    struct Case {
        const char* name;
        int highestEpisode;
        bool seenBefore;  // the bundle check ran on an earlier start
        int enterEpisode, downloadEpisode;
        bool episodeMove;
    };
    for (const Case& c : {Case{"first run in episode 1", 1, false, 1, 1, false},
                          Case{"first run past the shipped episodes", 5, false, 3, 5, true},
                          Case{"returning player without the episode's bundle", 5, true, 3, 5, true},
                          Case{"returning player in a shipped episode", 2, true, 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        UserData& user = UserData::Instance();
        // The records are read during the start-up; the episode is set where the check reads it.
        InitScreen::onStep = [&c](InitScreen::E_Step step) {
            // The hook is called for each step, but the values must go in at the bundle check: the
            // records read earlier in the start-up would overwrite anything set before the boot.
            if (step != InitScreen::E_Step::CHECK_PATCH) return;
            UserData::Instance().commonData().highestEpisode = c.highestEpisode;
            UserData::Instance().episode = c.highestEpisode;
            PlayerPrefsManager::SetInt(PlayerPrefsManager::FIRST_LAUNCH_AFTER_INSTALL, c.seenBefore ? 1 : 0);
            // Puts a task in progress, so that the check below can tell whether the episode move
            // cleared it.
            UserData::Instance().currentOngoingTask.Set("T_1", 2);
        };
        logged.clear();
        Boot();
        // The hook holds a reference to this round's case, so it must not stay set after the boot.
        InitScreen::onStep = nullptr;
        AdvanceFrames(30);
        EXPECT_EQ(user.enterEpisode, c.enterEpisode);
        EXPECT_EQ(user.downloadEpisodeAfterEnterEpisode, c.downloadEpisode);
        // Every case leaves the key at 1, so the next start counts as a returning player.
        EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FIRST_LAUNCH_AFTER_INSTALL), 1);
        EXPECT_TRUE(TopGoodsUI::Instance()->gameObject()->activeSelf());
        EXPECT_EQ(Lobby::Instance()->eView(), Lobby::E_View::HOME);
        const auto& loaded = PopupManager::Instance()->popups();
        // Looks for the popup among the loaded ones, shown or not, so a case without a move must
        // not even have loaded it.
        const bool moved = std::any_of(loaded.begin(), loaded.end(), [](const auto& e) { return e.first == "PopupEpisodeMove"; });
        EXPECT_EQ(moved, c.episodeMove);
        EXPECT_EQ(user.currentOngoingTask.id.empty(), c.episodeMove);
        // The selector stays up for the download: only its card's button leads on.
        EXPECT_EQ(PopupManager::Instance()->IsShow<PopupEpisodeMove>(), c.episodeMove);
        // The next case needs a fresh engine, and that engine knows no templates or scenes until
        // they are registered again.
        Restart();
        RegisterStartupTemplates(engine().assets());
        RegisterStartupScenes(engine().scenes());
    }
    // The user data lives on after the test, so the episode choice and the task are reset for
    // whatever runs next.
    UserData::Instance().enterEpisode = 0;
    UserData::Instance().downloadEpisodeAfterEnterEpisode = 0;
    UserData::Instance().currentOngoingTask.Clear();
}

}  // namespace
