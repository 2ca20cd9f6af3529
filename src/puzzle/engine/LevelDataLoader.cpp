/*
 * Fills both level tables at start-up and answers requests for single levels. Each table takes its
 * records from the device cache or, failing that, from the gzip file in the content folder, and
 * then runs its version check, which may ask the service for newer records. Init must come before
 * LoadLevelData; without tables a request ends in the failure callback.
 */
#include "puzzle/engine/LevelDataLoader.h"

#include "foundation/Debug.h"
#include "platform/FileIo.h"
#include "platform/Gzip.h"
#include "runtime/Application.h"
#include "runtime/Time.h"

using Brimlet::Debug;
using Brimlet::Format;

namespace {
// The shipped file of each table, under "LevelData/" of the content folder.
const char* ShippedName(const LevelDataContainerBase& table) {
    return table._levelDataType == Enum_LevelType::Special ? "SpecialLevelData.z" : "AllLevels.z";
}
}  // namespace

void LevelDataLoader::Init(const LevelTableOptions& options) {
    Init(options, rt::Application::contentPath(), rt::Application::persistentDataPath());
}

void LevelDataLoader::Init(const LevelTableOptions& options, std::filesystem::path contentDir, std::filesystem::path writableDir) {
    _contentDir = std::move(contentDir);
    // Shared ownership is required: the tables give pending requests weak pointers to themselves.
    _normal = std::make_shared<LevelDataContainer>();
    _special = std::make_shared<SpecialLevelDataContainer>();
    auto setUp = [&](LevelDataContainerBase& table, int maxLevel) {
        table.maxLevelOption = options.MAX_LEVEL;
        table.writableDir = writableDir;
        // Holds the table by reference, which suffices because both paths below call it before
        // setUp returns.
        auto check = [&table, version = options.LEVEL_TABLE_VERSION, maxLevel] {
            table.CheckAndUpdateLevelTableVersion(version, maxLevel);
        };
        if (table.LoadFromCache()) {
            check();
        } else {
            LoadShippedFile(table, check);
        }
    };
    setUp(*_normal, options.MAX_LEVEL);
    setUp(*_special, options.MAX_LEVEL_SPECIAL);
    if (!CanPlay()) Debug::LogError("no normal level could be read from the cache or the shipped table; no level can be played");
}

void LevelDataLoader::LoadShippedFile(LevelDataContainerBase& table, const std::function<void()>& onLoaded) {
    BRIM_LOG(Format("Start Load LevelData : {0}", rt::Time::realtimeSinceStartup()));
    const std::filesystem::path path = _contentDir / "LevelData" / ShippedName(table);
    std::optional<platform::Bytes> bytes = platform::ReadFileBytes(path);
    std::optional<platform::Bytes> plain;
    if (bytes) plain = platform::GzipDecompress(*bytes, path.filename().string());
    // Covers a file that could not be read as well as one that could not be decompressed.
    if (!plain) {
        // The table stays empty and any cache stays as it was.
        Debug::LogError("decompress failed");
    } else {
        std::shared_ptr<LevelDataContainerBase> shipped;
        if (table._levelDataType == Enum_LevelType::Special) {
            shipped = std::make_shared<SpecialLevelDataContainer>();
        } else {
            shipped = std::make_shared<LevelDataContainer>();
        }
        // Must precede CacheData, whose path starts at this folder.
        shipped->writableDir = table.writableDir;
        if (shipped->ReadTableJson(platform::ToString(*plain), path.string())) {
            // CacheData also cuts the records in memory, so the copy on the next line takes at
            // most the cache size: a shipped file of 1000 normal levels leaves the first 200. A
            // failed write does not stop the copy.
            shipped->CacheData();
            table.SetSerializedData(*shipped);
        }
    }
    // Runs after a failure too; on an empty table the version check sends no request.
    onLoaded();
}

void LevelDataLoader::LoadLevelData(int level, const OnLevel& onCallback, Enum_LevelType levelType, const OnFailed& onFailed) {
    LevelDataLoader* loader = Instance();
    LevelDataContainerBase* table = levelType == Enum_LevelType::Special ? static_cast<LevelDataContainerBase*>(loader->_special.get())
                                                                         : loader->_normal.get();
    // Stands for a missing table; GetLevel puts its own reason here when it refuses.
    std::string reason = "the level tables are not loaded";
    std::optional<GameLevelData> data = table ? table->GetLevel(level, &reason) : std::nullopt;
    if (data) {
        if (onCallback) onCallback(*data);
        return;
    }
    Debug::LogError(Format("no level data for level {0}: {1}", level, reason));
    if (onFailed) onFailed(reason);
}
