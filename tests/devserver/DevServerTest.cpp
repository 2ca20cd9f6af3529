// The devserver on an ephemeral loopback port, run on a thread of the test, spoken to through
// the game's HTTP client on the headless engine's frames.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "DevServer.h"
#include "platform/Bundle.h"
#include "platform/BundleManifest.h"
#include "platform/HttpClient.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using platform::HttpError;
using platform::HttpResponse;

// Device ids of the game's form.
const std::string kDevice1 = "00000000000000000000000000000001";
const std::string kDevice2 = "00000000000000000000000000000002";
const std::string kDevice3 = "00000000000000000000000000000003";
// Of the same form as the others but not logged in by the tests here, so the server has no user
// for it.
const std::string kStranger = "0000000000000000000000000000ffff";

// Runs a server and a client against each other in one process. The server works on its own
// thread, while the client hands over its answers on frames of the headless engine, so a test has
// to keep advancing frames while it waits; Await does that.
class DevServerTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The bundles have to be on disk before a test asks for them, and contentDir below points
        // at the folder they are written to.
        BuildContent();
        devserver::DevServerConfig config;
        config.contentDir = dataDir() / "content";
        config.dataDir = BRIM_DEVSERVER_DATA;
        config.tokenSeconds = 600;
        // The server takes its time from the fixture, so a test can let a token expire by adding
        // seconds to now_ instead of waiting.
        config.now = [this] { return now_.load(); };
        server_.emplace(config);
        // Binding happens on the test's thread, before the server thread starts, so the ephemeral
        // port is settled by the time Url builds an address, and a failure ends SetUp here.
        ASSERT_TRUE(server_->Bind());
        // Run keeps its thread busy until TearDown calls Stop.
        thread_ = std::thread([this] { server_->Run(); });
        http_.emplace();
        http_->PollEachFrame(engine().mainThread());
    }
    void TearDown() override {
        http_.reset();  // closes its kept-alive connections, so the server stops at once
        // Stop has to come before the join, which waits for Run to return.
        server_->Stop();
        // The thread is not joinable when Bind failed, since SetUp then returned before starting
        // it. Destroying a std::thread that is still joinable would end the whole program.
        if (thread_.joinable()) thread_.join();
        HeadlessFixture::TearDown();
    }

    // A text family folder as the content server lays it out: two bundles and the manifest bundle.
    void BuildContent() {
        const auto folder = dataDir() / "content" / "AssetBundles" / "10" / "TextAssets" / "Android";
        platform::BundleManifest manifest;
        for (const char* name : {"tables", "strings"}) {
            platform::BundleWriter bundle;
            // Each bundle is filled with the first letter of its name, 2048 times 't' or 's', so
            // the two differ in content and a mix-up shows in their hashes.
            bundle.Add(std::string(name) + ".csv", platform::Bytes(2048, static_cast<std::uint8_t>(name[0])));
            ASSERT_EQ(bundle.WriteFile(folder / name), platform::WriteResult::Ok);
            // The hash is taken from the finished file, so this has to follow WriteFile.
            manifest.Add({name, *platform::Hash128::OfFile(folder / name), {}});
        }
        // Made after the loop, when both bundles are listed. The manifest does not list the bundle
        // that carries it.
        const std::string json = manifest.ToJson();
        platform::BundleWriter manifestBundle;
        manifestBundle.Add(std::string(platform::BundleManifest::kManifestEntry), platform::Bytes(json.begin(), json.end()));
        // The manifest's bundle bears the name of the folder it lies in.
        ASSERT_EQ(manifestBundle.WriteFile(folder / "Android"), platform::WriteResult::Ok);
    }

    // Paths are given without a leading slash: "auth/login" reaches the server as /auth/login, the
    // form that InjectFault and Received use.
    std::string Url(const std::string& path) const { return server_->baseUrl() + path; }

    // Makes an asynchronous request look like a plain call: it starts the request through `send`,
    // then alternates between waiting for network activity and advancing one frame until the
    // completion has stored its response. It gives up after 2000 rounds of at most 5 ms of
    // waiting, about ten seconds. Then the test is marked as failed and an empty response is
    // returned, so the caller can go on.
    HttpResponse Await(const std::function<void(platform::HttpCompletion)>& send) {
        std::optional<HttpResponse> result;
        send([&](const HttpResponse& r) { result = r; });
        for (int i = 0; i < 2000 && !result; ++i) {
            http_->WaitForActivity(5ms);
            AdvanceFrames(1);
        }
        EXPECT_TRUE(result.has_value());
        return result.value_or(HttpResponse{});
    }
    // An empty token means that no Authorization header is sent at all, which the tests of refused
    // and recorded requests depend on.
    HttpResponse Post(const std::string& path, const Json& body, const std::string& token = {}) {
        platform::HttpHeaders headers;
        if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
        return Await([&](platform::HttpCompletion done) { http_->PostJson(Url(path), body.dump(), headers, std::move(done)); });
    }
    // Parses without exceptions: a body that is not JSON gives a discarded value, which a test can
    // ask for with is_discarded().
    static Json Body(const HttpResponse& r) { return Json::parse(r.body, nullptr, false); }

    // Gives an empty string when the answer has no authToken, so callers check the length before
    // relying on it. The order of the keys shows in the recorded body that the fault test
    // compares.
    std::string Login(const std::string& deviceId) {
        const Json answer = Body(Post("auth/login", {{"deviceId", deviceId}, {"device", "android"}, {"adId", "ad"}, {"version", "1.1.01"}}));
        return answer.value("authToken", "");
    }

    // Atomic because the server thread reads it while the test moves it forward.
    std::atomic<std::int64_t> now_{1'800'000'000};
    std::optional<devserver::DevServer> server_;
    std::thread thread_;
    std::optional<platform::HttpClient> http_;
};

