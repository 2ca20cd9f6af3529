// The lobby scene's layout: the interface canvas with the home interface, the skip button, the
// screen captures, and the root; and the templates the lobby loads by name.
#pragma once

namespace rt {
class AssetLoader;
class GameObject;
}  // namespace rt

namespace Brimlet {

/// Builds the scene "Lobby" in the active scene and gives its root.
rt::GameObject* BuildLobbyScene();

/// The houses of the shipped episodes and the popups the lobby opens.
void RegisterLobbyTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
