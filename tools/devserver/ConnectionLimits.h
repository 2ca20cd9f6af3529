// What one client can hold of the server: connections, and time on each of them.
#pragma once

namespace devserver {

struct ConnectionLimits {
    int maxPerAddress = 16;       ///< connections held at once by one client address
    int maxWorkers = 512;         ///< connections served at once; more wait for a worker
    int waitMs = 5000;            ///< longest wait for the next bytes, or for room to write
    int requestMs = 10000;        ///< longest time to receive one request, headers and body
    int keepAliveMs = 5000;       ///< how long an idle connection is kept for its next request
    int keepAliveRequests = 100;  ///< requests on one connection before it is closed
};

}  // namespace devserver
