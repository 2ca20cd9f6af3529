// Loading all eleven data tables, the string table among them, from the built content folder
// through the game's own loader, as start-up does in one frame. Target: 10 ms in all.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "tables/TableManager.h"

namespace {

void BM_LoadAllTables(benchmark::State& state) {
    rt::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "brimlet-tables-bench";
    config.contentDir = BRIM_BUILT_CONTENT_DIR;
    config.seed = 1;
    rt::Engine engine(config);
    for (auto _ : state) {
        // A fresh manager each time: a completed one never loads again.
        rt::GameObject* host = rt::GameObject::Create("tables");
        Brimlet::TableManager* tables = host->AddComponent<Brimlet::TableManager>();
        tables->LoadAllData([] {});
        benchmark::DoNotOptimize(tables->GetstringtableRow("130002"));
        state.PauseTiming();
        Brimlet::TableManager::Release();
        engine.RunFrame(16'666'667);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
