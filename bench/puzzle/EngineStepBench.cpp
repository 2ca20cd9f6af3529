// One frame of the headless game loop holding one fixed step of the puzzle engine, during the
// heaviest cascade: a full 12 × 9 board under generators in three colours, every block popped at
// once, then the refill falling and matching until the board rests (target ≤ 100 µs a step).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourceManager.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/backend/headless/HeadlessBackend.h"

namespace {

constexpr int64_t kStepNs = 20'000'000;

std::string FullBoardUnderGenerators() {
    std::string out;
    for (int col = 0; col < 12; ++col)
        for (int row = 8; row >= 0; --row) out += std::string(out.empty() ? "" : "-") + (row == 8 ? "TA.S1:BA" : "TA:BA");
    return out;
}

struct CascadeLevel {
    rt::Engine engine;
    GameEngine* game = nullptr;

    CascadeLevel() : engine(Config(), std::make_unique<rt::HeadlessBackend>()) {
        std::vector<Brimlet::Template> templates;
        for (const char* name : {"NORMAL_SPINE", "BOMB_SPINE", "WILD_SPINE", "TILE", "SPECIALBLOCKMERGE", "REDPOP",
                                 "YELLOWPOP", "GREENPOP", "BLUEPOP", "PURPLEPOP", "PINKPOP", "OUTLINE"}) {
            templates.emplace_back(name, [name](rt::Transform* parent) {
                rt::GameObject* go = rt::GameObject::Create(name, parent);
                go->AddComponent<rt::SkeletonAnimation>();
                return go;
            });
        }
        rt::GameObject::Create("Resources")->AddComponent<Brimlet::ResourceManager>(templates);
        IngameObjectPoolManager::Instance()->Init();
        GameState* state = GameState::Instance();
        state->leveldata.drop_colors = {1, 2, 3};
        state->leveldata.drop_data = {10, 10, 10, 0, 0, 0};
        state->leveldata.drop_cumulative = {10, 20, 30, 30, 30, 30};
        state->leveldata.droptotal = 30;
        state->leveldata.move = 9999;
        state->leveldata.board_rawdata = FullBoardUnderGenerators();
        state->leveldata.clear_rawcondition = "BA.C1:99999";
        state->collectTargets = state->leveldata.GetCollectData();
        game = rt::GameObject::Create("GameEngine")->AddComponent<GameEngine>();
        game->Init();
        game->StartLevel();
        for (int i = 0; i < 2000 && !Resting(); ++i) engine.RunFrame(kStepNs);
    }
    ~CascadeLevel() { game->Clear(); }

    bool Resting() const { return game->state() == GameEngine::E_EngineState::USERTURN && game->IsBoardStable(0.02f); }

    static rt::EngineConfig Config() {
        rt::EngineConfig config;
        config.dataDir = std::filesystem::temp_directory_path() / "brimlet-bench-engine";
        config.seed = 14;
        return config;
    }
};

void BM_EngineStepInACascade(benchmark::State& state) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    CascadeLevel level;
    int64_t cascades = 0;
    for (auto _ : state) {
        if (level.game->IsBoardStable(0.02f)) {
            ++cascades;
            state.PauseTiming();
            GameBoardManager::Instance().PopAll();
            state.ResumeTiming();
        }
        level.engine.RunFrame(kStepNs);
    }
    state.counters["blocks"] = static_cast<double>(GameBoardManager::Instance().blocks().size());
    state.counters["steps_per_cascade"] =
        static_cast<double>(state.iterations()) / static_cast<double>(cascades > 0 ? cascades : 1);
    rt::SetLogSink({});
}
BENCHMARK(BM_EngineStepInACascade)->Unit(benchmark::kMicrosecond);

}  // namespace
