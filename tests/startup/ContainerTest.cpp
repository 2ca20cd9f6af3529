#include "startup/Container.h"

#include <gtest/gtest.h>

#include "episode/StructureEpisode.h"
#include "lobby/Lobby.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "startup/SceneLoader.h"
#include "support/HeadlessFixture.h"
#include "ui/CoverManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"

namespace {

using namespace Brimlet;

class ContainerTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterStartupTemplates(engine().assets());
        RegisterStartupScenes(engine().scenes());
        (void)engine().scenes().LoadScene(SceneLoader::SPLASH);
        AdvanceFrames(10);
    }
    void PressBack() {
        backend().PressKey(rt::KeyCode::Escape);
        AdvanceFrames(3);
    }
    bool quitQuestionShown() { return PopupManager::HasInstance() && PopupManager::Instance()->IsShow<PopupCommon>(); }
    void GiveLobbyAnEpisode() {
        episode = rt::GameObject::Create("Episode")->AddComponent<StructureEpisode>();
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
}

TEST_F(ContainerTest, BackKeyGuardsAndPrecedence) {
    PressBack();  // no current episode yet: ignored
    EXPECT_FALSE(quitQuestionShown());

    GiveLobbyAnEpisode();
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::NETWORK, false);
    PressBack();  // under the cover: ignored
    EXPECT_FALSE(quitQuestionShown());
    CoverManager::Instance()->Hide(CoverManager::E_Type::NETWORK);

    rt::GameObject* tasks = rt::GameObject::Create("Tasks");
    Lobby::Instance()->lobbyTasks = tasks;
    Lobby::Instance()->SetUIView(Lobby::E_View::TASK_UI);
    PressBack();  // the task list goes back home first
    EXPECT_EQ(Lobby::Instance()->eView(), Lobby::E_View::HOME);
    EXPECT_FALSE(quitQuestionShown());

    PressBack();  // nothing else: the quit question
    AdvanceFrames(60);
    EXPECT_TRUE(quitQuestionShown());
    EXPECT_EQ(PopupManager::Instance()->popups().size(), 1u);
    PressBack();  // the top popup takes it: the question closes, no second one opens
    AdvanceFrames(60);
    EXPECT_FALSE(quitQuestionShown());
    EXPECT_FALSE(engine().quitRequested());
}

}  // namespace
