// Level tables as the cache and the level-data service hand them over: a table's JSON, read
// into a container, each record served as level data and the table written back.
#include <climits>
#include <string>

#include "FuzzTarget.h"
#include "puzzle/engine/LevelDataContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), fuzz::HeadlessEngine(), true);
    (void)quiet;
    for (const bool special : {false, true}) {
        std::shared_ptr<LevelDataContainerBase> table;
        if (special) table = std::make_shared<SpecialLevelDataContainer>();
        else table = std::make_shared<LevelDataContainer>();
        table->maxLevelOption = INT_MIN;  // never asks the service for more
        if (!table->ReadTableJson(fuzz::Text(data, size), "fuzz")) continue;
        std::string reason;
        const int first = table->Levels.empty() ? 1 : table->Levels.front().gid;
        for (const int level : {first, first + 1, table->CachedMaxLevel(), table->CachedMaxLevel() + 1, 1, 0, -1, INT_MAX}) {
            if (auto served = table->GetLevel(level, &reason)) (void)served->GetCollectData();
        }
        LevelDataContainer copy;
        (void)copy.ReadTableJson(table->ToTableJson(), "round trip");
    }
    return 0;
}
