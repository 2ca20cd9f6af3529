// The level tables against the devserver's level-data answer on a loopback port: the shipped
// files, the device cache, the version refresh, the window and the failure outcomes.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "DevServer.h"
#include "network/NetRequestLevelData.h"
#include "network/NetworkManagerOLD.h"
#include "platform/FileIo.h"
#include "platform/Gzip.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "support/HeadlessFixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Joins 108 equal entries with a dash before each but the first. The number matters: a record
// whose board holds a single entry is refused with a message about cell entries.
std::string FullBoard() {
    std::string board;
    for (int i = 0; i < 108; ++i) board += i ? "-TA:BA" : "TA:BA";
    return board;
}

// A record the loader accepts, used as the base that tests damage one field at a time. The move
// count serves as a marker: each source gets its own, so the count served shows which table a
// level came from.
Json Record(int gid, int moves = 20) {
    return {{"gid", gid},          {"difficulty", 1},      {"clear_condition", "BA:10"}, {"items", 3},
            {"boosters", 7},       {"move_cnt", moves},    {"powerup", 0},               {"drop_data", "10,10,10,10,10,10"},
            {"board_data", FullBoard()}, {"system_data", ""}, {"mission_data", ""}};
}

// The range includes both ends. With from above to, as in Table(0, 1, 0, 1), the loop does not run
// and the table is well formed but has no levels.
Json Table(int type, int from, int to, int version, int moves = 20) {
    Json table = {{"_levelDataType", type}, {"Levels", Json::array()}, {"LEVEL_TABLE_VERSION", version}};
    for (int gid = from; gid <= to; ++gid) table["Levels"].push_back(Record(gid, moves));
    return table;
}

// The loader meets three separate places here: shipped tables under content, the device cache
// under Levels, and the files a real devserver hands out from its own thread. Each test fills only
// the ones it needs and then calls Loader, which reads the files and may send requests.
class LevelDataLoaderTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The directory has to exist before a test serves anything, since an ofstream creates the
        // file but not its folder.
        std::filesystem::create_directories(serverData());
        devserver::DevServerConfig config;
        config.dataDir = serverData();
        server_.emplace(config);
        // Binding comes before the thread starts and before baseUrl is read, so the client is
        // given the address of a server that is already bound.
        ASSERT_TRUE(server_->Bind());
        thread_ = std::thread([this] { server_->Run(); });
        Brimlet::NetworkManagerOLD::Instance()->MapToolURL = server_->baseUrl() + "leveldata";
    }
    void TearDown() override {
        // The client goes first so that its connections are closed before the server stops. The
        // thread must be joined before the fixture is destroyed, as destroying a joinable
        // std::thread ends the program. The joinable check covers a SetUp that stopped at a failed
        // Bind.
        Brimlet::NetworkManagerOLD::Release();
        AdvanceFrames(1);  // frees the client, closing its connections
        server_->Stop();
        if (thread_.joinable()) thread_.join();
        HeadlessFixture::TearDown();
    }

    std::filesystem::path serverData() const { return dataDir() / "server"; }
    std::filesystem::path content() const { return dataDir() / "content"; }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next call. A test may overwrite it between requests to change the answer.
    void ServeNormal(const Json& table) { std::ofstream(serverData() / "levels.json") << table.dump(); }
    void ServeSpecial(const Json& table) { std::ofstream(serverData() / "special_levels.json") << table.dump(); }
    // Shipped tables are gzip-compressed, while the device cache is plain JSON although its files
    // end in .z as well. Ship and Cache must therefore not be swapped.
    void Ship(const char* name, const Json& table) {
        const std::string text = table.dump();
        ASSERT_EQ(platform::WriteFileAtomic(content() / "LevelData" / name, platform::GzipCompress(platform::AsBytes(text))),
                  platform::WriteResult::Ok);
    }
    void Cache(const char* name, const Json& table) {
        const std::string text = table.dump();
        ASSERT_EQ(platform::WriteFileAtomic(dataDir() / "Levels" / name, platform::AsBytes(text)), platform::WriteResult::Ok);
    }
    // A missing file gives a null value, whose Levels then has size 0, so a cache that was never
    // written fails the expectation instead of stopping the test.
    Json ReadCache(const char* name) {
        auto bytes = platform::ReadFileBytes(dataDir() / "Levels" / name);
        return bytes ? Json::parse(platform::ToString(*bytes)) : Json();
    }
    // Runs frames until the level-data client has nothing in flight.
    void Settle() {
        // The server answers on its own thread and needs real time, hence the sleep beside each
        // frame. The limit of 2000 rounds turns a request that never ends into a failure.
        for (int i = 0; i < 2000 && Brimlet::NetworkManagerOLD::Instance()->IsConnecting(); ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(Brimlet::NetworkManagerOLD::Instance()->IsConnecting());
    }
    // Init runs again on the one shared loader, which is how a test plays a later start of the
    // game. References returned by earlier calls are to the same object and see the new tables.
    LevelDataLoader& Loader(int version, int maxLevel = 300, int maxSpecial = 8) {
        LevelDataLoader* loader = LevelDataLoader::Instance();
        loader->Init({version, maxLevel, maxSpecial}, content(), dataDir());
        return *loader;
    }
    // The outcome of serving a level: its move count, or the failure's reason.
    struct Outcome {
        std::optional<int> moves;
        std::string failure;
        int calls = 0;
    };
    Outcome Serve(int level, Enum_LevelType type = Enum_LevelType::Normal) {
        Outcome out;
        // Both callbacks write into a local, so they have to run before this function returns. The
        // check for exactly one call covers that, and also rules out a request that reports both
        // success and failure or neither.
        LevelDataLoader::LoadLevelData(
            level,
            [&](const GameLevelData& data) {
                ++out.calls;
                out.moves = data.move;
                // Amounts to gid <= level: a request beyond the cache may be answered with a lower
                // level, but never with a higher one.
                EXPECT_EQ(data.gid, std::min(level, data.gid));
            },
            type,
            [&](const std::string& reason) {
                ++out.calls;
                out.failure = reason;
            });
        EXPECT_EQ(out.calls, 1);
        return out;
    }

    std::optional<devserver::DevServer> server_;
    std::thread thread_;
};