// Follows one player through a session: login, a game started and ended, a save, and a second
// login that gets the save back.
TEST_F(DevServerTest, LoginGivesATokenThatCarriesGamePacketsAndSaves) {
    const auto login = Post("auth/login", {{"deviceId", kDevice1}, {"device", "android"}, {"adId", "ad-1"}, {"version", "1.1.01"}});
    ASSERT_TRUE(login.ok()) << login.message;
    const Json answer = Body(login);
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items()) keys.push_back(key);
    // The keys are compared in the order the server wrote them. This works because Json is
    // ordered_json; the plain json type would sort them by name.
    EXPECT_EQ(keys, (std::vector<std::string>{"authToken", "version", "error", "uid", "serverTime", "gameSpec",
                                              "gameMoveConditions", "saveData", "gameSpecAd"}));
    EXPECT_EQ(answer["error"]["code"], 0);
    // Nothing moves the clock in this test, so the server's time equals the fixture's exactly.
    EXPECT_EQ(answer["serverTime"], now_.load());
    EXPECT_EQ(answer["gameSpec"]["MAX_LEVEL"], 200);
    EXPECT_EQ(answer["gameSpecAd"].size(), 6u);
    // A device's first login has no save to hand back.
    EXPECT_TRUE(answer["saveData"].empty());
    const std::string token = answer["authToken"];
    ASSERT_EQ(token.size(), 32u);

    EXPECT_TRUE(Post("game/start", {{"gid", "12"}}, token).ok());
    EXPECT_TRUE(Post("game/end", {{"gid", "12"}, {"game_result", "true"}}, token).ok());
    const Json save = {{"saveData", {{"CommonData", {{"level", 13}, {"uid", "1"}}}}}};
    const auto saved = Post("save", save, token);
    EXPECT_EQ(Body(saved)["isSuccess"], true);

    // Post returns once the answer is in, so both packets are recorded by now, in the order they
    // were sent: index 0 is the start and index 1 the end.
    const auto plays = server_->database().Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].kind, "end");
    EXPECT_EQ(plays[1].gid, "12");
    EXPECT_EQ(plays[1].result, "true");
    // The same device logs in to the same user and gets its save back.
    const Json again = Body(Post("auth/login", {{"deviceId", kDevice1}}));
    EXPECT_EQ(again["uid"], answer["uid"]);
    EXPECT_EQ(again["saveData"]["CommonData"]["level"], 13);
    // A second login keeps the user but issues another token.
    EXPECT_NE(again["authToken"], token);
}

