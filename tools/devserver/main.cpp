// devserver --port N --content DIR --db FILE [--device-key FILE] [--data DIR] [--token-seconds S]
//           [--country XX] [--fault PATH=timeout|401|500|badjson]...
// The device key file (FILE.key beside the database unless given) is made at the first start.
// Prints "devserver listening on http://127.0.0.1:PORT/" once it accepts connections.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "DevServer.h"

namespace {

// A signal handler receives no context of its own, so it reaches the server through this global.
devserver::DevServer* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

// Returns the exit status, so that main can end with `return Usage()`.
int Usage() {
    std::fprintf(stderr,
                 "usage: devserver --port N [--content DIR] [--db FILE] [--device-key FILE] [--data DIR] [--token-seconds S] "
                 "[--country XX] [--geo-key KEY] [--event-token TOKEN] [--fault PATH=timeout|401|500|badjson] [--log]\n");
    return 2;
}

}  // namespace

// "/auth/login=500" into its path and fault; false when it is not one.
bool ParseFault(const std::string& text, std::pair<std::string, devserver::Fault>& out) {
    // Splits at the last '=', so the path may hold one itself: "/a=b=500" gives "/a=b" and 500.
    const auto eq = text.rfind('=');
    if (eq == std::string::npos || eq == 0 || text[0] != '/') return false;
    const std::string kind = text.substr(eq + 1);
    devserver::Fault fault;
    if (kind == "timeout") fault = devserver::Fault::Timeout;
    else if (kind == "401") fault = devserver::Fault::Unauthorized;
    else if (kind == "500") fault = devserver::Fault::ServerError;
    else if (kind == "badjson") fault = devserver::Fault::BadJson;
    else return false;
    out = {text.substr(0, eq), fault};
    return true;
}

int main(int argc, char** argv) {
    devserver::DevServerConfig config;
    std::vector<std::pair<std::string, devserver::Fault>> faults;
    // The built-in default, which --data replaces.
    config.dataDir = BRIM_DEVSERVER_DATA;
    // Port 0 is accepted, so the number alone cannot show whether --port was given.
    bool portGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves `i` past the value, so the loop does not read it as an option; null when the
        // arguments have run out.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        // The only option without a value, so it is handled before one is taken.
        if (arg == "--log") {
            config.logRequests = true;
            continue;
        }
        if (!(value = next())) return Usage();
        char* end = nullptr;
        if (arg == "--port") {
            const long port = std::strtol(value, &end, 10);
            // A character left after the number, as in "80x", is refused.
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
        } else if (arg == "--device-key") {
            config.deviceKeyPath = value;
        } else if (arg == "--data") {
            config.dataDir = value;
        } else if (arg == "--country") {
            config.countryCode = value;
        } else if (arg == "--geo-key") {
            config.geoKey = value;
        } else if (arg == "--event-token") {
            config.eventToken = value;
        } else if (arg == "--fault") {
            std::pair<std::string, devserver::Fault> fault;
            if (!ParseFault(value, fault)) return Usage();
            // Repeated --fault options add up, while for the other options with a value the last
            // one wins.
            faults.push_back(std::move(fault));
        } else {
            return Usage();
        }
    }
    if (!portGiven) return Usage();

    devserver::DevServer server(config);
    // Set before the server binds, so that even the first request meets them.
    for (const auto& [path, fault] : faults) server.InjectFault(path, fault);
    if (!server.Bind()) return 1;
    // Set before the handlers are installed, so a signal they catch finds the server.
    running = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("devserver listening on %s\n", server.baseUrl().c_str());
    // Output to a pipe is buffered, so without the flush a program waiting for this line might not
    // see it while the server runs.
    std::fflush(stdout);
    server.Run();
    // Cleared before `server` is destroyed at the return, so a late signal does not reach a dead
    // object.
    running = nullptr;
    return 0;
}
