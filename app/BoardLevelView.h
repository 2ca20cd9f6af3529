// Shows one level's board as it stands after building (brimlet --level N), and prints its text
// dump (--dump).
#pragma once

#include <string>

namespace rt {
class Engine;
}

namespace brimlet {

/// Builds the level's board in a scene of its own. With `dump`, writes the board's text dump
/// to `dumpOut`. False, with the reason in `error`, when the level cannot be served.
bool LoadBoardLevel(rt::Engine& engine, int level, bool dump, std::string& dumpOut, std::string& error);

}  // namespace brimlet
