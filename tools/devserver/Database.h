// The devserver's SQLite store: users by the keyed hash of their device id, one bearer token per
// user (by its hash) with its expiry, save data per user, and the game and event reports it
// received (the latest ones, for the tests to read back). Writes from many requests are grouped
// into one transaction, so one flush to disk acknowledges them all.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

class DeviceKey;

struct PlayRecord {
    std::int64_t uid;
    std::string kind;  ///< "start" or "end"
    std::string gid;
    std::string result;  ///< the game_result of an end, empty for a start
};

struct DatabaseLimits {
    std::int64_t maxUsers = 100'000;  ///< devices beyond it are refused a user
    std::int64_t maxReports = 10'000;  ///< plays and events kept, the latest ones
};

class Database {
public:
    /// ":memory:" keeps everything in memory. `deviceKey` hashes the device ids of a store
    /// written before they were kept hashed.
    Database(const std::filesystem::path& path, const DeviceKey& deviceKey, DatabaseLimits limits = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return writer_.db != nullptr; }

    struct UserResult {
        std::int64_t uid = 0;  ///< 0 when refused or failed
        bool full = false;     ///< refused: the store holds maxUsers users
    };
    /// The user of this device hash, created on first sight.
    UserResult UserForDevice(const std::string& deviceHash, const std::string& adId);
    /// The known user of this device hash, or 0.
    std::int64_t FindDevice(const std::string& deviceHash);
    /// Makes this the user's one token, and drops every token expired at `now`.
    bool ReplaceToken(const std::string& tokenHash, std::int64_t uid, std::int64_t expiresAt, std::int64_t now);
    /// The token's user when it is known and not expired at `now`, else 0.
    std::int64_t UserForToken(const std::string& tokenHash, std::int64_t now);

    /// Replaces the user's save data; true once it is on disk.
    bool StoreSave(std::int64_t uid, const std::string& json, std::int64_t now);
    std::optional<std::string> Save(std::int64_t uid);

    bool AddPlay(const PlayRecord& play, std::int64_t now);
    std::vector<PlayRecord> Plays();
    bool AddEvent(const std::string& json, std::int64_t now);
    std::vector<std::string> Events();

    std::int64_t UserCount();
    std::int64_t TokenCount();

private:
    struct PendingWrite;
    /// One SQLite connection with its prepared statements, kept by their text.
    struct Connection {
        ~Connection();
        sqlite3* db = nullptr;
        std::mutex mutex;
        std::unordered_map<const char*, sqlite3_stmt*> statements;
    };
    /// A connection to read through, locked for the caller.
    struct ReadAccess {
        std::unique_lock<std::mutex> lock;
        Connection& connection;
    };
    ReadAccess Reading();
    /// Runs `job` inside the next grouped transaction and waits for its commit; false when the
    /// job or the commit failed (a failed job is rolled back alone).
    bool Write(const std::function<bool()>& job);
    void CommitGroup(std::vector<PendingWrite*>& group);
    bool Exec(const char* sql);
    bool Open(const DeviceKey& deviceKey, const std::filesystem::path& path);
    bool MigrateDeviceIds(const DeviceKey& deviceKey);

    DatabaseLimits limits_;
    Connection writer_;
    /// A store on disk is read through connections of its own, so reads never wait for the
    /// flush of a commit (the write-ahead log lets them run beside it); a store in memory has
    /// none, and is read through the writer.
    std::vector<std::unique_ptr<Connection>> readers_;
    std::int64_t users_ = 0;

    std::mutex queueMutex_;
    std::condition_variable queueDone_;
    std::vector<PendingWrite*> queue_;
    bool committing_ = false;
};

}  // namespace devserver
