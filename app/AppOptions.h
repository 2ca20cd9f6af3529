// The command line of brimlet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brimlet {

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;  ///< headless: frames to run before exiting
    std::optional<uint32_t> seed;
    std::string dataDir;
    std::string contentDir;
    std::string server;
    bool offline = false;
    bool boot = false;       ///< headless: run the title screen's boot, press start, print its steps
    bool demo = false;       ///< the engine's demo scene instead of the game
    bool contactSheet = false;  ///< every sprite of the content folder in a grid
    std::optional<int> level;   ///< show this level's board
    std::optional<int> lobby;   ///< show this episode's lobby home view
    bool dump = false;          ///< print the shown board's text dump and exit
    bool autoplay = false;      ///< headless: play the level with the hint search, print the outcome
    std::optional<int> playThrough;  ///< boot, then play this many levels from the lobby and back
    std::string screenshot;  ///< window: write the frame after --frames to this PNG, then exit
    bool help = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  ///< empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace brimlet