TEST_F(LevelDataLoaderTest, FreshInstallCachesTheFirst200ShippedLevels) {
    // Both shipped tables are larger than what is kept: 250 levels are cut to 200 and 40 special
    // ones to 30.
    Ship("AllLevels.z", Table(0, 1, 250, 1));
    Ship("SpecialLevelData.z", Table(1, 1, 40, 1));
    LevelDataLoader& loader = Loader(1);
    EXPECT_EQ(loader.normalTable()->Levels.size(), 200u);
    EXPECT_EQ(loader.specialTable()->Levels.size(), 30u);
    EXPECT_EQ(ReadCache("LevelData.z")["Levels"].size(), 200u);
    EXPECT_EQ(ReadCache("SpecialLevelData.z")["Levels"].size(), 30u);
    EXPECT_EQ(ReadCache("LevelData.z")["LEVEL_TABLE_VERSION"], 1);
    EXPECT_EQ(Serve(1).moves, 20);
    EXPECT_FALSE(Brimlet::NetworkManagerOLD::Instance()->IsConnecting());  // 200 remain: no request
}

TEST_F(LevelDataLoaderTest, AHigherVersionReplacesTheWindowFromTheServer) {
    Cache("LevelData.z", Table(0, 11, 60, 1));
    Cache("SpecialLevelData.z", Table(1, 1, 8, 1));
    ServeNormal(Table(0, 1, 400, 2, 33));
    ServeSpecial(Table(1, 1, 8, 2, 44));
    LevelDataLoader& same = Loader(1);  // the same version sends nothing
    EXPECT_FALSE(Brimlet::NetworkManagerOLD::Instance()->IsConnecting());
    EXPECT_EQ(same.normalTable()->Levels.size(), 50u);

    // Only the version differs from the call above, so the request comes from 2 being higher than
    // the cached 1. The window keeps its start at level 11, and 200 records from there end at 11 +
    // 199 = 210.
    LevelDataLoader& loader = Loader(2);
    Settle();
    // The last answer posted is the special table's; run on until the normal one lands too.
    for (int i = 0; i < 2000 && loader.normalTable()->LEVEL_TABLE_VERSION != 2; ++i) {
        AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(loader.normalTable()->LEVEL_TABLE_VERSION, 2);
    EXPECT_EQ(loader.normalTable()->Levels.front().gid, 11);
    EXPECT_EQ(loader.normalTable()->CachedMaxLevel(), 210);  // 11..211 asked, cut to 200 records
    EXPECT_EQ(Serve(11).moves, 33);
    EXPECT_EQ(ReadCache("LevelData.z")["LEVEL_TABLE_VERSION"], 2);
    EXPECT_EQ(loader.specialTable()->LEVEL_TABLE_VERSION, 2);
    EXPECT_EQ(Serve(3, Enum_LevelType::Special).moves, 44);
}

TEST_F(LevelDataLoaderTest, TheWindowIsExtendedWhenFewerThan100Remain) {
    Cache("LevelData.z", Table(0, 1, 200, 1));
    Cache("SpecialLevelData.z", Table(1, 1, 8, 1));
    ServeNormal(Table(0, 1, 400, 1, 55));
    LevelDataLoader& loader = Loader(1);
    // With levels up to 200 cached, 200 - 150 = 50 remain, fewer than 100, so more are requested.
    // The level itself comes from the old table at once, as its 20 moves show.
    EXPECT_EQ(Serve(150).moves, 20);  // served now; more are asked for
    Settle();
    EXPECT_EQ(loader.normalTable()->Levels.front().gid, 150);
    EXPECT_EQ(loader.normalTable()->CachedMaxLevel(), 300);  // MAX_LEVEL bounds the request
    EXPECT_EQ(Serve(260).moves, 55);
    // The new window runs from 150 to 300, which is 300 - 150 + 1 = 151 records, and it replaces
    // the cached file instead of being added to it.
    EXPECT_EQ(ReadCache("LevelData.z")["Levels"].size(), 151u);

    // Beyond the window: the highest cached level, and the end of the levels is reported.
    EXPECT_EQ(Serve(999).moves, 55);
    EXPECT_FALSE(Brimlet::NetworkManagerOLD::Instance()->IsConnecting());
    bool reported = false;
    for (const auto& p : problems()) reported = reported || p.find("reached max level 300 / 300") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(LevelDataLoaderTest, SpecialLevelsAboveTheCacheServeTheHighestAndFillTheTable) {
    Ship("AllLevels.z", Table(0, 1, 10, 1));
    Cache("SpecialLevelData.z", Table(1, 1, 3, 1, 30));
    ServeSpecial(Table(1, 1, 8, 1, 31));
    LevelDataLoader& loader = Loader(1);
    // The table ends at level 3, so that level stands in for 7 with its 30 moves, and the request
    // goes out at the same time. Once the answer has landed, level 7 itself is served with 31.
    EXPECT_EQ(Serve(7, Enum_LevelType::Special).moves, 30);  // the highest cached, level 3
    Settle();
    EXPECT_EQ(loader.specialTable()->Levels.size(), 8u);
    EXPECT_EQ(Serve(7, Enum_LevelType::Special).moves, 31);
}

TEST_F(LevelDataLoaderTest, EveryRequestThatCannotBeServedEndsInAFailure) {
    // The table starts at level 5, so a level stands at index gid - 5: index 2 is level 7. Each
    // damaged record breaks a different rule and must be refused with its own reason.
    Json normal = Table(0, 5, 210, 1);
    normal["Levels"][2]["board_data"] = "TA:BA";  // level 7
    normal["Levels"][3].erase("move_cnt");         // level 8
    normal["Levels"][4]["clear_condition"] = "YA:9";  // level 9: nothing ever counts grass
    Cache("LevelData.z", normal);
    Ship("SpecialLevelData.z", Table(1, 1, 0, 1));  // an empty shipped table
    Loader(1);
    EXPECT_NE(Serve(7).failure.find("cell entries"), std::string::npos);
    EXPECT_NE(Serve(8).failure.find("move_cnt"), std::string::npos);
    EXPECT_NE(Serve(9).failure.find("grass"), std::string::npos);
    // Level 10 is found at index 5. Had the refused records been dropped, the later ones would
    // have moved up and no longer matched their positions.
    EXPECT_EQ(Serve(10).moves, 20);  // the refused records kept their places
    EXPECT_NE(Serve(2).failure.find("before the cached levels"), std::string::npos);
    Settle();  // the window restarts at level 2 from the server, which has none: kept as it was
    EXPECT_NE(Serve(1, Enum_LevelType::Special).failure.find("empty"), std::string::npos);
    bool logged = false;
    for (const auto& p : problems()) logged = logged || p.find("level 8 of LevelData.z refused") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(LevelDataLoaderTest, ADamagedShippedFileNeverReplacesTheCache) {
    std::filesystem::create_directories(content() / "LevelData");
    std::ofstream(content() / "LevelData" / "AllLevels.z") << "not gzip";
    Cache("SpecialLevelData.z", Table(1, 1, 3, 1));
    Loader(1);
    EXPECT_NE(Serve(1).failure.find("empty"), std::string::npos);
    // A failed read must leave no cache behind. The cache is read before the shipped file, so an
    // empty one would get in the way of a good table later.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Levels" / "LevelData.z"));
    bool reported = false;
    for (const auto& p : problems()) reported = reported || p.find("decompress failed") != std::string::npos;
    EXPECT_TRUE(reported);

    // A good cache is read before the shipped file, and an empty table is never written over it.
    Cache("LevelData.z", Table(0, 1, 120, 1));
    LevelDataContainer empty;
    // The folder is set so that the refusal can only come from the table being empty and not from
    // a missing path.
    empty.writableDir = dataDir();
    EXPECT_FALSE(empty.CacheData());
    EXPECT_EQ(ReadCache("LevelData.z")["Levels"].size(), 120u);
    // The shipped file is still damaged at this point, so only the cache can supply level 1.
    Loader(1);
    EXPECT_EQ(Serve(1).moves, 20);
}

TEST_F(LevelDataLoaderTest, ACacheThatCannotServeIsSetAsideAndTheShippedTableUsed) {
    Ship("AllLevels.z", Table(0, 1, 10, 1));
    Ship("SpecialLevelData.z", Table(1, 1, 3, 1));
    std::filesystem::create_directories(dataDir() / "Levels");
    // The brackets are balanced, so unlike the last case this text is complete JSON. Its trouble
    // is the depth of 100000 arrays, which a reader that recurses for each one could not survive.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        const char* name;
        std::string text;
    } kCases[] = {
        {"nested past the stack", R"({"_levelDataType":0,"LEVEL_TABLE_VERSION":1,"Levels":[)" + deep + "]}"},
        {"no level", Table(0, 1, 0, 1).dump()},
        {"not JSON", "{\"Levels\": [1, 2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears the folder so that a .damaged file or a fresh cache from the previous case cannot
        // satisfy the checks of this one.
        std::filesystem::remove_all(dataDir() / "Levels");
        std::filesystem::create_directories(dataDir() / "Levels");
        // Written directly, not through Cache, because the text need not be valid JSON.
        std::ofstream(dataDir() / "Levels" / "LevelData.z") << c.text;
        Loader(1);
        EXPECT_EQ(Serve(10).moves, 20);
        EXPECT_TRUE(std::filesystem::exists(dataDir() / "Levels" / "LevelData.z.damaged"));
        EXPECT_EQ(ReadCache("LevelData.z")["Levels"].size(), 10u);  // the shipped table, cached anew
        EXPECT_TRUE(LevelDataLoader::Instance()->CanPlay());
    }
}

TEST_F(LevelDataLoaderTest, LevelsMissingFromTheWindowAreRefusedNotReadPastTheEnd) {
    Json gap = Table(0, 1, 50, 1);
    for (int gid = 61; gid <= 200; ++gid) gap["Levels"].push_back(Record(gid));  // no 51..60
    gap["Levels"].push_back(Json::array({1, 2}));                            // an unreadable last record
    gap["Levels"].push_back(Record(100000));
    Cache("LevelData.z", gap);
    Cache("SpecialLevelData.z", Table(1, 1, 3, 1));
    Loader(1);
    EXPECT_EQ(Serve(50).moves, 20);
    // Levels are looked up by position. Level 55 would stand at index 54, but with 51 to 60
    // missing, index 50 holds level 61 and index 54 holds level 65. The gid check catches this
    // instead of serving the wrong level.
    EXPECT_NE(Serve(55).failure.find("gid 65 stands where level 55 belongs"), std::string::npos);
    // The table has 50 + 140 + 2 = 192 records, but its last gid is 100000, so the highest gid
    // says nothing about its length. Both requests must end in a refusal and not in a read past
    // the last record.
    EXPECT_NE(Serve(99999).failure.find("is not in LevelData.z"), std::string::npos);
    EXPECT_NE(Serve(200000).failure.find("is not in LevelData.z"), std::string::npos);
}

TEST_F(LevelDataLoaderTest, AnswersOutsideTheAskedWindowNeverReplaceIt) {
    Cache("LevelData.z", Table(0, 1, 200, 1));
    Cache("SpecialLevelData.z", Table(1, 1, 8, 1));
    Json repeated = Table(0, 1, 200, 2, 40);
    // Level 5 now stands at indices 4 and 5 and every later level is one place further on, so
    // lookup by position would give the wrong record from there on.
    repeated["Levels"].insert(repeated["Levels"].begin() + 5, Record(5, 40));
    const struct {
        const char* name;
        Json served;
    } kCases[] = {
        {"shorter than the window", Table(0, 1, 3, 2, 40)},
        {"a level twice", repeated},
        {"starting after the first asked", Table(0, 2, 200, 2, 40)},
    };
    auto runUntil = [this](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    // Counts the refusals reported so far. Reports pile up over the cases, so each case compares
    // with the number taken before its own request.
    auto refusals = [this] {
        int n = 0;
        for (const auto& p : problems()) n += p.find("level data answer") != std::string::npos ? 1 : 0;
        return n;
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ServeNormal(c.served);
        const int before = refusals();
        // The cached version stays at 1 after a refusal, so asking for version 2 sends a new
        // request in every case.
        LevelDataLoader& loader = Loader(2);
        EXPECT_TRUE(runUntil([&] { return refusals() > before; }));
        Settle();
        EXPECT_EQ(loader.normalTable()->LEVEL_TABLE_VERSION, 1);
        EXPECT_EQ(loader.normalTable()->Levels.size(), 200u);
        // All the served tables carry 40 moves, so 20 shows that the old window is still the one
        // in use.
        EXPECT_EQ(Serve(6).moves, 20);
        EXPECT_EQ(ReadCache("LevelData.z")["LEVEL_TABLE_VERSION"], 1);
    }
    ServeNormal(Table(0, 1, 400, 2, 40));  // a good answer still lands
    LevelDataLoader& loader = Loader(2);
    EXPECT_TRUE(runUntil([&] { return loader.normalTable()->LEVEL_TABLE_VERSION == 2; }));
    EXPECT_EQ(Serve(6).moves, 40);
}

// Special levels alone are not enough to play. The second Loader call finds the newly shipped
// table because the empty one was not kept as a cache.
TEST_F(LevelDataLoaderTest, NoNormalLevelMeansTheGameCannotPlay) {
    Ship("AllLevels.z", Table(0, 1, 0, 1));
    Ship("SpecialLevelData.z", Table(1, 1, 3, 1));
    Loader(1);
    EXPECT_FALSE(LevelDataLoader::Instance()->CanPlay());
    Ship("AllLevels.z", Table(0, 1, 3, 1));
    Loader(1);
    EXPECT_TRUE(LevelDataLoader::Instance()->CanPlay());
}

// The command client's wire form, against a small server of the test's own.
class LevelDataCommandTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The handler runs on the server's thread and uses the fixture's strings. A test therefore
        // sets the answer before it sends the request and reads the commands only after the
        // request is over.
        server_.Post("/leveldata", [this](const httplib::Request& req, httplib::Response& res) {
            commands_ = req.get_param_value("commands");
            res.set_content(answer_, "application/json");
        });
        // Binding picks a free port and must come before the thread listens. The URL can then be
        // built with the real port number.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        Brimlet::NetworkManagerOLD::Instance()->MapToolURL = "http://127.0.0.1:" + std::to_string(port_) + "/leveldata";
    }
    void TearDown() override {
        Brimlet::NetworkManagerOLD::Release();
        AdvanceFrames(1);
        // Stopping ends the listening loop in the thread. Without it the join would never return.
        server_.stop();
        thread_.join();
        HeadlessFixture::TearDown();
    }
    // Posts 201..230 and runs frames until the client is done.
    int Request(std::string answer, const Brimlet::ResPacketLevelData** seen) {
        answer_ = std::move(answer);
        int calls = 0;
        Brimlet::NetRequestLevelData::RequestLevels(201, 230, false, [&](const Brimlet::ResPacketLevelData* res) {
            ++calls;
            *seen = res;
        });
        // Ends on the callback or when the client is idle again. The second condition is needed
        // because a refused answer never calls back, and zero calls is the result the test wants
        // to see then.
        for (int i = 0; i < 2000 && Brimlet::NetworkManagerOLD::Instance()->IsConnecting() && calls == 0; ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return calls;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string answer_, commands_;
};

TEST_F(LevelDataCommandTest, PostsTheCommandAndHandsOnlyGoodAnswersOn) {
    const Brimlet::ResPacketLevelData* seen = nullptr;
    // An answer whose result is "false" is not handed on at all: there is no call and the client
    // goes idle. This differs from unreadable text, which gives one call with a null packet.
    EXPECT_EQ(Request(R"({"result":"false","error":7,"game":[]})", &seen), 0);
    // The command is compared as exact text, so the order of the fields and the types count too:
    // target is a string, while start and end are numbers.
    EXPECT_EQ(commands_, R"({"cmd":"load","table":"","param":{"target":"1","start":201,"end":230}})");
    EXPECT_FALSE(Brimlet::NetworkManagerOLD::Instance()->IsConnecting());

    // The spaces in front and the newline at the end must not make a good answer unreadable.
    EXPECT_EQ(Request("  {\"result\":\"true\",\"error\":0,\"game\":[]}\n", &seen), 1);
    EXPECT_EQ(Request("not json", &seen), 1);
    EXPECT_EQ(seen, nullptr);  // an unreadable answer comes as none
}

}  // namespace
