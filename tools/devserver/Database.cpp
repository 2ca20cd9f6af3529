#include "Database.h"

#include <sqlite3.h>

#include <cstdio>

namespace devserver {
namespace {

// One prepared statement, finalised on scope exit.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "devserver: bad statement: %s\n", sqlite3_errmsg(db));
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (stmt_) sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    /// SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    bool Run() { return Step() == SQLITE_DONE; }
    std::int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) {
        const auto* text = sqlite3_column_text(stmt_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (uid INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT UNIQUE NOT NULL, ad_id TEXT);
CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, uid INTEGER NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS saves (uid INTEGER PRIMARY KEY, data TEXT NOT NULL, updated_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS plays (id INTEGER PRIMARY KEY, uid INTEGER, kind TEXT, gid TEXT, result TEXT, at INTEGER);
CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, body TEXT, at INTEGER);
)";

}  // namespace

Database::Database(const std::filesystem::path& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        std::fprintf(stderr, "devserver: cannot open %s: %s\n", path.c_str(), sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!Exec(kSchema)) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

Database::~Database() { sqlite3_close(db_); }

bool Database::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "devserver: %s\n", error ? error : "sqlite error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

std::int64_t Database::UserForDevice(const std::string& deviceId, const std::string& adId) {
    std::lock_guard lock(mutex_);
    Statement upsert(db_, "INSERT INTO users (device_id, ad_id) VALUES (?1, ?2) ON CONFLICT(device_id) DO UPDATE SET ad_id = ?2");
    if (!upsert.Bind(1, deviceId).Bind(2, adId).Run()) return 0;
    Statement find(db_, "SELECT uid FROM users WHERE device_id = ?1");
    return find.Bind(1, deviceId).Step() == SQLITE_ROW ? find.Int(0) : 0;
}

std::int64_t Database::FindDevice(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT uid FROM users WHERE device_id = ?1");
    return find.Bind(1, deviceId).Step() == SQLITE_ROW ? find.Int(0) : 0;
}

bool Database::StoreToken(const std::string& token, std::int64_t uid, std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    return Statement(db_, "INSERT INTO tokens (token, uid, expires_at) VALUES (?1, ?2, ?3)")
        .Bind(1, token).Bind(2, uid).Bind(3, expiresAt).Run();
}

std::int64_t Database::UserForToken(const std::string& token, std::int64_t now) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT uid FROM tokens WHERE token = ?1 AND expires_at > ?2");
    return find.Bind(1, token).Bind(2, now).Step() == SQLITE_ROW ? find.Int(0) : 0;
}

bool Database::StoreSave(std::int64_t uid, const std::string& json, std::int64_t now) {
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE")) return false;
    const bool stored = Statement(db_, "INSERT OR REPLACE INTO saves (uid, data, updated_at) VALUES (?1, ?2, ?3)")
                            .Bind(1, uid).Bind(2, json).Bind(3, now).Run();
    if (!stored) {
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

std::optional<std::string> Database::Save(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT data FROM saves WHERE uid = ?1");
    if (find.Bind(1, uid).Step() != SQLITE_ROW) return std::nullopt;
    return find.Text(0);
}

bool Database::AddPlay(const PlayRecord& play, std::int64_t now) {
    std::lock_guard lock(mutex_);
    return Statement(db_, "INSERT INTO plays (uid, kind, gid, result, at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, play.uid).Bind(2, play.kind).Bind(3, play.gid).Bind(4, play.result).Bind(5, now).Run();
}

std::vector<PlayRecord> Database::Plays() {
    std::lock_guard lock(mutex_);
    std::vector<PlayRecord> plays;
    Statement all(db_, "SELECT uid, kind, gid, result FROM plays ORDER BY id");
    while (all.Step() == SQLITE_ROW) plays.push_back({all.Int(0), all.Text(1), all.Text(2), all.Text(3)});
    return plays;
}

bool Database::AddEvent(const std::string& json, std::int64_t now) {
    std::lock_guard lock(mutex_);
    return Statement(db_, "INSERT INTO events (body, at) VALUES (?1, ?2)").Bind(1, json).Bind(2, now).Run();
}

std::vector<std::string> Database::Events() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> events;
    Statement all(db_, "SELECT body FROM events ORDER BY id");
    while (all.Step() == SQLITE_ROW) events.push_back(all.Text(0));
    return events;
}

}  // namespace devserver
