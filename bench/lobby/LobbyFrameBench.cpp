// One frame of the lobby's home view, headless: the house of an episode with its props and the
// character through the perspective camera, the interface, the goods bar and the routines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "lobby/Lobby.h"
#include "lobby/LobbyScene.h"
#include "runtime/Engine.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "sound/SoundTemplates.h"
#include "startup/SceneLoader.h"

namespace {

constexpr int64_t kFrameNs = 16'666'667;

void BM_LobbyHomeFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "brimlet-lobby-bench";
    std::filesystem::remove_all(data);
    rt::EngineConfig config;
    config.contentDir = BRIM_BUILT_CONTENT_DIR;
    config.dataDir = data;
    config.seed = 1;
    rt::Engine engine(config, std::make_unique<rt::HeadlessBackend>());
    Brimlet::RegisterSoundTemplates(engine.assets());
    Brimlet::RegisterStartupTemplates(engine.assets());
    Brimlet::RegisterStartupScenes(engine.scenes());
    Brimlet::OpenLobbyHomeView(engine, static_cast<int>(state.range(0)));
    // Past the set-up and the interface's slide.
    for (int i = 0; i < 120; ++i) engine.RunFrame(kFrameNs);
    if (!Brimlet::Lobby::HasInstance() || !Brimlet::Lobby::Instance()->currentEpisode()) {
        state.SkipWithError("the lobby did not load its house");
        return;
    }
    for (auto _ : state) engine.RunFrame(kFrameNs);
}
BENCHMARK(BM_LobbyHomeFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
