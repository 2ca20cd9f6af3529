// The devserver under load: N players on loopback, each from an address of its own, save a
// value of their own and read it back by logging in again, for S seconds. Reports requests per
// second, the 50th and 99th percentile and the longest answer, the failed requests, and every
// read-back that did not hold the player's own value.
//   devserver_bench [--clients N] [--seconds S] [--port P]
// --port drives a server already running on that loopback port instead of one started here
// (on a store in a temporary folder). Other arguments are ignored.
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

struct Options {
    int clients = 200;
    int seconds = 30;
    int port = 0;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--clients") options.clients = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--seconds") options.seconds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--port") options.port = std::atoi(argv[++i]);
    }
    return options;
}

struct ClientResult {
    std::vector<double> latenciesMs;
    int errors = 0;
    int mixedUp = 0;
};

// One player: its own device id and loopback address (127.0.0.2 onwards).
void Play(int index, int port, Clock::time_point until, ClientResult& result) {
    char deviceId[33];
    std::snprintf(deviceId, sizeof deviceId, "%032x", 0xbe0000u + static_cast<unsigned>(index));
    const std::string from = "127.0." + std::to_string(index / 250) + "." + std::to_string(2 + index % 250);
    httplib::Client client("127.0.0.1", port);
    client.set_interface(from);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as the game's HTTP client does
    client.set_read_timeout(30);
    auto timed = [&](const char* path, const httplib::Headers& headers, const std::string& body) {
        const auto start = Clock::now();
        auto answer = client.Post(path, headers, body, "application/json");
        result.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!answer || answer->status != 200) ++result.errors;
        return answer;
    };
    auto login = [&]() -> std::optional<Json> {
        auto answer = timed("/auth/login", {}, Json{{"deviceId", deviceId}, {"device", "android"}, {"adId", ""}, {"version", "1.1.01"}}.dump());
        if (!answer || answer->status != 200) return std::nullopt;
        Json body = Json::parse(answer->body, nullptr, false);
        if (body.is_discarded() || body.value("authToken", "").empty()) return std::nullopt;
        return body;
    };
    std::optional<Json> session = login();
    for (int round = 1; Clock::now() < until; ++round) {
        if (!session) {
            session = login();
            continue;
        }
        const int coins = index * 100'000 + round % 100'000;
        const httplib::Headers auth = {{"Authorization", "Bearer " + (*session)["authToken"].get<std::string>()}};
        timed("/save", auth, Json{{"saveData", {{"CommonData", {{"level", 1}, {"_coinObscured", coins}}}}}}.dump());
        session = login();
        if (session && (*session)["saveData"]["CommonData"].value("_coinObscured", -1) != coins) ++result.mixedUp;
    }
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const auto folder = std::filesystem::temp_directory_path() / ("devserver-bench-" + std::to_string(::getpid()));
    std::optional<devserver::DevServer> server;
    std::thread serving;
    int port = options.port;
    if (port == 0) {
        std::filesystem::create_directories(folder);
        devserver::DevServerConfig config;
        config.dataDir = BRIM_DEVSERVER_DATA;
        config.databasePath = folder / "devserver.sqlite";
        server.emplace(config);
        if (!server->Bind()) return 1;
        port = server->port();
        serving = std::thread([&] { server->Run(); });
        while (!server->running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<ClientResult> results(static_cast<std::size_t>(options.clients));
    std::vector<std::thread> clients;
    const auto start = Clock::now();
    const auto until = start + std::chrono::seconds(options.seconds);
    for (int i = 0; i < options.clients; ++i) clients.emplace_back(Play, i, port, until, std::ref(results[static_cast<std::size_t>(i)]));
    for (auto& c : clients) c.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> all;
    int errors = 0, mixedUp = 0;
    for (const auto& r : results) {
        all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        errors += r.errors;
        mixedUp += r.mixedUp;
    }
    std::sort(all.begin(), all.end());
    std::printf("devserver_bench: %d clients for %.1f s: %zu requests, %.0f requests/s, p50 %.1f ms, p99 %.1f ms, "
                "longest %.1f ms, %d failed, %d read-backs not the client's own\n",
                options.clients, elapsed, all.size(), static_cast<double>(all.size()) / elapsed, Percentile(all, 0.50),
                Percentile(all, 0.99), all.empty() ? 0.0 : all.back(), errors, mixedUp);

    if (server) {
        server->Stop();
        serving.join();
        server.reset();
        std::filesystem::remove_all(folder);
    }
    return errors == 0 && mixedUp == 0 ? 0 : 1;
}
