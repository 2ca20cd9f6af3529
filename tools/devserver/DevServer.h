// The local game and content server, on a loopback port: the content folder (bundles and
// manifests) by GET and HEAD, and the game server's, event service's, level-data service's,
// cross-promotion service's and country lookup's paths. Game packets other than the login and
// the token request need a bearer token that has not expired. Every body is bounded by its
// path's limit and parsed with a bounded depth, and a save is checked before it replaces the
// last good one. Tests can have a path fail (a stall past the client's time-out, a refused
// token, a server error, an unreadable answer) and can read back the POST requests it received.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ConnectionLimits.h"
#include "Database.h"
#include "Secrets.h"

namespace devserver {

struct DevServerConfig {
    std::string host = "127.0.0.1";
    int port = 0;                         ///< 0: any free port
    std::filesystem::path contentDir;     ///< served as is; empty serves nothing
    std::filesystem::path databasePath = ":memory:";
    /// The key that hashes device ids; empty: the database's path followed by ".key", made at
    /// the first start (a key for this run only when the database is in memory).
    std::filesystem::path deviceKeyPath;
    std::filesystem::path dataDir;        ///< login.json, levels, cross-promotion answer
    std::int64_t tokenSeconds = 3600;
    std::string countryCode = "KR";       ///< what the country lookup answers
    std::string geoKey;                   ///< the country lookup's key; empty accepts any
    std::string eventToken;               ///< the event service's token; empty accepts any
    std::function<std::int64_t()> now;    ///< seconds since 1970; the system clock by default
    bool logRequests = false;             ///< one line per request on standard error
    int faultStallMs = 3000;              ///< how long a Timeout fault holds the answer back
    ConnectionLimits connections;
    DatabaseLimits storeLimits;
};

/// A failure a test asks for on one path.
enum class Fault {
    None,
    Timeout,       ///< no answer until `faultStallMs` has passed (or the server stops)
    Unauthorized,  ///< status 401 with the server's error record
    ServerError,   ///< status 500 with the server's error record
    BadJson,       ///< status 200 with a body that is not JSON
};

/// A POST the server received, as the tests read it back.
struct ReceivedRequest {
    std::string path;
    std::optional<std::string> authorization;  ///< the header's value when sent
    std::string contentType;
    std::string body;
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
    /// Run() is accepting connections (a Stop() before that point would be missed).
    bool running() const;
    void Stop();

    /// The store; only after a successful Bind().
    Database& database() { return *db_; }

    /// Has requests to `path` (e.g. "/auth/login") fail `times` times; -1 for every one.
    void InjectFault(const std::string& path, Fault fault, int times = -1);
    void ClearFaults();
    /// The POSTs received, in order: the latest kReceivedKept of them.
    std::vector<ReceivedRequest> Received();

    static constexpr std::size_t kReceivedKept = 1000;

private:
    struct Impl;
    /// The fault to apply to this request of `path`, counted.
    Fault TakeFault(const std::string& path);

    std::mutex faultMutex_;
    std::map<std::string, std::pair<Fault, int>> faults_;
    std::deque<ReceivedRequest> received_;
    DevServerConfig config_;
    std::optional<DeviceKey> deviceKey_;
    std::unique_ptr<Database> db_;
    int port_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
