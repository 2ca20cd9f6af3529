// A new player's first launch, played headless as a player would: the title screen's boot and
// start button, the narrative with the name, the episode-start script, the blueprint, the four
// lobby tutorials with the first task between them, and then the first level with its tutorial.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LobbyFixture.h"
#include "characters/PopupChangeName.h"
#include "characters/ScriptUI.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUIGoods.h"
#include "lobby/LobbyUIBlueprint.h"
#include "lobby/PopupSettings.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelTablePacker.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupTutorial.h"
#include "runtime/render/Camera.h"
#include "shop/PopupJewelShop.h"
#include "shop/TopGoodsUI.h"
#include "runtime/SceneManager.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/input/Input.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/TapCheck.h"
#include "startup/Container.h"
#include "startup/InitScreen.h"
#include "startup/SceneLoader.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/CoverManager.h"
#include "support/HeadlessFixture.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
using Type = LobbyTutorialManager::E_Type;

class FirstLaunchTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The authored tables and small houses, as the app's content folder holds them.
        const std::filesystem::path tables = dataDir() / "content" / "tables";
        std::filesystem::create_directories(tables);
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BRIM_CONTENT_DIR) / "tables"))
            std::filesystem::copy_file(entry.path(), tables / entry.path().filename());
        std::vector<std::string> errors;
        ASSERT_TRUE(LevelTablePacker::PackAll(std::filesystem::path(BRIM_CONTENT_DIR) / "levels", dataDir() / "content", errors))
            << (errors.empty() ? "" : errors.front());
        Register();
    }
    // What the game registers on each engine it starts.
    void Register() {
        rt::AssetLoader& assets = engine().assets();
        for (int episode = 1; episode <= 3; ++episode) {
            const std::string name = StructureEpisode::GetEpisodeToString(episode);
            assets.RegisterText("houses/" + name + ".json", brimtest::SmallHouse(name));
        }
        RegisterStartupTemplates(assets);
        RegisterStartupScenes(engine().scenes());
    }
    void TearDown() override {
        // The level's engine lets go of the game state's events before the scenes unload: the
        // unload frees the game state first.
        if (IngameScene::HasInstance() && IngameScene::Instance()->gameEngine) {
            rt::Destroy(IngameScene::Instance()->gameEngine->gameObject());
            AdvanceFrames(1);
        }
        HeadlessFixture::TearDown();
    }
    // Runs frames until `done`: the boot's server and bundle checks fail in real time, there being
    // no server.
    template <class Done>
    bool RunUntil(Done done, int frames = 10000) {
        for (int i = 0; i < frames && !done(); ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static InitScreen* Title() { return Container::HasInstance() ? Container::Instance()->initScreen.Get() : nullptr; }
    template <class T>
    static rt::Handle<T> Shown() {
        if (!PopupManager::HasInstance()) return {};
        for (const auto& [name, popup] : PopupManager::Instance()->popups())
            if (auto* p = dynamic_cast<T*>(popup.Get()); p && p->gameObject()->activeInHierarchy() && p->isShow())
                return rt::Handle<T>(p);
        return {};
    }
    void Note(const std::string& step) {
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    bool OnScreen(const char* name) {
        AdvanceFrames(1);
        const rt::DrawCommand* shown = engine().graphics().drawList().FindObject(name);
        const rt::ScreenMetrics& screen = engine().graphics().screen();
        return shown && shown->bounds.y + shown->bounds.height <= static_cast<float>(screen.height) && shown->bounds.y >= 0;
    }
    // Taps the named object where it is drawn on top.
    void Tap(const char* name) {
        AdvanceFrames(1);
        const rt::DrawCommand* shown = engine().graphics().drawList().FindObject(name);
        ASSERT_NE(shown, nullptr) << name << " is not drawn";
        backend().Tap({shown->bounds.x + shown->bounds.width / 2, shown->bounds.y + shown->bounds.height / 2});
        AdvanceFrames(3);
    }
    void PressBack() {
        backend().PressKey(rt::KeyCode::Escape);
        AdvanceFrames(2);
    }
    // One move of the player on what the screen shows; false when nothing asks for one.
    bool Play() {
        if (!firstTaskDone && UserData::Instance().taskData().GetDoneTask(1, "001_01")) {
            firstTaskDone = true;
            Note("first task done");
        }
        if (LobbyTutorialManager::isPlaying) {
            LobbyTutorialManager* manager = LobbyTutorialManager::manager.Get();
            for (size_t i = 0; i < manager->arrItem.size(); ++i) {
                LobbyTutorialItemBase& item = *manager->arrItem[i];
                if (!item.gameObject()->activeSelf()) continue;
                Note("tutorial " + std::to_string(i));
                // The back key does nothing while a tutorial plays.
                const Lobby::E_View view = Lobby::Instance()->eView();
                PressBack();
                EXPECT_TRUE(LobbyTutorialManager::isPlaying) << "tutorial " << i;
                EXPECT_EQ(Lobby::Instance()->eView(), view);
                // Only the hand takes a tap: one on the settings button, where it is on screen,
                // opens nothing.
                if (OnScreen("Setting")) {
                    Tap("Setting");
                    EXPECT_FALSE(Shown<PopupSettings>()) << "tutorial " << i;
                    EXPECT_TRUE(item.gameObject()->activeSelf()) << "tutorial " << i;
                }
                Tap("Hand");
                EXPECT_FALSE(item.gameObject()->activeSelf()) << "tutorial " << i;
                return true;
            }
        }
        if (rt::Handle<PopupChangeName> name = Shown<PopupChangeName>()) {
            Note("name");
            name->textName->SetText("Robin");
            // Once it has come in and the cover is down.
            if (rt::CheckTap(*name->buttonApply).pressable) {
                EXPECT_TRUE(Press(name->buttonApply));
            }
            return true;
        }
        if (ScriptUI* script = ScriptUI::Lobby(); script && script->isPlaying()) {
            Note(script->eType() == ScriptUI::E_Type::NARRATIVE ? "narrative" : "script " + std::to_string(static_cast<int>(script->eType())));
            // Between lines the story shows nothing to tap.
            if (rt::CheckTap(*script->buttonNext).pressable) {
                EXPECT_TRUE(Press(script->buttonNext));
            }
            return true;
        }
        if (Lobby::HasInstance() && Lobby::Instance()->lobbyUI) {
            LobbyUIBlueprint* blueprint = Lobby::Instance()->lobbyUI->GetUI<LobbyUIBlueprint>();
            if (blueprint && blueprint->buttonBlueprintOff && blueprint->buttonBlueprintOff->gameObject()->activeInHierarchy()) {
                Note("blueprint");
                if (rt::CheckTap(*blueprint->buttonBlueprintOff).pressable) {
                    EXPECT_TRUE(Press(blueprint->buttonBlueprintOff));
                }
                return true;
            }
        }
        return false;
    }
    // The houses the content tools build from the shipped house files, in place of the small ones.
    void UseShippedHouses() {
        for (int episode = 1; episode <= 3; ++episode) {
            const std::string name = StructureEpisode::GetEpisodeToString(episode);
            std::ifstream in(std::filesystem::path(BRIM_BUILT_CONTENT_DIR) / "houses" / (name + ".json"), std::ios::binary);
            engine().assets().RegisterText("houses/" + name + ".json", {std::istreambuf_iterator<char>(in), {}});
        }
    }
    // The home view as the player sees it: the house camera's height angle frames the room (widened
    // past reason, the room is a small box at the end of a tunnel), and the goods bar stands on
    // screen with its jewel button, which opens the jewel shop when nothing else takes the tap.
    void ExpectFramedHomeWithGoodsBar(bool bPress) {
        ASSERT_TRUE(Lobby::HasInstance() && Lobby::Instance()->currentEpisode());
        const rt::Camera* camera = Lobby::Instance()->currentEpisode()->episodeCamera.Get();
        ASSERT_NE(camera, nullptr);
        EXPECT_GT(camera->fieldOfView, 40.0f);
        EXPECT_LT(camera->fieldOfView, 60.0f);
        AdvanceFrames(30);
        ASSERT_TRUE(TopGoodsUI::HasInstance());
        LobbyUIJewel* jewel = TopGoodsUI::Instance()->gameObject()->GetComponentInChildren<LobbyUIJewel>(true);
        ASSERT_NE(jewel, nullptr);
        ASSERT_TRUE(jewel->buttonPlus && jewel->buttonPlus->gameObject()->activeInHierarchy()) << "the goods bar is hidden";
        AdvanceFrames(1);
        const rt::DrawCommand* plus = engine().graphics().drawList().FindObject(jewel->buttonPlus->gameObject()->name());
        ASSERT_NE(plus, nullptr) << "the goods bar's jewel button is not drawn";
        const float middle = plus->bounds.y + plus->bounds.height / 2;
        EXPECT_GT(middle, 0.0f);
        EXPECT_LT(middle, static_cast<float>(engine().graphics().screen().height)) << "the goods bar's jewel button is off the screen";
        if (!bPress) return;
        ASSERT_TRUE(Press(jewel->buttonPlus)) << "the goods bar's jewel button";
        EXPECT_TRUE(RunUntil([] { return Shown<PopupJewelShop>().Get() != nullptr; }, 200)) << "the jewel shop never opened";
    }
    // From the title screen's start through the story and the blueprint, up to the first lobby
    // tutorial over the home view.
    void LaunchToTheFirstTutorial() {
        (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
        ASSERT_TRUE(RunUntil([] { return Title() && Title()->step() == InitScreen::E_Step::COMPLETE && rt::CheckTap(*Title()->buttonStart).pressable; }));
        ASSERT_TRUE(Press(Title()->buttonStart));
        ASSERT_TRUE(RunUntil([] { return Container::HasInstance() && !Title(); }));
        for (int i = 0; i < 400 && !LobbyTutorialManager::isPlaying; ++i) {
            Play();
            Advance(0.25);
        }
        ASSERT_TRUE(LobbyTutorialManager::isPlaying);
        ASSERT_EQ(Lobby::Instance()->eView(), Lobby::E_View::HOME);
    }
    std::vector<std::string> steps;
    bool firstTaskDone = false;
};

TEST_F(FirstLaunchTest, TheLobbyReachedFromTheTitleScreenFramesTheHouseUnderTheGoodsBar) {
    UseShippedHouses();
    ASSERT_NO_FATAL_FAILURE(LaunchToTheFirstTutorial());
    // The tutorial's hand takes the taps while it plays.
    ExpectFramedHomeWithGoodsBar(false);
}

TEST_F(FirstLaunchTest, TheLobbyReachedAfterARestartFramesTheHouseUnderTheGoodsBar) {
    UseShippedHouses();
    ASSERT_NO_FATAL_FAILURE(LaunchToTheFirstTutorial());
    // The next launch goes from the title screen straight to the lobby.
    Restart();
    Register();
    UseShippedHouses();
    (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
    ASSERT_TRUE(RunUntil([] { return Title() && Title()->step() == InitScreen::E_Step::COMPLETE && rt::CheckTap(*Title()->buttonStart).pressable; }));
    EXPECT_FALSE(UserData::Instance().commonData().isFirstLaunch);
    ASSERT_TRUE(Press(Title()->buttonStart));
    ASSERT_TRUE(RunUntil([] { return !Title() && Lobby::HasInstance() && Lobby::Instance()->currentEpisode() && Lobby::Instance()->eView() == Lobby::E_View::HOME; }));
    ExpectFramedHomeWithGoodsBar(!LobbyTutorialManager::isPlaying);
}


TEST_F(FirstLaunchTest, TheLobbyViewOfAnEpisodeFramesTheHouseAsTheGameDoes) {
    UseShippedHouses();
    OpenLobbyHomeView(engine(), 1);
    ASSERT_TRUE(RunUntil([] { return Lobby::HasInstance() && Lobby::Instance()->currentEpisode() && Lobby::Instance()->eView() == Lobby::E_View::HOME; }, 200));
    ExpectFramedHomeWithGoodsBar(true);
}

TEST_F(FirstLaunchTest, FromTheTitleScreenThroughTheTutorialsToTheFirstLevel) {
    (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
    ASSERT_TRUE(RunUntil([] { return Title() && Title()->step() == InitScreen::E_Step::COMPLETE && rt::CheckTap(*Title()->buttonStart).pressable; }));
    ASSERT_TRUE(Press(Title()->buttonStart));
    ASSERT_TRUE(RunUntil([] { return Container::HasInstance() && !Title(); }));
    EXPECT_TRUE(UserData::Instance().commonData().isFirstLaunch);
    EXPECT_EQ(UserData::Instance().commonData().level, 1);

    // The player taps whatever asks for a tap until the level starts.
    for (int i = 0; i < 2000 && SceneTransitionManagerRenew::Instance()->currentSceneType() != SceneType::E_INGAME; ++i) {
        Play();
        Advance(0.25);
    }
    EXPECT_EQ(SceneTransitionManagerRenew::Instance()->currentSceneType(), SceneType::E_INGAME);
    // Script 0 starts the episode; 2 and 3 come before and after the first task.
    EXPECT_EQ(steps, (std::vector<std::string>{"narrative", "name", "narrative", "script 0", "blueprint", "tutorial 0",
                                               "tutorial 1", "script 2", "script 3", "first task done", "tutorial 2",
                                               "tutorial 3"}));
    EXPECT_EQ(UserData::Instance().commonData().userName, "Robin");
    // The episode start's black cover is a registered template.
    for (const std::string& p : problems()) EXPECT_EQ(p.find("NarrativeLobbyBlackBg"), std::string::npos) << p;
    for (Type type : {Type::TASK_UI_CLICK, Type::TASK_CLICK, Type::LEVEL_BALL, Type::GAME_START})
        EXPECT_FALSE(LobbyTutorialManager::IsAvailable(type)) << static_cast<int>(type);
    EXPECT_EQ(GameState::Instance()->leveldata.gid, 1) << "the first level is loaded";

    // The first level opens with its tutorial page: a tap on its button, then the back key.
    ASSERT_TRUE(RunUntil([] { return Shown<PopupTutorial>() && !CoverManager::IsShowInHierarchy(); }, 3000))
        << "the level tutorial never showed";
    rt::Handle<PopupTutorial> tutorial = Shown<PopupTutorial>();
    ASSERT_EQ(tutorial->_arrPhaseObj.size(), 2u) << "the page of level 1";
    Tap("ButtonNext");
    EXPECT_EQ(tutorial->_curPhase, 1);
    PressBack();
    ASSERT_TRUE(RunUntil([] {
        return IngameScene::HasInstance() && IngameScene::Instance()->gameEngine &&
               IngameScene::Instance()->gameEngine->state() == ::GameEngine::E_EngineState::USERTURN;
    }, 3000)) << "the level goes on to the player's first turn";
    EXPECT_FALSE(tutorial) << "released after use";
}

}  // namespace
