#include "startup/SceneLoader.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/assets/AssetLoader.h"
#include "characters/PopupEpisodeMove.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIBlueprint.h"
#include "shop/ShopTemplates.h"
#include "startup/Container.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {
namespace {

rt::Routine LoadContainerAfterAFrame() {
    co_await rt::NextFrame{};
    (void)rt::Engine::Current().scenes().LoadScene(SceneLoader::CONTAINER, rt::LoadSceneMode::Additive);
}

}  // namespace

void SceneLoader::LoadAll() {
    if (_arrScene.empty()) return;
    rt::SceneManager& scenes = rt::Engine::Current().scenes();
    for (_nLoadIndex = 0; _nLoadIndex < static_cast<int>(_arrScene.size()); ++_nLoadIndex)
        (void)scenes.LoadScene(_arrScene[static_cast<size_t>(_nLoadIndex)], rt::LoadSceneMode::Additive);
    _arrScene.clear();
}

void Splash::Start() { (void)rt::Engine::Current().scenes().LoadScene(SceneLoader::CONTAINER, rt::LoadSceneMode::Additive); }

void Reconnect::Start() { StartRoutine(LoadContainerAfterAFrame()); }

void RegisterStartupScenes(rt::SceneManager& scenes) {
    scenes.RegisterScene(SceneLoader::SPLASH, [](rt::Scene&) { rt::GameObject::Create("Splash")->AddComponent<Splash>(); });
    scenes.RegisterScene(SceneLoader::CONTAINER, [](rt::Scene&) { rt::AssetLoader::Current().Instantiate("Container"); });
    scenes.RegisterScene("Game", [](rt::Scene&) { rt::GameObject::Create("Game")->AddComponent<Game>(); });
    scenes.RegisterScene("Lobby", [](rt::Scene&) {
        rt::GameObject* root = rt::GameObject::Create("Lobby");
        Lobby* lobby = root->AddComponent<Lobby>();
        rt::GameObject* ui = rt::GameObject::Create("LobbyUI", root->transform());
        lobby->lobbyUI = ui->AddComponent<LobbyUI>();
        rt::GameObject::Create("Blueprint", ui->transform())->AddComponent<LobbyUIBlueprint>();
    });
    scenes.RegisterScene(SceneLoader::RECONNECT, [](rt::Scene&) { rt::GameObject::Create("Reconnect")->AddComponent<Reconnect>(); });
}

void RegisterStartupTemplates(rt::AssetLoader& loader) {
    RegisterUiTemplates(loader);
    RegisterCharacterTemplates(loader);
    RegisterContainerTemplate(loader);
    RegisterShopTemplates(loader);
}

}  // namespace Brimlet
