/*
 * Posts app events to the fixture's local server and compares the stored JSON text exactly, field
 * order included. Each test points the shared baseURL at that server, calls Initialize, then
 * reports events and runs frames until they arrive or the frames are spent.
 */
#include "services/BrimAppEvent.h"

#include <gtest/gtest.h>

#include "network/NetworkFixture.h"

namespace {

using Brimlet::BrimAppEvent;

class BrimAppEventTest : public brimtest::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // The base SetUp comes first, as the address is read from its server.
        BrimAppEvent::baseURL = server->baseUrl() + "event";
    }
    void TearDown() override {
        BrimAppEvent::baseURL.clear();
        NetworkFixture::TearDown();
    }
    bool EventsArrive(std::size_t count) {
        return RunUntil([&] { return server->database().Events().size() >= count; });
    }
};

TEST_F(BrimAppEventTest, TheStartAndTheProgressStepsArePostedWithTheTokenAndDevice) {
    BrimAppEvent::ReportProgress(0);  // before Initialize: only the error
    EXPECT_TRUE(Logged("call Initialize"));

    // Initialize itself posts an event: user_engagement, with an empty string as its params.
    BrimAppEvent::Initialize("0123456789abcdef0123456789abcdef", "");
    // Waiting for one event before reporting the next fixes their order, so events[1] is surely
    // the progress step.
    ASSERT_TRUE(EventsArrive(1));
    BrimAppEvent::ReportProgress(3);
    ASSERT_TRUE(EventsArrive(2));
    BrimAppEvent::ReportAdImpression(BrimAppEvent::AdType::interstitial);
    ASSERT_TRUE(EventsArrive(3));
    const auto events = server->database().Events();
    const std::string head = R"({"token":"0123456789abcdef0123456789abcdef","device_id":"0123456789abcdef0123456789abcdef","custom_user_id":"",)";
    EXPECT_EQ(events[0], head + R"("event_name":"user_engagement","event_params":""})");
    EXPECT_EQ(events[1], head + R"("event_name":"progress","event_params":{"step":3}})");
    EXPECT_EQ(events[2], head + R"("event_name":"ad_impression","event_params":{"type":"interstitial"}})");
    EXPECT_EQ(server->Received()[0].path, "/event");
    EXPECT_EQ(server->Received()[0].contentType, "application/json");
    // The token travels in the request body but must not appear in the log.
    EXPECT_FALSE(Logged("0123456789abcdef0123456789abcdef"));
}

TEST_F(BrimAppEventTest, WithoutANetworkNothingIsSent) {
    device.networkReachable = false;
    BrimAppEvent::Initialize("0123456789abcdef0123456789abcdef", "");
    BrimAppEvent::ReportProgress(1);
    AdvanceFrames(5);
    EXPECT_TRUE(server->Received().empty());
}

}  // namespace
