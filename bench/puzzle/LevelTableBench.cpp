// Reading 1,000 level records from a gzip JSON table, as the game reads its shipped files, then
// checking and serving every one (target: 30 ms for the whole table).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Gzip.h"
#include "puzzle/engine/GameLevelData.h"
#include "puzzle/engine/LevelDataContainer.h"
#include "puzzle/engine/LevelRecordValidator.h"

namespace {

platform::Bytes PackedTable(int count) {
    LevelDataContainer table;
    for (int gid = 1; gid <= count; ++gid) {
        Brimlet::PacketGameInfo r;
        r.gid = gid;
        r.move_cnt = 25;
        r.clear_condition = "BA.C2:20-LC:15-MA:3";
        r.drop_data = "10,10,10,10,10,0,2,20";
        // Index i runs down the columns nine cells at a time. i = 0 has no leading dash, the
        // eleven other multiples of 9 (9, 18 up to 99) open a column with the S1 and C3 marks, and
        // the remaining 96 are plain entries with LC.L2.
        for (int i = 0; i < 108; ++i) r.board_data += i == 0 ? "TA.S1:BA" : (i % 9 == 0 ? "-TA.S1:BA.C3" : "-TA:BA:LC.L2");
        r.system_data = "B=1.3:RRRRRR^G=4.0:BG.L1,6,30";
        r.mission_data = "C=1.5,3.5:2:2";
        table.Levels.push_back(r);
    }
    const std::string text = table.ToTableJson();
    return platform::GzipCompress(platform::AsBytes(text));
}

void BM_ReadThousandLevelRecords(benchmark::State& state) {
    // Packed once before the loop, so building and compressing the table stay out of the measured
    // time.
    const platform::Bytes packed = PackedTable(1000);
    for (auto _ : state) {
        auto plain = platform::GzipDecompress(packed);
        LevelDataContainer table;
        table.ReadTableJson(platform::ToString(*plain), "bench");
        int served = 0;
        for (const auto& record : table.Levels) {
            // The comparison adds 1 or 0. A record counts only when the validator returns an empty
            // result and the level built from it has a positive drop total.
            if (LevelRecordValidator::ValidateRecord(record).empty()) served += GameLevelData(record, Enum_LevelType::Normal).droptotal > 0;
        }
        benchmark::DoNotOptimize(served);
    }
}
BENCHMARK(BM_ReadThousandLevelRecords)->Unit(benchmark::kMillisecond);

}  // namespace
