/*
 * Drives the older command client against a local development server and checks both ends: what
 * the server received and what the callback was handed. SetUp points the shared client at that
 * server, a test starts one request, and Finish runs frames until the client reports no
 * connection. Callbacks capture locals by reference, so a request has to end before those locals
 * go out of scope.
 */
#include "network/NetworkManagerOLD.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "NetworkFixture.h"
#include "network/NetRequestLevelData.h"

namespace {

using Brimlet::NetRequestLevelData;
using Brimlet::NetworkManagerOLD;
using Brimlet::ResPacketLevelData;

class NetworkManagerOLDTest : public brimtest::NetworkFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the next line reads the address of its server.
        NetworkFixture::SetUp();
        NetworkManagerOLD::Instance()->MapToolURL = server->baseUrl() + "leveldata";
    }
    void TearDown() override {
        NetworkManagerOLD::Release();
        AdvanceFrames(1);
        NetworkFixture::TearDown();
    }
    /// Runs frames until the command client is done.
    void Finish() {
        EXPECT_TRUE(RunUntil([] { return !NetworkManagerOLD::Instance()->IsConnecting(); }));
    }
};

TEST_F(NetworkManagerOLDTest, ASpecialLevelIsAskedForFromItsTableAndAnEmptyListIsHandedOn) {
    int calls = 0;
    // 99 stands for "not touched": a callback given no result leaves it, while an empty list turns
    // it to 0.
    std::size_t levels = 99;
    NetRequestLevelData::Request(5, true, [&](const ResPacketLevelData* res) {
        ++calls;
        if (res) levels = res->game.size();
    });
    Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(levels, 0u);
    const auto received = server->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/leveldata");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
}

TEST_F(NetworkManagerOLDTest, WithoutANetworkNothingIsPostedAndNoCallbackRuns) {
    device.networkReachable = false;
    int calls = 0;
    NetRequestLevelData::RequestLevels(1, 30, false, [&](const ResPacketLevelData*) { ++calls; });
    EXPECT_FALSE(NetworkManagerOLD::Instance()->IsConnecting());
    AdvanceFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(NetworkManagerOLDTest, AFailedRequestEndsTheCommandWithoutACallback) {
    for (const auto fault : {devserver::Fault::ServerError, devserver::Fault::Unauthorized}) {
        // The count of 1 lets each fault spend itself on its own request and not reach the next
        // round.
        server->InjectFault("/leveldata", fault, 1);
        int calls = 0;
        NetRequestLevelData::RequestLevels(1, 30, false, [&](const ResPacketLevelData*) { ++calls; });
        Finish();
        EXPECT_EQ(calls, 0);
    }
    // An HTTP failure ends without a callback, but an unreadable body still runs it once, with a
    // null result.
    server->InjectFault("/leveldata", devserver::Fault::BadJson, 1);
    int calls = 0;
    bool none = false;
    NetRequestLevelData::RequestLevels(1, 30, false, [&](const ResPacketLevelData* res) {
        ++calls;
        none = res == nullptr;
    });
    Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(none);  // an unreadable answer comes as none
}

}  // namespace
