// The hint search and the shuffle on a full 12 × 9 board of six colours at rest: the best move
// found from scratch (target ≤ 20 µs), the search that finds no move (target ≤ 0.5 µs), and one
// shuffle of the whole board (target ≤ 50 µs). The mask test alone shows how much of the search
// that finds no move is the reading of the cells' blocks. Whether any move is left, asked as the
// engine asks it after every change of the board, on a board with moves and on one without
// (target ≤ 1.5 µs on either).
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/engine/ShuffleUtil.h"
#include "puzzle/engine/SwapMatchMask.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "runtime/Log.h"

namespace {

void BM_HintSearchFullBoard(benchmark::State& state) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    benchlevel::Level level(6);
    HintModule hints;
    for (auto _ : state) benchmark::DoNotOptimize(hints.GetHint(*level.game->board()));
    rt::SetLogSink({});
}
BENCHMARK(BM_HintSearchFullBoard)->Unit(benchmark::kMicrosecond);

/// Colours in diagonal stripes: no swap lines up three or closes a square.
void Stripe(Board& board) {
    for (int col = 0; col < board.colCount; ++col)
        for (int row = 0; row < board.rowCount; ++row)
            if (BlockBase* block = board.getBoardCellByPos(col, row)->block) block->color = (col + 2 * row) % 6 + 1;
}

void BM_HintSearchNoMove(benchmark::State& state) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    benchlevel::Level level(6);
    Board& board = *level.game->board();
    Stripe(board);
    HintModule hints;
    if (hints.GetHint(board)) state.SkipWithError("the striped board has a move");
    for (auto _ : state) benchmark::DoNotOptimize(hints.GetHint(board));
    rt::SetLogSink({});
}
BENCHMARK(BM_HintSearchNoMove)->Unit(benchmark::kMicrosecond);

void AskAnyMoveLeft(benchmark::State& state, bool striped) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    benchlevel::Level level(6);
    Board& board = *level.game->board();
    if (striped) Stripe(board);
    HintModule hints;
    for (auto _ : state) {
        // Every move, pop or obstacle action makes the module ask again.
        hints.SetDirty();
        benchmark::DoNotOptimize(hints.AnyMoveLeft(board));
    }
    if (hints.AnyMoveLeft(board) == striped) state.SkipWithError("the board is not of its kind");
    rt::SetLogSink({});
}

void BM_AnyMoveLeftWithMoves(benchmark::State& state) { AskAnyMoveLeft(state, false); }
BENCHMARK(BM_AnyMoveLeftWithMoves)->Unit(benchmark::kMicrosecond);

void BM_AnyMoveLeftNoMove(benchmark::State& state) { AskAnyMoveLeft(state, true); }
BENCHMARK(BM_AnyMoveLeftNoMove)->Unit(benchmark::kMicrosecond);

void BM_NoMoveMaskTestAlone(benchmark::State& state) {
    SwapMatchMask mask;
    for (int col = 0; col < SwapMatchMask::kColumns; ++col)
        for (int row = 0; row < SwapMatchMask::kRows; ++row) {
            const auto bit = SwapMatchMask::CellBit(col, row);
            mask.AddMover(bit);
            mask.AddTarget(bit);
            mask.AddColour(bit, (col + 2 * row) % 6 + 1);
        }
    if (mask.AnySwapMakesMatch()) state.SkipWithError("the striped board has a move");
    for (auto _ : state) {
        benchmark::DoNotOptimize(mask);
        benchmark::DoNotOptimize(mask.AnySwapMakesMatch());
    }
}
BENCHMARK(BM_NoMoveMaskTestAlone)->Unit(benchmark::kMicrosecond);

void BM_ShuffleFullBoard(benchmark::State& state) {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
    benchlevel::Level level(6);
    int64_t rearranged = 0;
    for (auto _ : state) {
        rearranged += ShuffleUtil::Shuffle(level.game->board()) ? 1 : 0;
        // The blocks slide home before the next shuffle, as the engine waits for them.
        state.PauseTiming();
        for (int i = 0; i < 200 && !GameBoardManager::Instance().IsStable(); ++i) level.engine.RunFrame(benchlevel::kStepNs);
        state.ResumeTiming();
    }
    state.counters["rearranged"] = static_cast<double>(rearranged) / static_cast<double>(state.iterations());
    rt::SetLogSink({});
}
BENCHMARK(BM_ShuffleFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
