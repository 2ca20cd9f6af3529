// Plays one level's board with the mouse (brimlet --level N), or prints the text dump of the
// board as it stands after building (--dump).
#pragma once

#include <string>

class GameEngine;

namespace rt {
class Engine;
}

namespace brimlet {

/// Builds the level's board under a puzzle engine and starts the level. With `dump`, writes the
/// board's text dump to `dumpOut`; `shownOut`, when given, receives the level's engine. False, with
/// the reason in `error`, when the level cannot be served.
bool LoadBoardLevel(rt::Engine& engine, int level, bool dump, std::string& dumpOut, std::string& error,
                    GameEngine** shownOut = nullptr);

}  // namespace brimlet
