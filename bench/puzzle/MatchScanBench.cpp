// The whole-board match scan on a full 12 × 9 board of plain blocks without a match (every cell
// is visited; target ≤ 1 µs), beside the search from every cell that it replaces.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardUtil.h"
#include "puzzle/engine/MatchScan.h"
#include "puzzle/pieces/NormalBlock.h"

namespace {

struct FullBoard {
    Board board;
    std::vector<std::unique_ptr<NormalBlock>> blocks;

    FullBoard() {
        for (const auto& cell : board.GetListBoardCells()) {
            auto block = std::make_unique<NormalBlock>();
            // Colours repeat every four columns and shift per row: no run of three, no square.
            block->color = 1 + (cell->Col() + 2 * cell->Row()) % 4;
            block->boardcell = cell.get();
            cell->block = block.get();
            blocks.push_back(std::move(block));
        }
    }
    ~FullBoard() {
        for (const auto& cell : board.GetListBoardCells()) cell->block = nullptr;
    }
};

void BM_MatchScanFullBoard(benchmark::State& state) {
    FullBoard full;
    for (auto _ : state) benchmark::DoNotOptimize(MatchScan::MatchedCells(full.board));
}
BENCHMARK(BM_MatchScanFullBoard);

void BM_SearchFromEveryCell(benchmark::State& state) {
    FullBoard full;
    for (auto _ : state) {
        bool any = false;
        for (const auto& cell : full.board.GetListBoardCells()) {
            std::unique_ptr<MatchInfo> info = BoardUtil::FindMatch(full.board, cell.get());
            any = any || (info && info->isMatchableSet());
        }
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_SearchFromEveryCell);

}  // namespace
