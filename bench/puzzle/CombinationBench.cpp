// One frame of the headless game loop holding one fixed step of the puzzle engine while the
// heaviest combination runs on a full 12 × 9 board: two rainbows swapped in the middle, whose
// growing circle pops every piece, then the refill under the generators, again and again.
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/skills/SkillApplyBooster.h"
#include "runtime/Log.h"

namespace {

void BM_EngineStepInTheDoubleRainbow(benchmark::State& state) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    benchlevel::Level level(3);
    Board* board = level.game->board();
    int64_t combinations = 0;
    for (auto _ : state) {
        if (level.Resting()) {
            ++combinations;
            state.PauseTiming();
            SkillApplyBooster::ReplaceBlock(board->getBoardCellByPos(5, 4), E_Blocktype::RAINBOW);
            SkillApplyBooster::ReplaceBlock(board->getBoardCellByPos(6, 4), E_Blocktype::RAINBOW);
            level.game->HandleSwap(board->getBoardCellByPos(5, 4), board->getBoardCellByPos(6, 4));
            state.ResumeTiming();
        }
        level.engine.RunFrame(benchlevel::kStepNs);
    }
    state.counters["steps_per_combination"] =
        static_cast<double>(state.iterations()) / static_cast<double>(combinations > 0 ? combinations : 1);
    rt::SetLogSink({});
}
BENCHMARK(BM_EngineStepInTheDoubleRainbow)->Unit(benchmark::kMicrosecond);

}  // namespace
