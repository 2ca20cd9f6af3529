// A device id is a player's only credential: the store keeps it, and the tokens, only as hashes
// under a key of its own, and neither reaches a log.
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "ServerFixture.h"

namespace {

using brimtest::DeviceId;
using brimtest::Json;

class DeviceSecretTest : public brimtest::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        config.databasePath = folder.path() / "devserver.sqlite";
    }
    /// Every byte of every file the store left in its folder.
    std::string StoredBytes() const {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }

    brimtest::TempFolder folder;
};

TEST_F(DeviceSecretTest, StoresAndLogsNeitherDeviceIdsNorTokens) {
    config.logRequests = true;
    const std::string id = DeviceId(0xabc123);
    testing::internal::CaptureStderr();
    StartServer();
    const Json login = Login(id);
    const std::string token = login.value("authToken", "");
    ASSERT_EQ(token.size(), 32u);
    const Json save = {{"CommonData", {{"level", 7}}}};
    ASSERT_EQ(Status(Post("/save", Json{{"saveData", save}}, token)), 200);
    StopServer();
    const std::string log = testing::internal::GetCapturedStderr();
    config.logRequests = false;
    EXPECT_EQ(log.find(id), std::string::npos) << log;
    EXPECT_EQ(log.find(token), std::string::npos) << log;
    const std::string stored = StoredBytes();
    EXPECT_EQ(stored.find(id), std::string::npos);
    EXPECT_EQ(stored.find(token), std::string::npos);

    // The key was made at the first start, for its owner's eyes only, and is kept: the same
    // device is the same player after a restart, and its token still holds.
    struct stat key {};
    ASSERT_EQ(::stat((folder.path() / "devserver.sqlite.key").c_str(), &key), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    StartServer();
    EXPECT_EQ(Status(Post("/game/start", Json{{"gid", "3"}}, token)), 200);
    const Json again = Login(id);
    EXPECT_EQ(again["uid"], login["uid"]);
    EXPECT_EQ(again["saveData"], save);
    StopServer();

    // Under another key the same id names nobody.
    config.deviceKeyPath = folder.path() / "other.key";
    StartServer();
    EXPECT_EQ(Body(Post("/auth/token", Json{{"deviceId", id}}))["error"]["code"], 2);
}

TEST_F(DeviceSecretTest, MovesTheDeviceIdsOfAnOlderStoreToTheirHashes) {
    const std::string id = DeviceId(0x5eed);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(config.databasePath.c_str(), &db), SQLITE_OK);
    const std::string older =
        "CREATE TABLE users (uid INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT UNIQUE NOT NULL, ad_id TEXT);"
        "CREATE TABLE tokens (token TEXT PRIMARY KEY, uid INTEGER NOT NULL, expires_at INTEGER NOT NULL);"
        "CREATE TABLE saves (uid INTEGER PRIMARY KEY, data TEXT NOT NULL, updated_at INTEGER NOT NULL);"
        "INSERT INTO users VALUES (7, '" + id + "', 'ad');"
        "INSERT INTO tokens VALUES ('" + DeviceId(0x70c) + "', 7, 1900000000);"
        "INSERT INTO saves VALUES (7, '{\"CommonData\":{\"level\":42}}', 1);"
        // A save stored before depths were bounded, which writing back out would overflow the stack.
        "INSERT INTO users VALUES (8, '" + DeviceId(0x5eee) + "', 'ad');"
        "INSERT INTO saves VALUES (8, '{\"x\":" + std::string(65'000, '[') + std::string(65'000, ']') + "}', 1);";
    ASSERT_EQ(sqlite3_exec(db, older.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    StartServer();
    const Json login = Login(id);
    EXPECT_EQ(login["uid"], 7);
    EXPECT_EQ(login["saveData"]["CommonData"]["level"], 42);
    const Json deep = Login(DeviceId(0x5eee));
    EXPECT_EQ(deep["uid"], 8);
    EXPECT_TRUE(deep["saveData"].empty());
    // The tokens kept as they were are gone: their players log in again.
    EXPECT_EQ(Status(Post("/game/start", Json{{"gid", "1"}}, DeviceId(0x70c))), 401);
    StopServer();
    EXPECT_EQ(StoredBytes().find(id), std::string::npos);
}

}  // namespace
