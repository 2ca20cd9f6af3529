// One ordinary move played to rest on a full 12 × 9 board of six colours under generators: the
// swap of a plain three, the pop, the fall and refill and what they match, frame by frame of the
// headless loop until the engine is back in the user turn on a resting board (target ≤ 150 µs of
// CPU a move). Choosing the move is left out of the time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchLevel.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "runtime/Log.h"

namespace {

/// Back in the user turn on a stable board with nothing queued for the next step: a swap or a
/// fall that has just ended leaves the board stable for the one step before its match is made.
bool AtRest(const benchlevel::Level& level) {
    const Board& board = *level.game->board();
    return level.Resting() && board.swapQueue().empty() && board.dropQueue().empty() && board.emptyQueue().empty();
}

/// Runs frames of one fixed step until the board rests; how many it took.
int PlayToRest(benchlevel::Level& level) {
    int steps = 0;
    do {
        level.engine.RunFrame(benchlevel::kStepNs);
        ++steps;
    } while (steps < 2000 && !AtRest(level));
    return steps;
}

/// One of the swaps of a plain three, picked by `turn` so that the moves spread over the whole
/// board as a player's do; none when there is no such swap.
const HintSet* OrdinaryMove(const std::vector<std::shared_ptr<HintSet>>& sets, int64_t turn) {
    std::vector<const HintSet*> plain;
    for (const auto& set : sets)
        if (set->matchType == E_MATCHTYPE::NORMAL && set->to && !set->isCombinationSet) plain.push_back(set.get());
    if (plain.empty()) return nullptr;
    return plain[static_cast<std::size_t>(turn * 7919 % static_cast<int64_t>(plain.size()))];
}

/// The timed part, on its own so that an instruction count can be taken of it alone.
[[gnu::noinline]] int PlayMove(benchlevel::Level& level, BoardCell* from, BoardCell* to) {
    level.game->HandleSwap(from, to);
    return PlayToRest(level);
}

void BM_OrdinaryMoveToRest(benchmark::State& state) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    benchlevel::Level level(6);
    HintModule search;
    int64_t steps = 0, moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto sets = search.GetHintSetList(*level.game->board());
        // A board left without a plain three (special pieces pile up) is cleared and refilled.
        for (int tries = 0; tries < 10 && !OrdinaryMove(sets, moves); ++tries) {
            GameBoardManager::Instance().PopAll();
            PlayToRest(level);
            sets = search.GetHintSetList(*level.game->board());
        }
        const HintSet* move = OrdinaryMove(sets, moves++);
        if (!move) {
            state.SkipWithError("the board has no plain three to swap");
            break;
        }
        BoardCell* from = move->from;
        BoardCell* to = move->to;
        state.ResumeTiming();
        steps += PlayMove(level, from, to);
    }
    state.counters["fixed_steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    rt::SetLogSink({});
}
// The same 200 moves from the same board on every run, so that runs compare.
BENCHMARK(BM_OrdinaryMoveToRest)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
