/*
 * Supplies the scene builders and object templates that start-up runs on, and the additive loads
 * that lead from one scene to the next. Scenes are requested by name, and the lambda registered
 * under that name creates the objects. The container's builder instantiates the template
 * "Container" from the current asset loader, so the templates have to be registered there before
 * that scene is built.
 */
#include "startup/SceneLoader.h"

#include "download/ResourceDownloadUi.h"
#include "lobby/PopupRateUs.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/assets/AssetLoader.h"
#include "assets/EpisodeResources.h"
#include "characters/CharacterTemplates.h"
#include "characters/PopupEpisodeMove.h"
#include "episode/PopupLobbyTablet.h"
#include "lobby/LobbyScene.h"
#include "puzzle/scene/IngameScene.h"
#include "shop/ShopTemplates.h"
#include "startup/Container.h"
#include "startup/InitScreen.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {
namespace {

// Uses nothing of the component that starts it, so no member is read after the wait.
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
    // With the list empty, a second call returns at the top instead of loading the same scenes
    // again. For the default two entries _nLoadIndex is left at 2.
    _arrScene.clear();
}

void Splash::Start() { (void)rt::Engine::Current().scenes().LoadScene(SceneLoader::CONTAINER, rt::LoadSceneMode::Additive); }

void Reconnect::Start() { StartRoutine(LoadContainerAfterAFrame()); }

void RegisterStartupScenes(rt::SceneManager& scenes) {
    scenes.RegisterScene(SceneLoader::SPLASH, [](rt::Scene&) { rt::GameObject::Create("Splash")->AddComponent<Splash>(); });
    scenes.RegisterScene(SceneLoader::CONTAINER, [](rt::Scene&) { rt::AssetLoader::Current().Instantiate("Container"); });
    // "Game" and "Lobby" are spelt out both here and in SceneLoader's list, so a rename has to
    // change both. The Game component is added before the puzzle scene is built.
    scenes.RegisterScene("Game", [](rt::Scene&) {
        rt::GameObject::Create("Game")->AddComponent<Game>();
        BuildIngameScene();
    });
    scenes.RegisterScene("Lobby", [](rt::Scene&) { BuildLobbyScene(); });
    scenes.RegisterScene(SceneLoader::RECONNECT, [](rt::Scene&) { rt::GameObject::Create("Reconnect")->AddComponent<Reconnect>(); });
}

void RegisterStartupTemplates(rt::AssetLoader& loader) {
    // The shared episode art the title screen sets up before the lobby needs it.
    loader.RegisterTemplate("EpisodeResources", [](rt::Transform* parent) {
        rt::GameObject* root = rt::GameObject::Create("EpisodeResources", parent);
        // Runs at each instantiation, not at registration, and takes the loader that is current
        // then.
        SetNarrativeResources(*root->AddComponent<EpisodeResources>(), rt::AssetLoader::Current());
        return root;
    });
    RegisterUiTemplates(loader);
    RegisterCharacterTemplates(loader);
    RegisterServicesTemplates(loader);
    RegisterPopupLobbyTabletTemplate(loader);
    RegisterDownloadTemplates(loader);
    RegisterInitScreenTemplate(loader);
    RegisterContainerTemplate(loader);
    RegisterShopTemplates(loader);
    RegisterLobbyTemplates(loader);
    RegisterIngameSceneTemplates(loader);
}

}  // namespace Brimlet
