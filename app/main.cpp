// brimlet: starts the engine in a window (or headless) and runs the main loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AppOptions.h"
#include "BoardLevelView.h"
#include "BootRun.h"
#include "LobbyView.h"
#include "PlayThrough.h"
#include "ContactSheet.h"
#include "DemoScene.h"
#include "GameServices.h"
#include "platform/FileIo.h"
#include "platform/LocalNotifications.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/backend/sdl/SdlBackend.h"
#include "services/LocalPushManager.h"
#include "startup/SceneLoader.h"
#include "ui/PopupTemplates.h"
#include "userdata/PlayerPrefsManager.h"
#ifdef BRIM_SDL_MIXER
#include "runtime/backend/sdl/audio/SdlMixer.h"
#include "sound/SoundTemplates.h"
#endif

namespace fs = std::filesystem;

namespace {

// The game's portrait shape: the window opens at the largest size of it that the display holds.
constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;

// Follows the link Linux keeps to the running program, so the result does not depend on where it
// was started from. Where the link cannot be read, the error code selects the working directory
// instead of an exception being thrown.
fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

// Command line first, then the environment, then the default.
fs::path ChooseDir(const std::string& option, const char* env, const fs::path& fallback) {
    // An empty option counts as not given, and a variable that is set but empty is passed over
    // too, so neither can yield an empty path.
    if (!option.empty()) return option;
    if (const char* value = std::getenv(env); value && *value) return value;
    return fallback;
}

// With XDG_DATA_HOME set to /data this gives /data/brimlet. Empty variables count as unset, and
// without either one the data lands under the working directory.
fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "brimlet";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/brimlet";
    return fs::current_path() / "brimlet-data";
}

// Looks at the environment only, not at whether a display answers, so main still has to test ok()
// on the window it creates.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Advances one frame per pass so that a quit request is noticed between frames and ends the run
// early.
void RunHeadless(rt::Engine& engine, int64_t frames) {
    std::printf("brimlet: running %lld frames headless (simulated time, nothing drawn or played)\n", static_cast<long long>(frames));
    std::fflush(stdout);
    rt::SimulatedClock clock(engine, 60.0);
    for (int64_t frame = 0; !engine.quitRequested() && frame < frames; ++frame) clock.AdvanceFrames(1);
}

// A headless run ends only by its frame count or by a mode that stops by itself.
bool HeadlessRunEnds(const brimlet::AppOptions& options) {
    // Tests that a frame count is present, not its size, so --frames 0 counts as a run that ends.
    // main asks this only when it falls back to headless for want of a window.
    return options.frames || options.boot || options.playThrough || options.autoplay || options.dump;
}

// Each picture asked for exists now; the missing ones are named. A stale file of an earlier run
// was removed before asking.
bool ScreenshotsWritten(const std::vector<std::string>& paths) {
    // The loop goes on after a miss so that each missing file gets its own message. An empty list
    // gives true, which lets a play-through without pictures keep its own result.
    bool all = true;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (fs::exists(path, ec)) {
            std::printf("brimlet: wrote %s\n", path.c_str());
        } else {
            std::fprintf(stderr, "brimlet: the screenshot %s was not written\n", path.c_str());
            all = false;
        }
    }
    return all;
}

// One line of outcome; a run the watchdog ended exits non-zero with what held its board.
int RunAutoplay(rt::Engine& engine, GameEngine& level, int number) {
    // Simulated time is used even when a window is open, since main calls this without looking at
    // the backend.
    rt::SimulatedClock clock(engine, 60.0);
    LevelAutoplay player(level);
    while (!engine.quitRequested()) {
        // The frame comes before the step, so even the first Step() sees a board the engine has
        // already advanced.
        clock.AdvanceFrames(1);
        if (!player.Step()) break;
    }
    std::printf("level %d: %s, %d moves used\n", number, player.Outcome().c_str(), player.movesUsed());
    // A quit request leaves the loop too and goes through the same test, so 0 depends on ended()
    // alone and not on how the loop was left.
    return player.ended() ? 0 : 3;
}

