// devserver --port N --content DIR --db FILE [--data DIR] [--token-seconds S] [--country XX]
// Prints "devserver listening on http://127.0.0.1:PORT/" once it accepts connections.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DevServer.h"

namespace {

devserver::DevServer* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: devserver --port N [--content DIR] [--db FILE] [--data DIR] [--token-seconds S] "
                 "[--country XX] [--geo-key KEY] [--event-token TOKEN] [--log]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServerConfig config;
    config.dataDir = BRIM_DEVSERVER_DATA;
    bool portGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (arg == "--log") {
            config.logRequests = true;
            continue;
        }
        if (!(value = next())) return Usage();
        char* end = nullptr;
        if (arg == "--port") {
            const long port = std::strtol(value, &end, 10);
            if (*end || port < 0 || port > 65535) return Usage();
            config.port = static_cast<int>(port);
            portGiven = true;
        } else if (arg == "--token-seconds") {
            config.tokenSeconds = std::strtoll(value, &end, 10);
            if (*end || config.tokenSeconds <= 0) return Usage();
        } else if (arg == "--content") {
            config.contentDir = value;
        } else if (arg == "--db") {
            config.databasePath = value;
        } else if (arg == "--data") {
            config.dataDir = value;
        } else if (arg == "--country") {
            config.countryCode = value;
        } else if (arg == "--geo-key") {
            config.geoKey = value;
        } else if (arg == "--event-token") {
            config.eventToken = value;
        } else {
            return Usage();
        }
    }
    if (!portGiven) return Usage();

    devserver::DevServer server(config);
    if (!server.Bind()) return 1;
    running = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("devserver listening on %s\n", server.baseUrl().c_str());
    std::fflush(stdout);
    server.Run();
    running = nullptr;
    return 0;
}
