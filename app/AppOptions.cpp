#include "AppOptions.h"

#include <charconv>

namespace brimlet {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
    return "usage: brimlet [options]\n"
           "  --headless         run without a window or sound device\n"
           "  --frames N         run N frames, then exit (headless)\n"
           "  --seed S           seed the game's random source (replays exactly)\n"
           "  --data-dir DIR     writable folder of the player's data (env BRIMLET_DATA_DIR)\n"
           "  --content-dir DIR  folder of the game's content (env BRIMLET_CONTENT_DIR)\n"
           "  --server URL       base address of the game server\n"
           "  --offline          never contact the game server\n"
           "  --boot             with --headless: run the title screen, press start, print each step\n"
           "  --demo             show the engine's demo scene\n"
           "  --contact-sheet    show every sprite of the content folder\n"
           "  --level N          show level N's board\n"
           "  --lobby N          show the lobby home view of episode N (1 to 3)\n"
           "  --dump             with --level: print the board, one character per cell and layer\n"
           "  --autoplay         with --headless --level: play the level with the hints, print the outcome\n"
           "  --play-through N   boot, then play N levels from the lobby and pay every task the coins cover\n"
           "                     after each, one line each; in a window\n"
           "                     with --screenshot F: F-start.png (level-start popup), F-level.png (a level)\n"
           "  --screenshot FILE  write a PNG of the window after --frames frames, then exit\n"
           "  --help             show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--boot") {
            o.boot = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--contact-sheet") {
            o.contactSheet = true;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            int64_t frames = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, frames) || frames < 0) {
                result.error = "--frames needs a count of frames, not '" + text + "'";
                break;
            }
            o.frames = frames;
        } else if (arg == "--level") {
            int level = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, level) || level < 1) {
                result.error = "--level needs a level number from 1, not '" + text + "'";
                break;
            }
            o.level = level;
        } else if (arg == "--lobby") {
            int episode = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, episode) || episode < 1) {
                result.error = "--lobby needs an episode number from 1, not '" + text + "'";
                break;
            }
            o.lobby = episode;
        } else if (arg == "--play-through") {
            int levels = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, levels) || levels < 1) {
                result.error = "--play-through needs a count of levels from 1, not '" + text + "'";
                break;
            }
            o.playThrough = levels;
        } else if (arg == "--dump") {
            o.dump = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, seed)) {
                result.error = "--seed needs a number from 0 to 4294967295, not '" + text + "'";
                break;
            }
            o.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (arg == "--content-dir") {
            if (!value(o.contentDir)) break;
        } else if (arg == "--server") {
            if (!value(o.server)) break;
        } else {
            result.error = "unknown option '" + arg + "'";
            break;
        }
    }
    if (result.error.empty() && o.autoplay && (!o.headless || !o.level))
        result.error = "--autoplay needs --headless and --level";
    return result;
}

}  // namespace brimlet
