// brimlet: starts the engine on the headless backend (the window backend joins later) and runs
// the main loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/backend/headless/HeadlessBackend.h"

namespace fs = std::filesystem;

namespace {

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

// Command line first, then the environment, then the default.
fs::path ChooseDir(const std::string& option, const char* env, const fs::path& fallback) {
    if (!option.empty()) return option;
    if (const char* value = std::getenv(env); value && *value) return value;
    return fallback;
}

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "brimlet";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/brimlet";
    return fs::current_path() / "brimlet-data";
}

}  // namespace

int main(int argc, char** argv) {
    const brimlet::ParseResult parsed = brimlet::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brimlet: %s\n%s", parsed.error.c_str(), brimlet::UsageText().c_str());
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
    config.seed = options.seed;

    if (!options.headless) rt::LogWarning("this build has no window yet; running headless");

    rt::Engine engine(config, std::make_unique<rt::HeadlessBackend>());
    rt::SimulatedClock clock(engine, 60.0);
    for (int64_t frame = 0; !engine.quitRequested() && (!options.frames || frame < *options.frames); ++frame)
        clock.AdvanceFrames(1);
    return 0;
}
