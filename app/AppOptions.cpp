/*
 * Turns the command line into an AppOptions or one error message, and holds the help text.
 * ParseOptions walks the arguments once from left to right, reads numbers strictly through
 * ParseNumber and stops at the first argument it cannot accept. Only a list that was read to its
 * end goes on to CombinationError, which checks the options against each other. A failed parse
 * leaves the options partly filled, so callers must look at the error before they use them.
 */
#include "AppOptions.h"

#include <charconv>

namespace brimlet {
namespace {

// The whole text has to be one decimal number that fits T. from_chars skips no spaces and takes no
// plus sign, reports empty text and overflow through ec, and stops at the first foreign character,
// so "12x" leaves ptr short of end and is refused. A minus sign is accepted for signed types only.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Why these options cannot run together; empty when they can.
std::string CombinationError(const AppOptions& o) {
    // Counts the scenes asked for: "--demo --level 3" gives 2 and is refused below. Boot is left
    // out because it has its own test against this count.
    const int shown = int(o.demo) + int(o.contactSheet) + int(o.level.has_value()) + int(o.lobby.has_value()) +
                      int(o.playThrough.has_value());
    if (shown > 1) return "choose one of --level, --lobby, --demo, --contact-sheet and --play-through";
    if (o.autoplay && (!o.headless || !o.level)) return "--autoplay needs --headless and --level";
    if (o.dump && !o.level) return "--dump needs --level";
    if (o.boot && !o.headless) return "--boot needs --headless (in a window the title screen waits for the player)";
    // At this point shown is 0 or 1, so a single scene beside --boot is enough to refuse it.
    if (o.boot && shown > 0) return "--boot runs the title screen; it cannot show another scene";
    if (!o.screenshot.empty() && o.headless) return "--screenshot needs a window: a headless run draws nothing";
    // The test on o.frames asks whether the option was given, not whether it is zero, so --frames
    // 0 counts as given here and below.
    if (!o.screenshot.empty() && !o.frames && !o.playThrough) return "--screenshot needs --frames N, the frame to write";
    // The general test comes last so that a more exact message wins: "--headless --screenshot
    // a.png" is told about the window, not about --frames.
    if (o.headless && !o.frames && !o.boot && !o.playThrough && !o.autoplay && !o.dump)
        return "--headless needs --frames N (or --boot, --play-through N, --level N --autoplay or --dump); "
               "without it nothing would ever end the run";
    return {};
}

}  // namespace

// Written by hand and not built from the parser, so a new or changed option has to be edited here,
// in ParseOptions and, if it excludes others, in CombinationError.
std::string UsageText() {
    return "usage: brimlet [options]\n"
           "With a display, brimlet opens a window and starts at the title screen; play with the mouse,\n"
           "Escape is the back key, closing the window quits.\n"
           "\n"
           "What to show (at most one; default: the game from its title screen):\n"
           "  --level N          level N's board alone, played with the mouse (no moves, goals or popups)\n"
           "  --lobby N          the lobby's home view of episode N (1 to 3)\n"
           "  --demo             the engine's demo scene\n"
           "  --contact-sheet    every sprite of the content folder in a grid\n"
           "  --play-through N   boot, press start, then N times: open the level from the lobby, play it\n"
           "                     with the hint search, come back and pay every task the coins cover;\n"
           "                     prints one line per level and task, then exits\n"
           "\n"
           "How to run:\n"
           "  --headless         no window and no sound; needs --frames N or a run that ends by itself\n"
           "                     (--boot, --play-through N, --level N with --autoplay or --dump)\n"
           "  --frames N         stop after N frames\n"
           "  --boot             with --headless: run the title screen's start-up, press start, print each step\n"
           "  --autoplay         with --headless --level N: play the level with the hints, print the outcome\n"
           "  --dump             with --level N: print the board, one character per cell and layer, and exit\n"
           "  --screenshot FILE  in a window: write a PNG of frame N (--frames N), then exit; with\n"
           "                     --play-through, FILE-start.png (the first level-start popup) and\n"
           "                     FILE-level.png (the first level in progress) instead\n"
           "\n"
           "Settings:\n"
           "  --seed S           seed the game's random source (a run replays exactly)\n"
           "  --data-dir DIR     writable folder of the player's data (else $BRIMLET_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/brimlet or ~/.local/share/brimlet)\n"
           "  --content-dir DIR  folder of the game's content (else $BRIMLET_CONTENT_DIR, else the\n"
           "                     content folder beside the program)\n"
           "  --server URL       base address of the game server\n"
           "  --offline          never contact the game server\n"
           "  --help             show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current one as the option's value, whatever it looks like,
        // and moves i on so the loop does not read it as an option. arg is a reference bound
        // before that step and still names the option in error messages.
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
            // The number goes into a local first, so a refused value never reaches the options.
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
            // Only the lower bound is checked here; LoadBoardLevel reports a level that the tables
            // lack.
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
            // The type is uint32_t, so "-1" and "4294967296" both fail without a range test of
            // their own.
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
    // An earlier error stays as it is: after "--autoplay --level x" the message names the bad
    // level, not the missing --headless.
    if (result.error.empty()) result.error = CombinationError(o);
    return result;
}

}  // namespace brimlet
