// Loads the normal and special level tables at start-up (the device cache, else the shipped
// file) and serves levels as GameLevelData.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "foundation/SingletonForGameObject.h"
#include "puzzle/engine/LevelDataContainer.h"

/// What the tables need of the game options received at login.
struct LevelTableOptions {
    int LEVEL_TABLE_VERSION = 0;
    int MAX_LEVEL = 0;
    int MAX_LEVEL_SPECIAL = 0;
};

class LevelDataLoader : public Brimlet::SingletonForGameObject<LevelDataLoader> {
public:
    using OnLevel = std::function<void(const GameLevelData&)>;
    using OnFailed = std::function<void(const std::string& reason)>;

    /// Once, after login: both tables from their caches or shipped files, then the version
    /// checks against the options. The folders default to the application's.
    void Init(const LevelTableOptions& options);
    void Init(const LevelTableOptions& options, std::filesystem::path contentDir, std::filesystem::path writableDir);

    /// Serves a level: `onCallback` with its data, or `onFailed` (which callers use to go back
    /// to the lobby) when none can be served: a refused record, a level before the window, an
    /// empty or missing table.
    static void LoadLevelData(int level, const OnLevel& onCallback, Enum_LevelType levelType, const OnFailed& onFailed);

    /// False when the normal table holds no level after start-up: nothing can be played.
    bool CanPlay() const { return _normal && !_normal->Levels.empty(); }

    LevelDataContainer* normalTable() const { return _normal.get(); }
    SpecialLevelDataContainer* specialTable() const { return _special.get(); }

private:
    void LoadShippedFile(LevelDataContainerBase& table, const std::function<void()>& onLoaded);

    std::shared_ptr<LevelDataContainer> _normal;
    std::shared_ptr<SpecialLevelDataContainer> _special;
    std::filesystem::path _contentDir;
};
