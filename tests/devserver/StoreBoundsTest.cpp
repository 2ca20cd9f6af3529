// What the store keeps does not grow with what clients send: one token per player, none past its
// expiry, a bounded number of players and of reports.
#include "ServerFixture.h"

namespace {

using brimtest::DeviceId;
using brimtest::Json;

// Checks the store's limits through HTTP requests and then by counting rows in the running
// server's database. The server is built from the config in StartServer, so a test sets its limits
// before that call. Time is the fixture's own clock, which a test moves by hand.
class StoreBoundsTest : public brimtest::ServerFixture {
protected:
    int StartGame(const std::string& token) { return Status(Post("/game/start", Json{{"gid", "1"}}, token)); }
    std::string Token(const Json& answer) { return answer.value("authToken", ""); }
};

TEST_F(StoreBoundsTest, AFreshTokenEndsTheOldOneAndExpiredTokensAreDeleted) {
    config.tokenSeconds = 600;
    StartServer();
    const std::string first = Token(Login(DeviceId(1)));
    const std::string second = Token(Login(DeviceId(1)));
    EXPECT_EQ(StartGame(first), 401);
    EXPECT_EQ(StartGame(second), 200);
    const std::string renewed = Token(Body(Post("/auth/token", Json{{"deviceId", DeviceId(1)}, {"device", "android"}}, second)));
    EXPECT_EQ(StartGame(second), 401);
    EXPECT_EQ(StartGame(renewed), 200);
    EXPECT_EQ(server->database().TokenCount(), 1);

    Login(DeviceId(2));
    // Exactly the token lifetime, so a token is already refused in the second it expires.
    now += 600;
    EXPECT_EQ(StartGame(renewed), 401);
    // This login clears out the expired tokens of devices 1 and 2, leaving just its own.
    Login(DeviceId(3));
    EXPECT_EQ(server->database().TokenCount(), 1);
}

TEST_F(StoreBoundsTest, RefusesNewPlayersPastTheBoundAndKeepsTheLatestReports) {
    config.storeLimits.maxUsers = 3;
    config.storeLimits.maxReports = 5;
    StartServer();
    for (unsigned n = 1; n <= 3; ++n) EXPECT_EQ(Token(Login(DeviceId(n))).size(), 32u);
    const Json refused = Login(DeviceId(4));
    EXPECT_EQ(refused["error"]["code"], 3);
    EXPECT_EQ(Token(refused), "");
    // The bound stops new players only; a known device still logs in when the store is full.
    EXPECT_EQ(Token(Login(DeviceId(2))).size(), 32u);
    EXPECT_EQ(server->database().UserCount(), 3);

    for (int i = 0; i < 8; ++i) ASSERT_EQ(Status(Post("/event", Json{{"n", i}})), 200);
    const auto events = server->database().Events();
    ASSERT_EQ(events.size(), 5u);
    // Of the eight reports numbered 0 to 7, the five latest remain, oldest first: 3 to 7.
    EXPECT_EQ(events.front(), Json({{"n", 3}}).dump());
    EXPECT_EQ(events.back(), Json({{"n", 7}}).dump());
}

}  // namespace
