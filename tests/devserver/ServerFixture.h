// A devserver on an ephemeral loopback port, run on a thread of the test and spoken to with plain
// HTTP clients, which can connect from any loopback address (127.0.0.2 and on stand for other
// machines).
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "DevServer.h"

namespace brimtest {

using Json = nlohmann::ordered_json;

/// A device id of the game's form, one per `n`.
inline std::string DeviceId(unsigned n) {
    char id[33];
    std::snprintf(id, sizeof id, "%032x", n);
    return id;
}

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        config.dataDir = BRIM_DEVSERVER_DATA;
        config.now = [this] { return now.load(); };
    }
    void TearDown() override { StopServer(); }

    /// Starts the server with `config` as the test has set it.
    void StartServer() {
        server.emplace(config);
        ASSERT_TRUE(server->Bind());
        thread = std::thread([this] { server->Run(); });
        for (int i = 0; i < 1000 && !server->running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void StopServer() {
        if (!server) return;
        server->Stop();
        if (thread.joinable()) thread.join();
        server.reset();
    }

    httplib::Client Client(const std::string& from = "127.0.0.1") const {
        httplib::Client client("127.0.0.1", server->port());
        client.set_interface(from);
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        return client;
    }
    httplib::Result Post(const std::string& path, const std::string& body, const std::string& token = {}) const {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return Client().Post(path.c_str(), headers, body, "application/json");
    }
    httplib::Result Post(const std::string& path, const Json& body, const std::string& token = {}) const {
        return Post(path, body.dump(), token);
    }
    static Json Body(const httplib::Result& r) { return r ? Json::parse(r->body, nullptr, false) : Json(); }
    static int Status(const httplib::Result& r) { return r ? r->status : -1; }

    /// The login answer of the device.
    Json Login(const std::string& deviceId) const {
        return Body(Post("/auth/login", Json{{"deviceId", deviceId}, {"device", "android"}, {"adId", "ad"}, {"version", "1.1.01"}}));
    }
    bool Healthy(const std::string& from = "127.0.0.1") const {
        auto r = Client(from).Get("/health");
        return r && r->status == 200 && r->body == "ok";
    }

    devserver::DevServerConfig config;
    std::atomic<std::int64_t> now{1'800'000'000};
    std::optional<devserver::DevServer> server;
    std::thread thread;
};

/// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("devserver-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace brimtest
