/*
 * Keeps the server's records in SQLite through one writer connection and, for a store on disk,
 * several read-only ones. Reads borrow a locked connection from Reading and give it back at the
 * end of their scope. Changes made after start-up go through Write, which queues a job; one of the
 * waiting threads runs the queued jobs in CommitGroup, each in its own savepoint, and commits them
 * together. Open has to finish the migration and the schema before the readers connect. If it
 * fails, the writer's handle becomes null, and ok() tells the caller so.
 */
#include "Database.h"

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <thread>

#include "Secrets.h"

namespace devserver {
namespace {

// One statement of a connection, prepared once and kept; reset for the next use on scope exit.
class Statement {
public:
    // The cache is keyed by the address of the SQL text, not by its characters, so pass string
    // literals, whose address lasts as long as the connection. Two live Statements made from one
    // literal would share a cursor; nested use needs different texts. The caller holds the
    // connection's mutex, except during start-up, when no other thread has it yet.
    template <class C>
    Statement(C& connection, const char* sql) : db_(connection.db) {
        auto& kept = connection.statements[sql];
        // A null entry is new or left by a failed prepare, so a bad statement is tried again at
        // its next use. Until then stmt_ is null: Bind does nothing and Step returns SQLITE_ERROR.
        if (!kept && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "devserver: bad statement: %s\n", sqlite3_errmsg(db_));
            sqlite3_finalize(kept);
            kept = nullptr;
        }
        stmt_ = kept;
    }
    ~Statement() {
        // An unfinished SELECT holds its read transaction open until it is reset, and with it an
        // old view of the write-ahead log.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so temporaries such as a freshly
        // made hash can be bound.
        if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (stmt_) sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    /// SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    // For statements that return no rows: a row counts as false too, though without a message.
    bool Run() {
        const int result = Step();
        if (result != SQLITE_DONE && result != SQLITE_ROW) std::fprintf(stderr, "devserver: %s\n", sqlite3_errmsg(db_));
        return result == SQLITE_DONE;
    }
    // Int and Text are meaningful only after Step has returned SQLITE_ROW. Text turns an SQL NULL
    // into an empty string.
    std::int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) {
        const auto* text = sqlite3_column_text(stmt_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The first column of the statement's first row, or 0.
template <class C>
std::int64_t QueryInt(C& connection, const char* sql) {
    Statement query(connection, sql);
    return query.Step() == SQLITE_ROW ? query.Int(0) : 0;
}

// Version 1 kept device ids and tokens as they are; version 2 keeps their hashes.
constexpr int kSchemaVersion = 2;

// Runs at every start, so each statement has to accept that its table is already there. It also
// brings back the tokens table that a migration drops. AUTOINCREMENT keeps a uid from being handed
// out twice.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (uid INTEGER PRIMARY KEY AUTOINCREMENT, device_hash TEXT UNIQUE NOT NULL, ad_id TEXT);
CREATE TABLE IF NOT EXISTS tokens (token_hash TEXT PRIMARY KEY, uid INTEGER NOT NULL, expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens (uid);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires_at);
CREATE TABLE IF NOT EXISTS saves (uid INTEGER PRIMARY KEY, data TEXT NOT NULL, updated_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS plays (id INTEGER PRIMARY KEY, uid INTEGER, kind TEXT, gid TEXT, result TEXT, at INTEGER);
CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, body TEXT, at INTEGER);
)";

// Enough for the reads of many requests at once; each is a few tens of microseconds.
constexpr int kReaders = 4;

}  // namespace

// Lives on the stack of the thread waiting in Write. `done` is guarded by queueMutex_; `ok` is set
// by the committing thread before `done`, so the waiter reads it only afterwards.
struct Database::PendingWrite {
    const std::function<bool()>& job;
    bool done = false;
    bool ok = false;
};

Database::Connection::~Connection() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(db);
}

Database::Database(const std::filesystem::path& path, const DeviceKey& deviceKey, DatabaseLimits limits)
    : limits_(limits) {
    if (sqlite3_open(path.c_str(), &writer_.db) != SQLITE_OK) {
        std::fprintf(stderr, "devserver: cannot open %s: %s\n", path.c_str(), sqlite3_errmsg(writer_.db));
        // SQLite usually hands out a handle even when opening fails; it carries the error message
        // and has to be closed as well.
        sqlite3_close(writer_.db);
        writer_.db = nullptr;
        return;
    }
    if (!Open(deviceKey, path)) {
        for (auto& [sql, statement] : writer_.statements) sqlite3_finalize(statement);
        // Emptied here because the Connection's destructor walks the same map and would finalize
        // the statements a second time.
        writer_.statements.clear();
        readers_.clear();
        sqlite3_close(writer_.db);
        writer_.db = nullptr;
    }
}

Database::~Database() = default;

bool Database::Open(const DeviceKey& deviceKey, const std::filesystem::path& path) {
    sqlite3_busy_timeout(writer_.db, 2000);
    // The write-ahead log flushes once per commit (the rollback journal flushes several times),
    // and a full flush keeps an acknowledged save through a crash of the machine too.
    if (!Exec("PRAGMA journal_mode = WAL") || !Exec("PRAGMA synchronous = FULL")) return false;
    // A new file also reports version 0 and enters the migration, which returns at once because
    // there is no device_id column.
    if (QueryInt(writer_, "PRAGMA user_version") < kSchemaVersion && !MigrateDeviceIds(deviceKey)) return false;
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (!Exec(kSchema) || !Exec(setVersion.c_str())) return false;
    users_ = QueryInt(writer_, "SELECT count(*) FROM users");
    // Each connection to ":memory:" opens a database of its own, so separate readers would see an
    // empty store.
    if (path == ":memory:") return true;
    for (int i = 0; i < kReaders; ++i) {
        auto reader = std::make_unique<Connection>();
        if (sqlite3_open_v2(path.c_str(), &reader->db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "devserver: cannot open %s to read: %s\n", path.c_str(), sqlite3_errmsg(reader->db));
            return false;
        }
        sqlite3_busy_timeout(reader->db, 2000);
        readers_.push_back(std::move(reader));
    }
    return true;
}

// A store of version 1 names its users by their device ids: they become their keyed hashes, and
// the tokens kept as they are go (their players log in again). Secure deletion and the vacuum
// leave no copy of an id in the file's free pages.
bool Database::MigrateDeviceIds(const DeviceKey& deviceKey) {
    {
        // The column's presence decides, not the version number alone. The block resets this query
        // before the transaction begins.
        Statement old(writer_, "SELECT name FROM pragma_table_info('users') WHERE name = 'device_id'");
        if (old.Step() != SQLITE_ROW) return true;
    }
    if (!Exec("PRAGMA secure_delete = ON") || !Exec("BEGIN IMMEDIATE")) return false;
    bool ok = Exec("CREATE TABLE users_hashed (uid INTEGER PRIMARY KEY AUTOINCREMENT, device_hash TEXT UNIQUE NOT NULL, ad_id TEXT)");
    {
        // The block ends this cursor before the table is dropped, which SQLite refuses while a
        // read of it is open. Each uid is carried over unchanged, so saves and plays still belong
        // to their users.
        Statement all(writer_, "SELECT uid, device_id, ad_id FROM users");
        while (ok && all.Step() == SQLITE_ROW) {
            ok = Statement(writer_, "INSERT INTO users_hashed (uid, device_hash, ad_id) VALUES (?1, ?2, ?3)")
                     .Bind(1, all.Int(0)).Bind(2, deviceKey.Hash(all.Text(1))).Bind(3, all.Text(2)).Run();
        }
    }
    // The kept statements name the old table: they go before it does.
    for (auto& [sql, statement] : writer_.statements) sqlite3_finalize(statement);
    writer_.statements.clear();
    // The chain stops at the first failure, and the rollback below then brings back the old users
    // table with its rows.
    ok = ok && Exec("DROP TABLE users") && Exec("ALTER TABLE users_hashed RENAME TO users") && Exec("DROP TABLE IF EXISTS tokens");
    if (!ok) {
        Exec("ROLLBACK");
        return false;
    }
    std::fprintf(stderr, "devserver: the store's device ids are now kept as keyed hashes\n");
    // VACUUM cannot run inside a transaction, so it follows the commit. The checkpoint then
    // empties the log file, which may still hold pages from before.
    return Exec("COMMIT") && Exec("VACUUM") && Exec("PRAGMA wal_checkpoint(TRUNCATE)") && Exec("PRAGMA secure_delete = OFF");
}

// Uses the writer without locking it: Open calls it before any other thread has the store, and
// CommitGroup calls it with the mutex held.
bool Database::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(writer_.db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "devserver: %s\n", error ? error : "sqlite error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Takes the first idle reader without waiting. When all are busy, the hash of the thread's id
// picks the one to wait for, which spreads the waiters. Callers declare the ReadAccess before
// their Statement, so the statement is reset before the lock is released.
Database::ReadAccess Database::Reading() {
    if (readers_.empty()) return {std::unique_lock(writer_.mutex), writer_};
    for (auto& reader : readers_) {
        std::unique_lock lock(reader->mutex, std::try_to_lock);
        if (lock) return {std::move(lock), *reader};
    }
    Connection& mine = *readers_[std::hash<std::thread::id>{}(std::this_thread::get_id()) % readers_.size()];
    return {std::unique_lock(mine.mutex), mine};
}

// Group commit: the first writer to find no commit running commits every write queued so far;
// the others wait until a commit holding theirs has ended.
bool Database::Write(const std::function<bool()>& job) {
    // The queue holds the address of this local, which stays valid because Write returns only once
    // `done` is set. The job may run on another waiter's thread. It must not call Write itself:
    // that call would wait for a commit that is waiting for the job.
    PendingWrite mine{job};
    std::unique_lock queue(queueMutex_);
    queue_.push_back(&mine);
    while (!mine.done) {
        if (committing_) {
            // A write queued after the group was taken is still not done on waking, so its thread
            // may become the next committer. If B and C queue while A flushes, whichever wakes
            // first commits both with one flush.
            queueDone_.wait(queue);
            continue;
        }
        committing_ = true;
        std::vector<PendingWrite*> group;
        group.swap(queue_);
        // Released during the commit so that further writes can queue up and form the next group.
        queue.unlock();
        CommitGroup(group);
        queue.lock();
        for (PendingWrite* write : group) write->done = true;
        committing_ = false;
        queueDone_.notify_all();
    }
    return mine.ok;
}

void Database::CommitGroup(std::vector<PendingWrite*>& group) {
    std::lock_guard lock(writer_.mutex);
    // On failure no job runs, and each `ok` keeps its initial false.
    if (!Statement(writer_, "BEGIN IMMEDIATE").Run()) return;
    for (PendingWrite* write : group) {
        Statement(writer_, "SAVEPOINT one_write").Run();
        write->ok = write->job();
        // ROLLBACK TO undoes the job's changes but leaves the savepoint open, so the RELEASE below
        // is needed in both cases.
        if (!write->ok) Statement(writer_, "ROLLBACK TO one_write").Run();
        Statement(writer_, "RELEASE one_write").Run();
    }
    if (!Statement(writer_, "COMMIT").Run()) {
        Exec("ROLLBACK");
        // The jobs had reported success, but nothing was kept. users_ may have been raised by them
        // as well, so it is counted again from the table.
        for (PendingWrite* write : group) write->ok = false;
        users_ = QueryInt(writer_, "SELECT count(*) FROM users");
    }
}

Database::UserResult Database::UserForDevice(const std::string& deviceHash, const std::string& adId) {
    std::int64_t known = 0;
    bool sameAd = false;
    {
        ReadAccess read = Reading();
        // `IS` compares NULL as a value, so the second column is 0 or 1 even for a user stored
        // without an ad id. A known device with an unchanged ad id is answered from this read,
        // without a commit.
        Statement find(read.connection, "SELECT uid, ad_id IS ?2 FROM users WHERE device_hash = ?1");
        if (find.Bind(1, deviceHash).Bind(2, adId).Step() == SQLITE_ROW) {
            known = find.Int(0);
            sameAd = find.Int(1) != 0;
        }
    }
    if (known != 0) {
        if (sameAd) return {known, false};
        const bool updated = Write([&] {
            return Statement(writer_, "UPDATE users SET ad_id = ?2 WHERE uid = ?1").Bind(1, known).Bind(2, adId).Run();
        });
        return {updated ? known : 0, false};
    }
    UserResult result;
    Write([&] {
        // The count is read inside the commit, where no other write can add a user.
        if (users_ >= limits_.maxUsers) {
            result.full = true;
            return false;
        }
        // Two first logins of one device can both miss the read above. The second insert then
        // changes nothing, is not counted in users_, and the SELECT finds the uid made by the
        // first.
        Statement insert(writer_, "INSERT INTO users (device_hash, ad_id) VALUES (?1, ?2) ON CONFLICT(device_hash) DO NOTHING");
        if (!insert.Bind(1, deviceHash).Bind(2, adId).Run()) return false;
        if (sqlite3_changes(writer_.db) == 1) ++users_;
        Statement find(writer_, "SELECT uid FROM users WHERE device_hash = ?1");
        result.uid = find.Bind(1, deviceHash).Step() == SQLITE_ROW ? find.Int(0) : 0;
        return result.uid != 0;
    });
    return result;
}

std::int64_t Database::FindDevice(const std::string& deviceHash) {
    ReadAccess read = Reading();
    Statement find(read.connection, "SELECT uid FROM users WHERE device_hash = ?1");
    return find.Bind(1, deviceHash).Step() == SQLITE_ROW ? find.Int(0) : 0;
}

bool Database::ReplaceToken(const std::string& tokenHash, std::int64_t uid, std::int64_t expiresAt, std::int64_t now) {
    // The deletes and the insert are one job: if any of them fails, the savepoint is rolled back
    // and the user's earlier token remains.
    return Write([&] {
        return Statement(writer_, "DELETE FROM tokens WHERE uid = ?1").Bind(1, uid).Run() &&
               Statement(writer_, "DELETE FROM tokens WHERE expires_at <= ?1").Bind(1, now).Run() &&
               Statement(writer_, "INSERT INTO tokens (token_hash, uid, expires_at) VALUES (?1, ?2, ?3)")
                   .Bind(1, tokenHash).Bind(2, uid).Bind(3, expiresAt).Run();
    });
}

std::int64_t Database::UserForToken(const std::string& tokenHash, std::int64_t now) {
    ReadAccess read = Reading();
    // A token with expires_at 1000 works at 999 and no longer at 1000, matching the `<=` with
    // which ReplaceToken clears expired ones.
    Statement find(read.connection, "SELECT uid FROM tokens WHERE token_hash = ?1 AND expires_at > ?2");
    return find.Bind(1, tokenHash).Bind(2, now).Step() == SQLITE_ROW ? find.Int(0) : 0;
}

bool Database::StoreSave(std::int64_t uid, const std::string& json, std::int64_t now) {
    return Write([&] {
        return Statement(writer_, "INSERT OR REPLACE INTO saves (uid, data, updated_at) VALUES (?1, ?2, ?3)")
            .Bind(1, uid).Bind(2, json).Bind(3, now).Run();
    });
}

std::optional<std::string> Database::Save(std::int64_t uid) {
    ReadAccess read = Reading();
    Statement find(read.connection, "SELECT data FROM saves WHERE uid = ?1");
    if (find.Bind(1, uid).Step() != SQLITE_ROW) return std::nullopt;
    return find.Text(0);
}

bool Database::AddPlay(const PlayRecord& play, std::int64_t now) {
    // The insert has to come first, as the trim counts back from its row id. With maxReports at
    // 10000, play 10001 deletes ids up to 1 and leaves 10000 rows. No other insert can slip
    // between, since CommitGroup holds the writer's mutex.
    return Write([&] {
        return Statement(writer_, "INSERT INTO plays (uid, kind, gid, result, at) VALUES (?1, ?2, ?3, ?4, ?5)")
                   .Bind(1, play.uid).Bind(2, play.kind).Bind(3, play.gid).Bind(4, play.result).Bind(5, now).Run() &&
               Statement(writer_, "DELETE FROM plays WHERE id <= ?1")
                   .Bind(1, sqlite3_last_insert_rowid(writer_.db) - limits_.maxReports).Run();
    });
}

std::vector<PlayRecord> Database::Plays() {
    ReadAccess read = Reading();
    std::vector<PlayRecord> plays;
    Statement all(read.connection, "SELECT uid, kind, gid, result FROM plays ORDER BY id");
    while (all.Step() == SQLITE_ROW) plays.push_back({all.Int(0), all.Text(1), all.Text(2), all.Text(3)});
    return plays;
}

bool Database::AddEvent(const std::string& json, std::int64_t now) {
    return Write([&] {
        return Statement(writer_, "INSERT INTO events (body, at) VALUES (?1, ?2)").Bind(1, json).Bind(2, now).Run() &&
               Statement(writer_, "DELETE FROM events WHERE id <= ?1")
                   .Bind(1, sqlite3_last_insert_rowid(writer_.db) - limits_.maxReports).Run();
    });
}

std::vector<std::string> Database::Events() {
    ReadAccess read = Reading();
    std::vector<std::string> events;
    Statement all(read.connection, "SELECT body FROM events ORDER BY id");
    while (all.Step() == SQLITE_ROW) events.push_back(all.Text(0));
    return events;
}

std::int64_t Database::UserCount() {
    ReadAccess read = Reading();
    // Counts committed rows instead of reading users_, which committing threads change under the
    // writer's mutex.
    return QueryInt(read.connection, "SELECT count(*) FROM users");
}

std::int64_t Database::TokenCount() {
    ReadAccess read = Reading();
    return QueryInt(read.connection, "SELECT count(*) FROM tokens");
}

}  // namespace devserver