// Runs until quit or for the given count. With --frames 3 and no screenshot, frames 0, 1 and 2
// run; with a screenshot, frame 3 runs as well to take the picture, and the loop ends at 4.
int RunWindow(rt::Engine& engine, rt::SdlBackend& window, const brimlet::AppOptions& options) {
    using Clock = std::chrono::steady_clock;
    // A steady clock cannot jump back when the system time is set, so the time handed to RunFrame
    // is never negative.
    auto last = Clock::now();
    if (!options.screenshot.empty()) {
        std::error_code ec;
        fs::remove(options.screenshot, ec);
    }
    for (int64_t frame = 0; !engine.quitRequested(); ++frame) {
        if (options.frames && frame == *options.frames) {
            if (options.screenshot.empty()) break;
            // Asked for before RunFrame, so that one more frame follows the request before the
            // loop ends.
            window.RequestScreenshot(options.screenshot);
        }
        if (options.frames && frame > *options.frames) break;
        const auto now = Clock::now();
        engine.RunFrame(std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count());
        // Keeps the start of the frame, not its end, so the time spent drawing and sleeping is
        // part of the next frame's delta.
        last = now;
        // Vsync paces the loop; a target frame rate below the display's is kept by sleeping.
        if (const int fps = engine.targetFrameRate(); fps > 0) {
            // At 30 frames per second this lies 33,333,333 ns after the frame's start. A slower
            // frame skips the sleep, and no delay is carried over because the next frame counts
            // from its own start.
            const auto next = now + std::chrono::nanoseconds(1'000'000'000LL / fps);
            if (Clock::now() < next) std::this_thread::sleep_until(next);
        }
    }
    return options.screenshot.empty() || ScreenshotsWritten({options.screenshot}) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const brimlet::ParseResult parsed = brimlet::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brimlet: %s\n(brimlet --help lists the options)\n", parsed.error.c_str());
        // Code 2 marks a start refused before the engine exists: bad options here, an unwritable
        // data folder below.
        return 2;
    }
    const brimlet::AppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(brimlet::UsageText().c_str(), stdout);
        return 0;
    }

    rt::EngineConfig config;
    config.dataDir = ChooseDir(options.dataDir, "BRIMLET_DATA_DIR", DefaultDataDir());
    config.contentDir = ChooseDir(options.contentDir, "BRIMLET_CONTENT_DIR", ExecutableDir() / "content");
    // Nothing the player does could be saved: stop before the game starts instead.
    if (const std::string why = platform::CheckWritableFolder(config.dataDir); !why.empty()) {
        std::fprintf(stderr, "brimlet: the data folder %s cannot be written (%s)\n", config.dataDir.c_str(), why.c_str());
        return 2;
    }
    config.seed = options.seed;

    std::unique_ptr<rt::SdlBackend> window;
    if (!options.headless) {
        if (HasDisplay()) {
            window = std::make_unique<rt::SdlBackend>("brimlet", kAspectWidth, kAspectHeight);
            // A refused window is dropped, so a null pointer covers both that case and a missing
            // display.
            if (!window->ok()) window.reset();
        }
        if (!window) {
            const char* why = HasDisplay() ? "the display refused a window" : "no display ($DISPLAY and $WAYLAND_DISPLAY are unset)";
            // The headless fallback draws nothing, so a request for a picture fails here instead
            // of after a whole run.
            if (!options.screenshot.empty()) {
                std::fprintf(stderr, "brimlet: %s, so no screenshot can be written\n", why);
                return 1;
            }
            if (!HeadlessRunEnds(options)) {
                std::fprintf(stderr,
                             "brimlet: %s, so no window opens.\n"
                             "Play in a window where a display is; here, --play-through N lets the hint search play N\n"
                             "levels from the lobby, and --headless --frames N runs the title screen for N frames.\n",
                             why);
                return 1;
            }
            rt::LogWarning(std::string(why) + ": running headless");
        }
    }
    // Must be taken before the move below, which leaves window null. From here on a null
    // windowBackend means headless.
    rt::SdlBackend* windowBackend = window.get();
    std::unique_ptr<rt::Backend> backend = window ? std::unique_ptr<rt::Backend>(std::move(window))
                                                  : std::make_unique<rt::HeadlessBackend>();
    // Declared before the engine: its shutdown raises quit, which schedules the notifications.
    platform::DesktopNotifications notifications(config.dataDir / "notifications.json");
    // A static pointer to a local of main. Locals are destroyed in reverse order, so services and
    // engine go first and still find the object during their shutdown.
    Brimlet::LocalPushManager::notifications = &notifications;
    rt::Engine engine(config, std::move(backend));
    const brimlet::GameServices services(engine, brimlet::LoadSettings(options, ExecutableDir(), config.dataDir), config.dataDir,
                                         windowBackend != nullptr);
