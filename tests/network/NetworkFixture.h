// The game server client against the devserver on an ephemeral loopback port, run on a thread
// of the test; the client's answers arrive on the headless engine's frames.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "network/AccessToken.h"
#include "network/IRVManager.h"
#include "network/NetworkManager.h"
#include "platform/doubles/RecordingDevice.h"
#include "runtime/Log.h"
#include "support/HeadlessFixture.h"
#include "ui/CoverManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace brimtest {

class NetworkFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        rt::SetLogSink([this](rt::LogLevel, std::string_view message) { logged.emplace_back(message); });
        Brimlet::GameConfig::option = {};
        Brimlet::GameConfig::option.DummyGameSpec();
        Brimlet::LocalDataManager::Instance().SetUID("uid");
        Brimlet::PlayerPrefsManager::SetUID("uid");
        Brimlet::UserData::deviceInfo = &device;
        Brimlet::UserData::NewInstance();
        Brimlet::UserData::Instance().Initialize();
        Brimlet::NetworkManager::NewInstance();
        Brimlet::AccessToken::NewInstance();
        Brimlet::IRVManager::Instance()->reachability = &reachability;
        reachability.SetStatus(platform::NetStatus::NetVerified);
        StartServer(BRIM_DEVSERVER_DATA);
    }
    void TearDown() override {
        rt::SetLogSink({});
        Brimlet::LocalDataManager::Instance().Reset();
        Brimlet::PlayerPrefsManager::Reset();
        // The engine first: its client's kept-alive connections close, so the server stops at once.
        HeadlessFixture::TearDown();
        StopServer();
        Brimlet::NetworkManager::baseURL.clear();
        Brimlet::NetworkManager::httpOptions = {};
        Brimlet::UserData::deviceInfo = nullptr;
    }

    void StartServer(const std::filesystem::path& answers) {
        devserver::DevServerConfig config;
        config.dataDir = answers;
        config.faultStallMs = 1500;
        config.now = [this] { return now.load(); };
        server.emplace(config);
        ASSERT_TRUE(server->Bind());
        thread = std::thread([this] { server->Run(); });
        for (int i = 0; i < 1000 && !server->running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Brimlet::NetworkManager::baseURL = server->baseUrl();
    }
    void StopServer() {
        if (!server) return;
        server->Stop();
        if (thread.joinable()) thread.join();
        server.reset();
    }

    /// Runs frames until `done` holds; false when it never does within the bound.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            AdvanceFrames(1);
        }
        return done();
    }
    /// Runs frames until the client has nothing on the wire.
    void Settle() {
        EXPECT_TRUE(RunUntil([] { return Brimlet::NetworkManager::Instance().requestsInUse() == 0; }));
    }

    struct Outcome {
        int successes = 0;
        int failures = 0;
    };
    /// Logs in and waits for its end.
    Outcome Login() {
        Outcome outcome;
        Brimlet::NetworkManager::Instance().AuthLogin([&] { ++outcome.successes; }, [&] { ++outcome.failures; });
        Settle();
        return outcome;
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& r : server->Received()) paths.push_back(r.path);
        return paths;
    }
    /// Some log line holds `text`.
    bool Logged(const std::string& text) const {
        for (const auto& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string HeldToken() { return Brimlet::AccessToken::Instance().GetToken(); }

    std::atomic<std::int64_t> now{1'800'000'000};
    std::optional<devserver::DevServer> server;
    std::thread thread;
    platform::FixedDeviceInfo device;
    platform::ManualReachability reachability;
    std::vector<std::string> logged;
};

}  // namespace brimtest
