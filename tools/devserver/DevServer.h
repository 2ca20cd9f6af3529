// The local game and content server, on a loopback port: the content folder (bundles and
// manifests) by GET and HEAD, and the game server's, event service's, level-data service's,
// cross-promotion service's and country lookup's paths. Game packets other than the login and
// the token request need a bearer token that has not expired.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"

namespace devserver {

struct DevServerConfig {
    std::string host = "127.0.0.1";
    int port = 0;                         ///< 0: any free port
    std::filesystem::path contentDir;     ///< served as is; empty serves nothing
    std::filesystem::path databasePath = ":memory:";
    std::filesystem::path dataDir;        ///< login.json, levels, cross-promotion answer
    std::int64_t tokenSeconds = 3600;
    std::string countryCode = "KR";       ///< what the country lookup answers
    std::string geoKey;                   ///< the country lookup's key; empty accepts any
    std::string eventToken;               ///< the event service's token; empty accepts any
    std::function<std::int64_t()> now;    ///< seconds since 1970; the system clock by default
    bool logRequests = false;             ///< one line per request on standard error
};

class DevServer {
public:
    explicit DevServer(DevServerConfig config);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// Binds the port; false (with a message on standard error) when it cannot.
    bool Bind();
    int port() const { return port_; }
    std::string baseUrl() const;
    /// Serves until Stop(); blocks.
    void Run();
    void Stop();

    Database& database() { return db_; }

private:
    struct Impl;
    DevServerConfig config_;
    Database db_;
    int port_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