TEST_F(DevServerTest, RefusesMissingWrongAndExpiredTokens) {
    const std::string token = Login(kDevice2);
    const Json packet = {{"gid", "3"}};
    struct Case {
        const char* name;
        std::string token;
        // Seconds the clock moves before the case's request. The moves add up, so the case that
        // needs time to pass comes last.
        std::int64_t laterSeconds;
    } cases[] = {{"no token", "", 0}, {"unknown token", "0123456789abcdef0123456789abcdef", 0}, {"expired", token, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The token was issued at the starting time with a life of 600 seconds. Moving by exactly
        // 600 shows that it is already refused at the moment its time is up, not one second later.
        now_ += c.laterSeconds;
        const auto refused = Post("game/start", packet, c.token);
        // Http means that the server did answer, with a failing status, as opposed to a connection
        // that broke.
        EXPECT_EQ(refused.error, HttpError::Http);
        EXPECT_EQ(refused.status, 401);
        EXPECT_EQ(Body(refused)["error"]["code"], 401);
    }
    // A refused packet leaves no record, so the token is checked before anything is stored.
    EXPECT_TRUE(server_->database().Plays().empty());

    // A token request by the known device renews it; an unknown device gets the server's error.
    const Json renewed = Body(Post("auth/token", {{"deviceId", kDevice2}, {"device", "android"}}, token));
    // The token sent along has expired by now and does not stand in the way: the device id is what
    // earns the new one.
    EXPECT_EQ(renewed["error"]["code"], 0);
    EXPECT_TRUE(Post("game/start", packet, renewed["authToken"]).ok());
    const Json unknown = Body(Post("auth/token", {{"deviceId", kStranger}}));
    // The refusal is in the body's error code, with an empty token beside it. The game packets
    // above got status 401 instead.
    EXPECT_EQ(unknown["error"]["code"], 2);
    EXPECT_EQ(unknown["authToken"], "");
    // A login without a device id is answered with an error code, not a token.
    EXPECT_EQ(Body(Post("auth/login", Json::object()))["error"]["code"], 1);
    // The token is valid here, so the refusal is about the save, which has to be an object and not
    // a number.
    EXPECT_EQ(Post("save", {{"saveData", 5}}, renewed["authToken"]).status, 400);
}

// Goes the way a game would: fetch the manifest's bundle, read the manifest out of it, then ask
// for the size of each listed bundle, download it and compare its hash.
TEST_F(DevServerTest, ServesBundlesWithTheirManifestForDownload) {
    const std::string folder = "AssetBundles/10/TextAssets/Android/";
    // Downloads go to a folder apart from the server's content, so the files checked are really
    // the ones received.
    const auto manifestFile = dataDir() / "cache" / "Android";
    ASSERT_TRUE(Await([&](platform::HttpCompletion done) {
        http_->Download(Url(folder + "Android"), manifestFile, nullptr, std::move(done));
    }).ok());
    auto manifestBundle = platform::Bundle::OpenFile(manifestFile);
    ASSERT_NE(manifestBundle, nullptr);
    auto manifest = platform::BundleManifest::Parse(
        platform::ToString(*manifestBundle->Read(platform::BundleManifest::kManifestEntry)), "manifest");
    ASSERT_TRUE(manifest);
    // The folder holds three files, but the manifest lists two, as its own bundle is not among
    // them.
    ASSERT_EQ(manifest->bundles().size(), 2u);

    for (const auto& info : manifest->bundles()) {
        SCOPED_TRACE(info.name);
        // HEAD brings the headers without the body, so contentLength tells the size before the
        // download begins.
        platform::HttpRequest head;
        head.method = platform::HttpMethod::Head;
        head.url = Url(folder + info.name);
        const auto size = Await([&](platform::HttpCompletion done) { http_->Send(head, std::move(done)); });
        EXPECT_GT(size.contentLength, 0);

        std::int64_t lastReceived = 0;
        const auto file = dataDir() / "cache" / info.name;
        const auto got = Await([&](platform::HttpCompletion done) {
            http_->Download(Url(folder + info.name), file, [&](std::int64_t received, std::int64_t) { lastReceived = received; },
                           std::move(done));
        });
        ASSERT_TRUE(got.ok()) << got.message;
        // The last progress report has to reach the full size that HEAD announced.
        EXPECT_EQ(lastReceived, size.contentLength);
        // The manifest's hash was taken from the server's file, so equality here means that the
        // bytes arrived unchanged.
        EXPECT_EQ(platform::Hash128::OfFile(file), info.hash);
    }
    EXPECT_EQ(Await([&](platform::HttpCompletion done) { http_->Get(Url(folder + "absent"), std::move(done)); }).status, 404);
}

TEST_F(DevServerTest, AnswersTheCountryEventAndLevelDataServices) {
    const Json country = Body(Await([&](platform::HttpCompletion done) {
        http_->Get(Url("json/?fields=49155&key=abc"), std::move(done), 5000ms);
    }));
    EXPECT_EQ(country["status"], "success");
    EXPECT_EQ(country["countryCode"], "KR");

    const Json event = {{"token", "t"}, {"device_id", "d"}, {"custom_user_id", ""}, {"event_name", "progress"},
                        {"event_params", {{"step", 3}}}};
    // Sent without a token: events are accepted from a client that is not logged in.
    EXPECT_TRUE(Post("event", event).ok());
    ASSERT_EQ(server_->database().Events().size(), 1u);
    // The event is kept as the text received, so key order and spacing match the dump that was
    // sent.
    EXPECT_EQ(server_->database().Events()[0], event.dump());

    const auto levels = Await([&](platform::HttpCompletion done) {
        // The command is JSON text inside a form field, not a JSON body. The range asked for
        // starts at 201, just past the MAX_LEVEL of 200, and the answer still has to hold a "game"
        // array.
        http_->PostForm(Url("leveldata"),
                       {{"commands", R"({"cmd":"load","table":"","param":{"target":"1","start":201,"end":230}})"}},
                       std::move(done));
    });
    const Json answer = Body(levels);
    EXPECT_EQ(answer["result"], "true");
    EXPECT_TRUE(answer["game"].is_array());
    const auto bad = Await([&](platform::HttpCompletion done) {
        http_->PostForm(Url("leveldata"), {{"commands", "{"}}, std::move(done));
    });
    // The result is the string "false", not a JSON boolean.
    EXPECT_EQ(Body(bad)["result"], "false");
}

TEST_F(DevServerTest, FailsAPathAsToldForAsManyRequestsAndRecordsWhatItReceived) {
    // The count says how many requests fail before the path works again: the first login gets 500
    // and the second succeeds.
    server_->InjectFault("/auth/login", devserver::Fault::ServerError, 1);
    server_->InjectFault("/auth/token", devserver::Fault::BadJson, 2);
    const Json device = {{"deviceId", kDevice3}};
    EXPECT_EQ(Post("auth/login", device).status, 500);
    const std::string token = Login(kDevice3);
    ASSERT_EQ(token.size(), 32u);
    // Both broken answers are used up here, so the third token request is served normally.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Body(Post("auth/token", device, token)).is_discarded());
    const Json renewed = Body(Post("auth/token", device, token));
    EXPECT_EQ(renewed["error"]["code"], 0);
    // Without a count the fault stays until ClearFaults, so a valid token is refused both times.
    server_->InjectFault("/game/start", devserver::Fault::Unauthorized);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Post("game/start", {{"gid", "1"}}, renewed["authToken"]).status, 401);
    server_->ClearFaults();
    EXPECT_TRUE(Post("game/start", {{"gid", "1"}}, renewed["authToken"]).ok());

    const auto received = server_->Received();
    // Two logins, three token requests and three game starts make eight, so requests that a fault
    // answered are recorded as well. Index 0 is the failed login, 1 the good one, 2 to 4 the token
    // requests and 5 to 7 the starts.
    ASSERT_EQ(received.size(), 8u);
    EXPECT_EQ(received[0].path, "/auth/login");
    EXPECT_FALSE(received[1].authorization.has_value());
    // The body is recorded as it was sent, with the keys in the order in which Login lists them.
    EXPECT_EQ(received[1].body, R"({"deviceId":")" + kDevice3 + R"(","device":"android","adId":"ad","version":"1.1.01"})");
    EXPECT_EQ(received[2].authorization.value_or(""), "Bearer " + token);
    EXPECT_EQ(received[7].contentType, "application/json");
}

}  // namespace
