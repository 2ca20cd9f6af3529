// One frame of the headless game loop holding one fixed step of the puzzle engine, during the
// heaviest cascade: a full 12 × 9 board under generators in three colours, every block popped at
// once, then the refill falling and matching until the board rests (target ≤ 100 µs a step).
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "runtime/Log.h"

namespace {

void BM_EngineStepInACascade(benchmark::State& state) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    benchlevel::Level level(3);
    int64_t cascades = 0;
    for (auto _ : state) {
        if (level.game->IsBoardStable(0.02f)) {
            ++cascades;
            state.PauseTiming();
            GameBoardManager::Instance().PopAll();
            state.ResumeTiming();
        }
        level.engine.RunFrame(benchlevel::kStepNs);
    }
    state.counters["blocks"] = static_cast<double>(GameBoardManager::Instance().blocks().size());
    state.counters["steps_per_cascade"] =
        static_cast<double>(state.iterations()) / static_cast<double>(cascades > 0 ? cascades : 1);
    rt::SetLogSink({});
}
BENCHMARK(BM_EngineStepInACascade)->Unit(benchmark::kMicrosecond);

}  // namespace
