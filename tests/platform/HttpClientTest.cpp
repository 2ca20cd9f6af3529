// The HTTP client against a loopback server, polled by the headless engine's frames.
#include <gtest/gtest.h>

#include <optional>

#include "LoopbackServer.h"
#include "platform/HttpClient.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace std::chrono_literals;
using platform::HttpError;
using platform::HttpResponse;

// Sends real requests to a LoopbackServer in the same process and checks what the handlers
// receive. A request returns at once and its handler runs later in an engine frame, which RunUntil
// supplies while the server works in real time. Tests keep each answer in an optional, where empty
// means not answered yet. Handlers capture locals by reference, so a test waits for them or
// destroys the client before those locals go.
class HttpClientTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        // The base comes first because the polling is hooked to the engine's main thread.
        HeadlessFixture::SetUp();
        client_->PollEachFrame(engine().mainThread());
    }
    void TearDown() override {
        // The client goes while the engine that polls it still exists. Resetting an empty optional
        // does nothing, so a test may already have destroyed the client itself.
        client_.reset();
        HeadlessFixture::TearDown();
    }

    // Frames until `done` holds; real time passes for the server, the engine's clock is simulated.
    template <class Predicate>
    bool RunUntil(Predicate done) {
        // At 5 ms a round this gives up after about ten seconds. `done` is asked once more at the
        // end, so it must be free of side effects.
        for (int i = 0; i < 2000 && !done(); ++i) {
            client().WaitForActivity(5ms);
            AdvanceFrames(1);
        }
        return done();
    }
    platform::HttpClient& client() { return *client_; }

    brimtest::LoopbackServer server_;
    // The optional lets a test destroy the client early; client() must not be called after that.
    std::optional<platform::HttpClient> client_{std::in_place};
};

TEST_F(HttpClientTest, GetAndPostRoundTripsOnTheMainThread) {
    std::optional<HttpResponse> json, form, missing;
    client().PostJson(server_.url("/echo"), R"({"gid":"12"})", {{"Authorization", "Bearer abc"}},
                      [&](const HttpResponse& r) { json = r; });
    client().PostForm(server_.url("/echo"), {{"commands", R"({"cmd":"load"})"}, {"b", "x y&z"}},
                      [&](const HttpResponse& r) { form = r; });
    client().Get(server_.url("/status/404"), [&](const HttpResponse& r) { missing = r; });
    // Nothing completes outside a frame.
    client().WaitForActivity(50ms);
    EXPECT_FALSE(json || form || missing);

    ASSERT_TRUE(RunUntil([&] { return json && form && missing; }));
    EXPECT_TRUE(json->ok());
    EXPECT_EQ(json->status, 200);
    // The server echoes an Expect header when it gets one, so this exact text also shows that the
    // client sends none.
    EXPECT_EQ(json->body, "method=POST\nContent-Type=application/json\nAuthorization=Bearer abc\nbody={\"gid\":\"12\"}");
    // Names and values are percent-encoded: the space becomes %20 and not "+", and the "&" inside
    // the value becomes %26, so it cannot split the pair.
    EXPECT_EQ(form->body,
              "method=POST\nContent-Type=application/x-www-form-urlencoded\nbody=commands=%7B%22cmd%22%3A%22load%22%7D&b=x%20y%26z");
    // An HTTP failure still hands over the status and the body.
    EXPECT_EQ(missing->error, HttpError::Http);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "no such page");
    EXPECT_EQ(client().running(), 0u);
}