#ifdef BRIM_SDL_MIXER
    if (windowBackend) rt::InstallSdlMixer(engine);
#endif
    Brimlet::RegisterSoundTemplates(engine.assets());
    Brimlet::RegisterStartupTemplates(engine.assets());
    Brimlet::RegisterStartupScenes(engine.scenes());
    // The check wakes every popup, and the settings popup reads the sound settings as it wakes: under
    // the user every launch starts with, which the title screen sets again.
    Brimlet::PlayerPrefsManager::SetUID("uid");
    Brimlet::CheckPopupTemplates(engine.assets());
    Brimlet::PlayerPrefsManager::Reset();
    // The first match wins, in the order demo, contact sheet, level, lobby. With none of them the
    // splash scene starts the ordinary game.
    if (options.demo) brimlet::LoadDemoScene(engine);
    else if (options.contactSheet) brimlet::LoadContactSheet(engine);
    else if (options.level) {
        std::string dump, error;
        GameEngine* shown = nullptr;
        if (!brimlet::LoadBoardLevel(engine, *options.level, options.dump, dump, error, &shown)) {
            std::fprintf(stderr, "brimlet: %s\n", error.c_str());
            return 1;
        }
        // Tested before the dump, so with both options the level is played and the dump is not
        // printed.
        if (options.autoplay && shown) return RunAutoplay(engine, *shown, *options.level);
        if (options.dump) {
            std::fputs(dump.c_str(), stdout);
            return 0;
        }
    } else if (options.lobby) {
        std::string error;
        if (!brimlet::LoadLobbyView(engine, *options.lobby, error)) {
            std::fprintf(stderr, "brimlet: %s\n", error.c_str());
            return 1;
        }
    } else (void)engine.scenes().LoadScene(Brimlet::SceneLoader::SPLASH);

    if (options.playThrough) {
        std::function<void(const char*)> shoot;
        std::vector<std::string> shots;
        // Without a window or a path, shoot stays empty and the play-through is asked for no
        // pictures.
        if (windowBackend && !options.screenshot.empty())
            shoot = [windowBackend, &shots, stem = fs::path(options.screenshot).replace_extension().string()](const char* moment) {
                // For --screenshot out/run.png the stem is out/run, and the moment "start" gives
                // out/run-start.png. The list is captured by reference because it is checked after
                // the run.
                shots.push_back(stem + "-" + moment + ".png");
                std::error_code ec;
                fs::remove(shots.back(), ec);
                windowBackend->RequestScreenshot(shots.back());
            };
        const int result = brimlet::RunPlayThrough(engine, *options.playThrough, shoot);
        // Pictures were wanted but never asked for. That turns a successful run into 1, while a
        // failing run keeps its own code.
        if (!options.screenshot.empty() && shots.empty()) {
            std::fprintf(stderr, "brimlet: the play-through ended before its first level; no screenshot was written\n");
            return result != 0 ? result : 1;
        }
        return ScreenshotsWritten(shots) ? result : (result != 0 ? result : 1);
    }
    // A window takes the ordinary loop, so RunBoot and RunHeadless are reached only on the
    // headless backend.
    if (windowBackend) return RunWindow(engine, *windowBackend, options);
    if (options.boot) return brimlet::RunBoot(engine);
    RunHeadless(engine, options.frames.value_or(0));
    return 0;
}
