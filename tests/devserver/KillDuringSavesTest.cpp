// The devserver program killed outright in the middle of many players' saves: the store is
// intact, and each player's stored save is the last one acknowledged or one sent after it.
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <regex>
#include <vector>

#include "ServerFixture.h"

// Starts the devserver program as a separate process, has eight threads save a rising coin count
// as eight different players, and kills the process with SIGKILL while they are still saving. Each
// thread notes a count as sent before the request and as acknowledged after a 200, so the two
// numbers bracket what the store may hold. After the threads are joined, the test opens the
// database file itself, first as plain SQLite for an integrity check, then through the server's
// own store class to compare each player's save with that bracket.
extern char** environ;

namespace {

using brimtest::DeviceId;
using brimtest::Json;

// The devserver program on a free port, its output read until it says where it listens.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& database) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string db = database.string();
        // Port 0 leaves the choice of port to the system, so the real one has to be read from the
        // program's output.
        const char* argv[] = {BRIM_DEVSERVER_EXE, "--port", "0", "--db", db.c_str(), nullptr};
        const bool spawned = posix_spawn(&pid_, BRIM_DEVSERVER_EXE, &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent's write end is closed by now, so a program that exits without printing a line
        // ends the read instead of blocking it.
        std::string said;
        char c;
        while (spawned && said.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1) said += c;
        ::close(out[0]);
        std::smatch port;
        // Without a match the port stays 0, which the test's first assertion turns into a failure.
        if (std::regex_search(said, port, std::regex("listening on http://127\\.0\\.0\\.1:(\\d+)/"))) port_ = std::stoi(port[1]);
    }
    ~ServerProcess() { Kill(); }

    int port() const { return port_; }
    void Kill() {
        // Makes a second call, such as the destructor's after the test's own, do nothing. It also
        // keeps kill from getting pid 0, which would signal the test's own process group.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

struct Player {
    std::int64_t uid = 0;
    std::atomic<int> acknowledged{0};  ///< the coins of the last save answered 200
    std::atomic<int> sent{0};          ///< the coins of the last save sent
};

TEST(KillDuringSavesTest, KeepsEveryAcknowledgedSave) {
    brimtest::TempFolder folder;
    const auto database = folder.path() / "devserver.sqlite";
    ServerProcess process(database);
    ASSERT_GT(process.port(), 0);

    constexpr int kPlayers = 8;
    // Sized once and never grown: the threads write into the elements, and atomics cannot be
    // moved.
    std::vector<Player> players(kPlayers);
    std::atomic<int> acknowledged{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        threads.emplace_back([&, p] {
            httplib::Client client("127.0.0.1", process.port());
            client.set_read_timeout(5);
            const auto login = client.Post("/auth/login", Json{{"deviceId", DeviceId(p + 1)}}.dump(), "application/json");
            if (!login || login->status != 200) return;
            const Json answer = Json::parse(login->body);
            players[p].uid = answer.value("uid", std::int64_t{0});
            const httplib::Headers auth = {{"Authorization", "Bearer " + answer.value("authToken", "")}};
            // The loop has no bound of its own; it ends at the first request that fails, which the
            // kill brings about.
            for (int coins = 1;; ++coins) {
                // Must be set before the request, since the server may store a save whose answer
                // never arrives.
                players[p].sent = coins;
                const Json save = {{"saveData", {{"CommonData", {{"_coinObscured", coins}}}}}};
                const auto r = client.Post("/save", auth, save.dump(), "application/json");
                if (!r || r->status != 200) return;
                players[p].acknowledged = coins;
                ++acknowledged;
            }
        });
    }
    // Waits at least ten seconds for 400 answered saves before giving up.
    for (int i = 0; i < 2000 && acknowledged < 400; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Returns after the process has been reaped, so nothing else is writing the database when it
    // is opened below.
    process.Kill();
    // Joined before the next assertion, because a failing ASSERT returns from the test and
    // destroying a joinable thread terminates the program.
    for (auto& t : threads) t.join();
    ASSERT_GE(acknowledged, 400);

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(raw);

    auto key = devserver::DeviceKey::LoadOrCreate(database.string() + ".key");
    ASSERT_TRUE(key);
    devserver::Database store(database, *key);
    for (int p = 0; p < kPlayers; ++p) {
        SCOPED_TRACE(p);
        ASSERT_GT(players[p].uid, 0);
        const auto saved = store.Save(players[p].uid);
        ASSERT_TRUE(saved);
        const int coins = Json::parse(*saved)["CommonData"]["_coinObscured"];
        // With 57 acknowledged and 58 sent, a stored 57 or 58 passes, while 56 would mean an
        // acknowledged save was lost.
        EXPECT_GE(coins, players[p].acknowledged.load());
        EXPECT_LE(coins, players[p].sent.load());
    }
}

}  // namespace
