/*
 * Checks how packets that need an access token are held back, sent or failed while the token is
 * fetched from a local test server. Two tests queue save packets with no token held and compare
 * callback counts with the requests the server received. The third passes answers straight to the
 * network manager's handlers to see which tokens are accepted.
 */
#include "network/AccessToken.h"

#include <gtest/gtest.h>

#include "NetworkFixture.h"

namespace {

using Brimlet::AccessToken;
using Brimlet::NetworkManager;
using E_Packet = NetworkManager::E_Packet;

// Fixture that starts each test logged in on the server but with no token in the client, so the
// first packet queued has to ask for one.
class AccessTokenTest : public brimtest::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Login();  // the devserver knows the device from now on
        // Must follow the login: a fresh instance drops whatever token the login brought.
        AccessToken::NewInstance();
    }

    // A body and the number of times each callback ran. The callbacks keep a reference to it, so
    // it must live until the requests have ended.
    struct Packet {
        std::string body;
        int reads = 0, successes = 0, failures = 0;
    };
    void Queue(Packet& p) {
        NetworkManager::Instance().SendAndWaitPacket(
            p.body, E_Packet::SAVE,
            [&p](const std::string&, E_Packet, NetworkManager::DelegateOnFail) {
                // Returning true accepts the answer, which lets the success callback follow.
                ++p.reads;
                return true;
            },
            [&p] { ++p.successes; }, [&p] { ++p.failures; }, false);
    }
};

TEST_F(AccessTokenTest, PacketsWithoutATokenWaitForOneRequestAndOnlyTheLastIsSentAgain) {
    Packet first{R"({"saveData":{"CommonData":{"level":1}}})"}, second{R"({"saveData":{"CommonData":{"level":2}}})"};
    // The server has already logged the login, so the test counts only from here on.
    const std::size_t before = server->Received().size();
    Queue(first);
    Queue(second);
    EXPECT_TRUE(AccessToken::Instance().isLoading());
    EXPECT_EQ(AccessToken::Instance().waitingCount(), 2u);
    Settle();
    // Nothing may be on the wire for a moment between the token answer and the save. Waiting for
    // the callback covers that gap.
    RunUntil([&] { return second.successes > 0; });
    const auto received = server->Received();
    // Two packets make two requests, not three: one for the token and one save, with the body of
    // the second packet.
    ASSERT_EQ(received.size() - before, 2u);
    EXPECT_EQ(received[before].path, "/auth/token");
    EXPECT_FALSE(received[before].authorization.has_value());  // no token was held
    EXPECT_EQ(received[before + 1].path, "/save");
    EXPECT_EQ(received[before + 1].body, second.body);
    EXPECT_EQ(received[before + 1].authorization.value_or(""), HeldToken());
    EXPECT_EQ(second.reads, 1);
    EXPECT_EQ(second.successes, 1);
    // Counts never go below zero, so a sum of 0 means that none of the three callbacks ran.
    EXPECT_EQ(first.reads + first.successes + first.failures, 0);  // dropped without callbacks
    EXPECT_FALSE(AccessToken::Instance().isLoading());
    EXPECT_EQ(AccessToken::Instance().waitingCount(), 0u);
}

TEST_F(AccessTokenTest, AFailedTokenRequestFailsOnlyTheFirstWaitingPacketAndReturnsToIdle) {
    // The fault applies to one request only, so the token request of the third packet goes
    // through.
    server->InjectFault("/auth/token", devserver::Fault::ServerError, 1);
    Packet first{"{}"}, second{"{}"};
    Queue(first);
    Queue(second);
    Settle();
    // The reverse of the success case: there the last packet is sent, here the first one is told
    // of the failure and the second is dropped silently.
    EXPECT_EQ(first.failures, 1);
    EXPECT_EQ(first.reads + first.successes, 0);
    EXPECT_EQ(second.reads + second.successes + second.failures, 0);
    EXPECT_TRUE(AccessToken::Instance().IsEmpty());
    EXPECT_FALSE(AccessToken::Instance().isLoading());
    // The next packet without a token starts a new request.
    Packet third{R"({"saveData":{}})"};
    Queue(third);
    Settle();
    RunUntil([&] { return third.successes > 0; });
    EXPECT_EQ(third.successes, 1);
}

TEST_F(AccessTokenTest, AnAnswerWithoutAPlainTokenFailsAndKeepsTheHeldToken) {
    NetworkManager& network = NetworkManager::Instance();
    // A good token is taken first, so that each refused answer below can be shown to leave it in
    // place.
    ASSERT_TRUE(network.OnAuthToken(R"({"authToken":"good.token-1","uid":1})", E_Packet::AUTH_TOKEN, {}));
    EXPECT_EQ(HeldToken(), "Bearer good.token-1");
    const struct {
        const char* name;
        std::string answer;
    } kCases[] = {
        {"missing", R"({"error":{"code":0,"message":""},"uid":1})"},
        {"null", R"({"authToken":null,"uid":1})"},
        {"empty", R"({"authToken":"","uid":1})"},
        {"line breaks", R"({"authToken":"t\r\nX-Injected: 1\r\nSet-Cookie: a=b","uid":1})"},
        {"a space", R"({"authToken":"two words","uid":1})"},
        {"not ASCII", "{\"authToken\":\"t\u00e9\",\"uid\":1}"},
        {"too long", R"({"authToken":")" + std::string(4097, 'a') + R"(","uid":1})"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both kinds of answer can carry a token, so each bad one goes through both handlers. Each
        // must refuse it and call the failure callback exactly once.
        for (const E_Packet packet : {E_Packet::AUTH_TOKEN, E_Packet::AUTH_LOGIN}) {
            int failures = 0;
            const bool taken = packet == E_Packet::AUTH_TOKEN ? network.OnAuthToken(c.answer, packet, [&] { ++failures; })
                                                              : network.OnAuthLogin(c.answer, packet, [&] { ++failures; });
            EXPECT_FALSE(taken);
            EXPECT_EQ(failures, 1);
            EXPECT_EQ(HeldToken(), "Bearer good.token-1");
        }
    }
    for (const auto& p : problems()) EXPECT_EQ(p.find("X-Injected"), std::string::npos);  // a token is never logged
    // The longest token accepted: 4096 characters pass, while the 4097 of the case above are
    // refused.
    EXPECT_TRUE(network.OnAuthToken(R"({"authToken":")" + std::string(4096, '~') + R"(","uid":1})", E_Packet::AUTH_TOKEN, {}));
    EXPECT_EQ(HeldToken(), "Bearer " + std::string(4096, '~'));
    EXPECT_TRUE(AccessToken::IsAccessTokenPacket(E_Packet::AUTH_LOGIN));
    EXPECT_FALSE(AccessToken::IsAccessTokenPacket(E_Packet::AUTH_TOKEN));
}

}  // namespace
