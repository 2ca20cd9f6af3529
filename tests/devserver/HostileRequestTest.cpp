// Requests no game sends: nested, malformed, oversized or out of range. Each is refused with a
// clear 400-class answer, the server keeps serving, and nothing stored changes.
#include <string>
#include <vector>

#include "ServerFixture.h"
#include "userdata/BalanceRange.h"

namespace {

using brimtest::DeviceId;
using brimtest::Json;

// Starts each test with a running server and one player logged in, so a request that is refused
// with this token is refused for its content and not for a missing login.
class HostileRequestTest : public brimtest::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        StartServer();
        token = Login(DeviceId(1)).value("authToken", "");
        ASSERT_EQ(token.size(), 32u);
    }
    // Gives `depth` arrays one inside the other, two bytes for each level: Nested(2) is [[]].
    static std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
    // Sends the command text as a form field and without a token, since this path asks for none.
    httplib::Result LevelData(const std::string& commands) {
        return Client().Post("/leveldata", httplib::Params{{"commands", commands}});
    }

    std::string token;
};

TEST_F(HostileRequestTest, RefusesBodiesNestedPastTheBoundOnEveryPath) {
    // 65,000 levels inside the save used to overflow the stack when it was written back out.
    // The other paths' bodies are smaller: their own limits refuse anything longer.
    const std::string deep = Nested(1'500);
    // Each depth is far past the bound, yet the body must stay within its path's size limit, or
    // the answer would be 413 and not 400. For login, 1,500 levels take 3,000 bytes of the 4,096
    // allowed; for an event, 5,000 levels take 10,000 of 16,384.
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"/save", R"({"saveData":{"CommonData":{"level":2},"x":)" + Nested(65'000) + "}}"},
        {"/auth/login", R"({"deviceId":)" + deep + "}"},
        {"/auth/token", R"({"deviceId":")" + DeviceId(1) + R"(","x":)" + deep + "}"},
        {"/game/start", R"({"gid":"1","x":)" + deep + "}"},
        {"/event", R"({"token":"t","x":)" + Nested(5'000) + "}"},
    };
    for (const auto& [path, body] : bodies) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Status(Post(path, body, token)), 400);
    }
    EXPECT_EQ(Status(LevelData(R"({"cmd":"load","param":)" + Nested(500) + "}")), 400);
    EXPECT_TRUE(Healthy());
    // The deep save was refused whole, so the player still has none, and the refused event was not
    // kept either.
    EXPECT_TRUE(Login(DeviceId(1))["saveData"].empty());
    EXPECT_TRUE(server->database().Events().empty());

    // At the bound a body is still read; one level more is refused.
    const std::string inner(63, '[');
    // The outer object counts as a level too: 1 + 63 arrays = 64 levels, which is accepted.
    EXPECT_EQ(Status(Post("/event", "{\"x\":" + inner + std::string(63, ']') + "}")), 200);
    // One more array makes 1 + 1 + 63 = 65 levels.
    EXPECT_EQ(Status(Post("/event", "{\"x\":[" + inner + std::string(64, ']') + "}")), 400);
}

TEST_F(HostileRequestTest, AnswersMalformedLevelDataCommandsWith400) {
    // Apart from the first two, each command departs from a good one in a single way: an unknown
    // cmd, a missing or mistyped param or table, or a bound that is absent or not a whole number.
    // The JSON library would turn true into 1 and 2.5 into 2 if asked for an integer, so the
    // server has to look at the type first.
    const char* bad[] = {
        "{",
        "[]",
        R"({"cmd":"drop","table":"","param":{"target":"1","start":1,"end":2}})",
        R"({"cmd":"load","table":""})",
        R"({"cmd":"load","table":"","param":[1,2]})",
        R"({"cmd":"load","table":7,"param":{"target":"1","start":1,"end":2}})",
        R"({"cmd":"load","table":"","param":{"target":"1","start":"1","end":2}})",
        R"({"cmd":"load","table":"","param":{"target":"1","start":1,"end":2.5}})",
        R"({"cmd":"load","table":"","param":{"target":"1","start":1}})",
        R"({"cmd":"load","table":"","param":{"target":"1","start":true,"end":2}})",
    };
    for (const char* commands : bad) {
        SCOPED_TRACE(commands);
        const auto answer = LevelData(commands);
        EXPECT_EQ(Status(answer), 400);
        EXPECT_EQ(Body(answer)["result"], "false");
    }
    // A well-formed command with a named table passes, which shows that the refusals above come
    // from the defects and not from the path.
    const auto good = LevelData(R"({"cmd":"load","table":"special","param":{"target":"1","start":1,"end":2}})");
    EXPECT_EQ(Status(good), 200);
    EXPECT_EQ(Body(good)["result"], "true");
}

TEST_F(HostileRequestTest, RefusesMalformedGamePackets) {
    // A gid has to be a string, so the number 12 is refused just like text with more than digits
    // in it. A save has to be an object; an empty array will not do.
    const struct {
        const char* path;
        const char* body;
    } cases[] = {
        {"/game/start", "not json"},
        {"/game/start", "[1]"},
        {"/game/start", R"({"gid":12})"},
        {"/game/start", R"({"gid":"12; DROP"})"},
        {"/game/end", R"({"gid":"12","game_result":"maybe"})"},
        {"/save", R"({"saveData":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        const auto answer = Post(c.path, std::string(c.body), token);
        EXPECT_EQ(Status(answer), 400);
        // The error code in the body repeats the HTTP status.
        EXPECT_EQ(Body(answer)["error"]["code"], 400);
    }
    // No play was recorded, although several of the packets named a game path and came with a
    // valid token.
    EXPECT_TRUE(server->database().Plays().empty());
}

TEST_F(HostileRequestTest, BoundsEachPathsBodyBeforeReadingIt) {
    const struct {
        const char* path;
        // Largest body accepted, in bytes: 16 << 10 is 16,384, 4 << 10 is 4,096 and 256 << 10 is
        // 262,144.
        std::size_t limit;
    } routes[] = {{"/event", 16 << 10}, {"/auth/login", 4 << 10}, {"/game/end", 4 << 10}, {"/save", 256 << 10}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.path);
        // A JSON object of exactly `size` bytes.
        auto sized = [](std::size_t size) { return "{\"x\":\"" + std::string(size - 8, 'a') + "\"}"; };
        // The wrapping {"x":" and "} takes 8 bytes, so a size of 4,097 means 4,089 letters. One
        // byte past the limit is enough for 413.
        EXPECT_EQ(Status(Post(route.path, sized(route.limit + 1), token)), 413);
        // At the limit the size no longer counts against the body, but it may still be refused for
        // what it says, as a login without a device id is. So the check rules out 413 and does not
        // ask for 200.
        EXPECT_NE(Status(Post(route.path, sized(route.limit), token)), 413);
    }
    // A body without a length is not read at all.
    httplib::Client client = Client();
    // With a content provider and no length, the client sends the body in chunks and no
    // Content-Length. The server cannot compare that with a limit, so it answers 411 even though
    // the body is two bytes.
    const auto chunked = client.Post("/event", [](std::size_t, httplib::DataSink& sink) {
        sink.write("{}", 2);
        sink.done();
        return true;
    }, "application/json");
    EXPECT_EQ(Status(chunked), 411);
    EXPECT_EQ(server->database().Events().size(), 1u);  // the one within its limit
}

TEST_F(HostileRequestTest, RefusesDeviceIdsNotOfTheGamesForm) {
    // The form is 32 lowercase hex digits. The ids miss it by length, by a capital, by the letter
    // g or by not being a string. The one ending in \0 is built with an explicit length of 32, so
    // its length is right and just its last byte is wrong; without that length the string would
    // stop at 31.
    const std::vector<Json> ids = {"device-1",
                                   std::string(31, 'a'),
                                   std::string(33, 'a'),
                                   "0123456789ABCDEF0123456789abcdef",
                                   "0123456789abcdeg0123456789abcdef",
                                   std::string("0123456789abcdef0123456789abcde\0", 32),
                                   12345,
                                   Json::array({DeviceId(2)})};
    for (const Json& id : ids) {
        SCOPED_TRACE(id.dump());
        const Json login = Body(Post("/auth/login", Json{{"deviceId", id}}));
        EXPECT_EQ(login["error"]["code"], 1);
        EXPECT_EQ(login["authToken"], "");
        // Code 1 stands for a malformed id, unlike the code 2 that a well-formed but unknown
        // device gets.
        EXPECT_EQ(Body(Post("/auth/token", Json{{"deviceId", id}}))["error"]["code"], 1);
    }
    // The one user is the player from SetUp; a refused login creates none.
    EXPECT_EQ(server->database().UserCount(), 1);
}

// A save holding one value out of its range (or of the wrong type) is refused whole, with the
// field named, and the last good save is what the next login hands back.
TEST_F(HostileRequestTest, RefusesSavesOutOfRangeAndKeepsTheLastGoodOne) {
    // Every case below starts from this save, so it has to be valid itself; otherwise a refusal
    // could come from another field than the one named.
    const Json good = {{"CommonData", {{"level", 13}, {"highestEpisode", 2}, {"_coinObscured", 1500}, {"_jewelObscured", 40}}},
                       {"ItemUserData", {{"myItemList", {{{"item_idx", 21}, {"item_cnt", 3}, {"item_time", 0}}}}}}};
    ASSERT_EQ(Status(Post("/save", Json{{"saveData", good}}, token)), 200);

    // Covers both ends of the ranges and wrong types: 0 and 202 for a level, a balance one above
    // the limit, a number in quotes, a 1 where a boolean belongs. 18446744073709551615 is the
    // largest unsigned 64-bit value and would read as -1 if it were taken as signed.
    const struct {
        // Path of the field that the message has to name, below "saveData.", with list positions
        // counted from 0: in the list 1, -2 the bad entry is [1].
        const char* field;
        Json record;  ///< merged over the good save
    } cases[] = {
        {"CommonData._jewelObscured", {{"CommonData", {{"_jewelObscured", 2147483647}}}}},
        {"CommonData._coinObscured", {{"CommonData", {{"_coinObscured", Brimlet::kBalanceLimit + 1}}}}},
        {"CommonData._coinObscured", {{"CommonData", {{"_coinObscured", -5}}}}},
        {"CommonData.level", {{"CommonData", {{"level", 1e300}}}}},
        {"CommonData._cashObscured", {{"CommonData", {{"_cashObscured", "999999999"}}}}},
        {"CommonData.level", {{"CommonData", {{"level", 0}}}}},
        {"CommonData.level", {{"CommonData", {{"level", 202}}}}},
        {"CommonData.level", {{"CommonData", {{"level", 18446744073709551615ull}}}}},
        {"CommonData.highestEpisode", {{"CommonData", {{"highestEpisode", 0}}}}},
        {"CommonData.isPurchased", {{"CommonData", {{"isPurchased", 1}}}}},
        {"CommonData.userName", {{"CommonData", {{"userName", std::string(129, 'n')}}}}},
        {"CommonData.tutorialWatchList[1]", {{"CommonData", {{"tutorialWatchList", {1, -2}}}}}},
        {"ItemUserData.myItemList[0].item_cnt", {{"ItemUserData", {{"myItemList", {{{"item_idx", 21}, {"item_cnt", -1}}}}}}}},
        {"TaskData.currentTasks[0]", {{"TaskData", {{"currentTasks", {7}}}}}},
        {"TaskData.done_task_list[0].episode", {{"TaskData", {{"done_task_list", {{{"episode", 0}, {"tasks", Json::array()}}}}}}}},
        {"SpecialTaskData.special_level_dic[0].list[0]", {{"SpecialTaskData", {{"special_level_dic", {{{"episode", 1}, {"list", {0}}}}}}}}},
        {"TaskData", {{"TaskData", "x"}}},
    };
    for (const auto& c : cases) {
        Json save = good;
        // A merge patch changes the named members of an object and leaves the others, but replaces
        // a list whole. Setting level to 0 keeps highestEpisode at 2, while a new myItemList takes
        // the place of the old one.
        save.merge_patch(c.record);
        SCOPED_TRACE(save.dump());
        const auto answer = Post("/save", Json{{"saveData", save}}, token);
        EXPECT_EQ(Status(answer), 400);
        const std::string message = Body(answer)["error"].value("message", "");
        // The colon ends the field's name, so a message about something deeper does not pass for
        // one about TaskData itself.
        EXPECT_EQ(message.rfind(std::string("saveData.") + c.field + ":", 0), 0u) << message;
    }
    // After all the refusals the stored save is still the first one, with no field taken over from
    // a refused save.
    EXPECT_EQ(Login(DeviceId(1))["saveData"], good);

    // The edges of the ranges are kept: every level cleared, the largest balance, nothing left.
    Json edge = good;
    // Level 201 is one past the last level, 200, and so means that every level is cleared; 202 was
    // refused above. In the same way 0 coins pass where -5 did not, and kBalanceLimit passes where
    // one more did not.
    edge.merge_patch({{"CommonData", {{"level", 201}, {"highestEpisode", 5}, {"_coinObscured", 0}, {"_jewelObscured", Brimlet::kBalanceLimit}}}});
    EXPECT_EQ(Status(Post("/save", Json{{"saveData", edge}}, Login(DeviceId(1))["authToken"].get<std::string>())), 200);
    // Values at the edges come back as they were sent, neither clamped nor rounded.
    EXPECT_EQ(Login(DeviceId(1))["saveData"], edge);
}

}  // namespace