TEST_F(HttpClientTest, TimeOutsRefusalsAndCancelsAreFailures) {
    std::optional<HttpResponse> slow, refused, cancelled, empty;
    // The server holds /slow for up to three seconds, far beyond this limit of 200 ms.
    client().Get(server_.url("/slow"), [&](const HttpResponse& r) { slow = r; }, 200ms);
    // Port 1 is privileged, so no test server of ours can be listening there.
    client().Get("http://127.0.0.1:1/", [&](const HttpResponse& r) { refused = r; });
    const auto id = client().Get(server_.url("/slow"), [&](const HttpResponse& r) { cancelled = r; });
    client().Get("", [&](const HttpResponse& r) { empty = r; });
    // Only the first cancel finds the request. Its handler is still called, with Cancelled, which
    // the wait below relies on.
    EXPECT_TRUE(client().Cancel(id));
    EXPECT_FALSE(client().Cancel(id));

    ASSERT_TRUE(RunUntil([&] { return slow && refused && cancelled && empty; }));
    EXPECT_EQ(slow->error, HttpError::Timeout);
    EXPECT_EQ(refused->error, HttpError::Network);
    EXPECT_FALSE(refused->message.empty());
    EXPECT_EQ(cancelled->error, HttpError::Cancelled);
    EXPECT_EQ(empty->error, HttpError::Network);
}

TEST_F(HttpClientTest, AnAddressWithoutSchemeAndHostIsRefusedBeforeAnyLookUp) {
    // What a cleared base address leaves: it must not be taken for a host name.
    for (const char* url : {"AssetBundles/10/TextAssets/Android", "/leveldata", "http:///x", "file:///etc/passwd"}) {
        SCOPED_TRACE(url);
        std::optional<HttpResponse> answer;
        EXPECT_EQ(client().Get(url, [&](const HttpResponse& r) { answer = r; }), 0u);
        EXPECT_EQ(client().running(), 0u);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->error, HttpError::Network);
        EXPECT_EQ(answer->message, "not an http or https address");
    }
}

TEST_F(HttpClientTest, DownloadReportsProgressAndReplacesTheFileOnlyWhenComplete) {
    const auto target = dataDir() / "ResourceAssets" / "episode004";
    std::int64_t lastReceived = 0, lastTotal = 0;
    int reports = 0;
    std::optional<HttpResponse> done;
    client().Download(server_.url("/large"), target,
                      [&](std::int64_t received, std::int64_t total) {
                          // Progress may repeat a value but must not go back.
                          EXPECT_GE(received, lastReceived);
                          lastReceived = received;
                          lastTotal = total;
                          ++reports;
                      },
                      [&](const HttpResponse& r) { done = r; });
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    ASSERT_TRUE(done->ok()) << done->message;
    EXPECT_GE(reports, 1);
    EXPECT_EQ(lastReceived, static_cast<std::int64_t>(brimtest::LoopbackServer::kLargeSize));
    EXPECT_EQ(lastTotal, lastReceived);
    EXPECT_EQ(std::filesystem::file_size(target), brimtest::LoopbackServer::kLargeSize);
    // The bytes are gathered in a ".part" file beside the target, which must be gone once the
    // download is complete.
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));

    // A failed download leaves the earlier file as it was and no temporary behind.
    done.reset();
    // `done` was emptied first, or RunUntil would return at once with the earlier answer. The
    // progress handler may be null.
    client().Download(server_.url("/status/404"), target, nullptr, [&](const HttpResponse& r) { done = r; });
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    EXPECT_EQ(done->error, HttpError::Http);
    // The 404 page is only 12 bytes long, so the size shows that it did not overwrite the target.
    EXPECT_EQ(std::filesystem::file_size(target), brimtest::LoopbackServer::kLargeSize);
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
}

TEST_F(HttpClientTest, ACompletionMaySendTheNextRequestAndTheClientMayGoFirst) {
    std::optional<HttpResponse> second;
    // The next request starts while the client is delivering this completion, so its bookkeeping
    // must bear a new entry at that point.
    client().Get(server_.url("/status/404"), [&](const HttpResponse&) {
        client().PostJson(server_.url("/echo"), "{}", {}, [&](const HttpResponse& r) { second = r; });
    });
    ASSERT_TRUE(RunUntil([&] { return second.has_value(); }));
    EXPECT_TRUE(second->ok());

    // Destroying the client with a request in flight drops its completion and its temporary file.
    bool called = false;
    client().Download(server_.url("/slow"), dataDir() / "never", nullptr, [&](const HttpResponse&) { called = true; });
    // The /slow answer is still seconds away, so the download is in flight here. The frames that
    // follow check that the engine no longer reaches the destroyed client.
    client_.reset();
    AdvanceFrames(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "never.part"));
}

}  // namespace
