// The title screen's boot on the simulated clock against the loopback devserver, from the first
// scene to the start button: a fresh engine and data folder each time, so each boot is a first
// launch that seeds the shipped tables. Target: at most a second of wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "DevServer.h"
#include "assets/AssetBundleManager.h"
#include "platform/Analytics.h"
#include "platform/DeviceInfo.h"
#include "platform/PlatformSettings.h"
#include "runtime/Engine.h"
#include "runtime/SceneManager.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "services/AnalyticsSdkManager.h"
#include "services/NativeManager.h"
#include "sound/SoundTemplates.h"
#include "startup/BrimSDKSetup.h"
#include "startup/Container.h"
#include "startup/InitScreen.h"
#include "startup/SceneLoader.h"
#include "userdata/UserData.h"

namespace {

namespace fs = std::filesystem;
using Brimlet::InitScreen;

void BM_BootToTheStartButton(benchmark::State& state) {
    devserver::DevServerConfig config;
    config.contentDir = BRIM_CONTENT_SERVER_DIR;
    devserver::DevServer server(config);
    // Binding comes before the thread is started, so a failure can return here with nothing to
    // stop or join.
    if (!server.Bind()) {
        state.SkipWithError("the devserver cannot bind");
        return;
    }
    // The thread uses `server` by reference, so it has to be joined before this function returns.
    std::thread serving([&] { server.Run(); });
    std::string base = server.baseUrl();
    if (base.back() != '/') base += '/';
    platform::PlatformSettings settings = platform::LoadPlatformSettings(BRIM_PLATFORM_SETTINGS);
    settings.gameServerUrl = settings.contentServerUrl = base;
    // The lookup address is the base without its final slash, which the step above has made sure
    // is there.
    settings.geoLookupUrl = base.substr(0, base.size() - 1);
    Brimlet::BrimSDKSetup::ApplySettings(settings);
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path data = fs::temp_directory_path() / ("brim-boot-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        // Wiping the folder is what makes the next boot a first launch; it is done with the timer
        // paused.
        fs::remove_all(data);
        state.ResumeTiming();
        {
            // The engine and the objects below live for one boot only. They are destroyed at the
            // end of this scope, before the next round wipes the folder they use, and that
            // teardown falls within the measured time.
            rt::Engine engine({BRIM_BUILT_CONTENT_DIR, data, 1u}, std::make_unique<rt::HeadlessBackend>());
            platform::DesktopDeviceInfo device(data, true);
            platform::DesktopAnalytics analytics(data / "analytics.jsonl", engine.mainThread());
            // These statics point at objects on this stack frame, so they are set back to null
            // before the scope ends.
            Brimlet::UserData::deviceInfo = &device;
            Brimlet::NativeManager::device = &device;
            Brimlet::AnalyticsSdkManager::analytics = &analytics;
            Brimlet::AnalyticsSdkManager::Reset();
            // Templates and scenes are registered with this new engine before its first scene is
            // loaded.
            Brimlet::RegisterSoundTemplates(engine.assets());
            Brimlet::RegisterStartupTemplates(engine.assets());
            Brimlet::RegisterStartupScenes(engine.scenes());
            (void)engine.scenes().LoadScene(Brimlet::SceneLoader::SPLASH);
            rt::SimulatedClock clock(engine, 60.0);
            // The limit is 30 s of real time, not simulated time, because the server answers on a
            // thread of its own while the simulated clock runs as fast as the loop turns.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            // The order of the tests matters: the container may not exist yet in the first frames,
            // and its initScreen may still be null.
            auto done = [] {
                return Brimlet::Container::HasInstance() && Brimlet::Container::Instance()->initScreen &&
                       Brimlet::Container::Instance()->initScreen->step() == InitScreen::E_Step::COMPLETE;
            };
            while (!done() && std::chrono::steady_clock::now() < until) {
                clock.AdvanceFrames(1);
                // Lets the server thread run between frames, which matters when few cores are
                // free.
                std::this_thread::yield();
            }
            // isOnline is asked only after done() holds, since that is what proves the container
            // and its screen exist.
            if (!done()) state.SkipWithError("the boot did not reach the start button");
            else if (!Brimlet::Container::Instance()->initScreen->isOnline()) state.SkipWithError("the login did not reach the devserver");
            Brimlet::UserData::deviceInfo = nullptr;
            Brimlet::NativeManager::device = nullptr;
            Brimlet::AnalyticsSdkManager::analytics = nullptr;
        }
    }
    fs::remove_all(data);
    // join waits for Run to return, so the stop has to come first.
    server.Stop();
    serving.join();
}
BENCHMARK(BM_BootToTheStartButton)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
