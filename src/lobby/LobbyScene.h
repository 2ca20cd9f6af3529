// The lobby scene's layout: the interface canvas with the home interface, the skip button, the
// screen captures, and the root; and the templates the lobby loads by name.
#pragma once

namespace rt {
class AssetLoader;
class Engine;
class GameObject;
}  // namespace rt

namespace Brimlet {

/// Builds the scene "Lobby" in the active scene and gives its root.
rt::GameObject* BuildLobbyScene();

/// The home view of `episode` without the title screen, for a player who has begun it: the
/// local records, the tables and lives, an interface canvas with the input cover and the goods
/// bar, then the lobby scene, the episode's house and the home view as after the title screen.
void OpenLobbyHomeView(rt::Engine& engine, int episode);

/// The houses of the shipped episodes and the popups the lobby opens.
void RegisterLobbyTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
