// Shows the lobby's home view of one shipped episode without the title screen (brimlet
// --lobby N): the house, the interface and the goods bar, on the player's local records.
#pragma once

#include <string>

namespace rt {
class Engine;
}

namespace brimlet {

/// False, with the reason in `error`, for an episode whose house does not ship with the game.
bool LoadLobbyView(rt::Engine& engine, int episode, std::string& error);

}  // namespace brimlet
