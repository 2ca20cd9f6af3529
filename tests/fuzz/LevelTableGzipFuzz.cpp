// The shipped level tables: gzip streams inflated under their cap, then read as table JSON.
#include <climits>

#include "FuzzTarget.h"
#include "platform/Gzip.h"
#include "puzzle/engine/LevelDataContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), fuzz::HeadlessEngine(), true);
    (void)quiet;
    const auto plain = platform::GzipDecompress(fuzz::Bytes(data, size), "fuzz");
    if (!plain) return 0;
    auto table = std::make_shared<LevelDataContainer>();
    table->maxLevelOption = INT_MIN;
    if (table->ReadTableJson(platform::ToString(*plain), "fuzz")) (void)table->GetLevel(table->CachedMaxLevel());
    return 0;
}
