// The HTTP server with bounds on what one client can hold: the connections per client address,
// a time-out for each wait on the socket, and a deadline for reading a whole request, so slow or
// stalled clients cannot take every worker.
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>

#include "ConnectionLimits.h"

namespace devserver {

class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(ConnectionLimits limits);

    /// The connection of the request being answered on this thread closes after the answer
    /// (its body was refused unread, so nothing that follows on it can be trusted).
    static void CloseAfterAnswer();
    /// After binding: lets many clients connect at once (the library listens with a queue of
    /// five, and connections past it wait for the client's retry, a second or more).
    void WidenBacklog();

private:
    // Replaces the library's loop over the requests of one connection.
    bool process_and_close_socket(socket_t sock) override;
    bool Admit(const std::string& address);
    void Leave(const std::string& address);

    const ConnectionLimits limits_;
    std::mutex mutex_;
    std::map<std::string, int> held_;  ///< connections per client address
};

}  // namespace devserver
