// The devserver's SQLite store: users by device, bearer tokens with their expiry, save data per
// user, and the game and event reports it received (for the tests to read back).
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

struct PlayRecord {
    std::int64_t uid;
    std::string kind;  ///< "start" or "end"
    std::string gid;
    std::string result;  ///< the game_result of an end, empty for a start
};

class Database {
public:
    /// ":memory:" keeps everything in memory.
    explicit Database(const std::filesystem::path& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return db_ != nullptr; }

    /// The user of this device, created on first sight; 0 on failure.
    std::int64_t UserForDevice(const std::string& deviceId, const std::string& adId);
    /// The known user of this device, or 0.
    std::int64_t FindDevice(const std::string& deviceId);
    bool StoreToken(const std::string& token, std::int64_t uid, std::int64_t expiresAt);
    /// The token's user when it is known and not expired at `now`, else 0.
    std::int64_t UserForToken(const std::string& token, std::int64_t now);

    /// Replaces the user's save data in one transaction.
    bool StoreSave(std::int64_t uid, const std::string& json, std::int64_t now);
    std::optional<std::string> Save(std::int64_t uid);

    bool AddPlay(const PlayRecord& play, std::int64_t now);
    std::vector<PlayRecord> Plays();
    bool AddEvent(const std::string& json, std::int64_t now);
    std::vector<std::string> Events();

private:
    bool Exec(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace devserver
