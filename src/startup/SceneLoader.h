// The engine scenes of the game and their loading: the first scene holds the splash, which
// loads "Container"; the container's start-up loads "Game" and "Lobby" beside it; "Reconnect"
// only reloads the container.
#pragma once

#include <string>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Component.h"

namespace rt {
class AssetLoader;
class SceneManager;
}  // namespace rt

namespace Brimlet {

class SceneLoader {
public:
    static constexpr const char* CONTAINER = "Container";
    static constexpr const char* CONATINER_PATH = "Scenes/Container";
    /// The first scene of the game.
    static constexpr const char* SPLASH = "Splash";
    static constexpr const char* RECONNECT = "Reconnect";

    /// Loads every scene of the list additively, in order, then clears the list; the engine
    /// finishes them at the end of the frame.
    void LoadAll();

private:
    std::vector<std::string> _arrScene{"Game", "Lobby"};
    int _nLoadIndex = 0;
};

/// The root of the scene "Game".
class Game : public SingletonForGameObject<Game> {};

/// The first scene's component: loads "Container" beside it.
class Splash : public rt::Component {
public:
    void Start() override;
};

/// The component of the scene "Reconnect": after a frame, loads "Container" beside it.
class Reconnect : public rt::Component {
public:
    void Start() override;
};

/// The builders of "Splash", "Container", "Game", "Lobby" and "Reconnect".
void RegisterStartupScenes(rt::SceneManager& scenes);
/// The templates of start-up: the container's, with those of the interface it holds.
void RegisterStartupTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
