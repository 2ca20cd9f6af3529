// The two level tables: a window of level records kept on the device as plain JSON, refreshed
// from the level-data service when the table version rises and extended as the player nears
// the window's end. Records keep their places (a table is indexed by gid); a record that cannot
// be played is refused, with its gid and reason logged, when it is served.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/PacketGameInfo.h"
#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/GameLevelData.h"

class LevelDataContainerBase : public std::enable_shared_from_this<LevelDataContainerBase> {
public:
    using Records = std::vector<Brimlet::PacketGameInfo>;

    virtual ~LevelDataContainerBase() = default;

    /// The level's data, or none with the reason in `reason`.
    virtual std::optional<GameLevelData> GetLevel(int level, std::string* reason = nullptr) = 0;
    virtual void UpdateWithServerLevels(int currentLevel) = 0;
    virtual void CheckAndUpdateLevelTableVersion(int serverVersion, int maxLevel) = 0;

    /// Asks the service for levelFrom..min(levelTo, MAX_LEVEL); a non-empty answer goes to
    /// `onComplete`, anything else logs "update failed".
    void LoadLevelData(int levelFrom, int levelTo, std::function<void(Records)> onComplete);
    /// Cuts the table to its cache size and writes it; an empty table is never written.
    bool CacheData();
    /// Reads the device cache; false when it is absent or unreadable.
    bool LoadFromCache();
    void SetSerializedData(const LevelDataContainerBase& other);
    /// The gid of the last record; 0 for an empty table.
    int CachedMaxLevel() const { return Levels.empty() ? 0 : Levels.back().gid; }

    /// Reads a table file's JSON ("_levelDataType", "Levels", "LEVEL_TABLE_VERSION"); false,
    /// with the reason logged and the table unchanged, when it is not one of this kind.
    bool ReadTableJson(std::string_view text, std::string_view what);
    std::string ToTableJson() const;
    std::filesystem::path CachePath() const;

    int _cacheCount = 0;
    int _minCacheCount = 0;
    std::string _folderName = "Levels";
    std::string _fileName;
    Enum_LevelType _levelDataType = Enum_LevelType::Normal;
    Records Levels;
    int LEVEL_TABLE_VERSION = 0;

    /// The game options' MAX_LEVEL, which bounds the requests of both tables.
    int maxLevelOption = 0;
    /// The writable folder the cache lives under.
    std::filesystem::path writableDir;

protected:
    /// Record `index` as level data, or none (logged) when it cannot be played.
    std::optional<GameLevelData> Serve(std::size_t index, int level, std::string* reason) const;
    /// Answers that run only while this table still exists: appended to the table, or
    /// replacing it (with the new version when one is given); the cache is written after.
    std::function<void(Records)> AppendAndCache();
    std::function<void(Records)> ReplaceAndCache(std::optional<int> version);
};

class LevelDataContainer : public LevelDataContainerBase {
public:
    LevelDataContainer();
    std::optional<GameLevelData> GetLevel(int level, std::string* reason = nullptr) override;
    void UpdateWithServerLevels(int currentLevel) override;
    void CheckAndUpdateLevelTableVersion(int serverVersion, int maxLevel) override;
};

class SpecialLevelDataContainer : public LevelDataContainerBase {
public:
    SpecialLevelDataContainer();
    std::optional<GameLevelData> GetLevel(int level, std::string* reason = nullptr) override;
    void UpdateWithServerLevels(int) override {}
    void CheckAndUpdateLevelTableVersion(int serverVersion, int maxLevel) override;

    int _maxLevel = 0;
};
