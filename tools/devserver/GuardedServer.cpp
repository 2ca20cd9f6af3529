#include "GuardedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

#include "WorkerPool.h"

namespace devserver {
namespace {

using Clock = std::chrono::steady_clock;

// Waits are cut into slices, so a stopping server is noticed within one.
constexpr int kSliceMs = 100;

thread_local bool closeAfterAnswer = false;

int MsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
}

// True when `events` is ready on the socket before `deadline` and while the server runs.
bool WaitFor(socket_t sock, short events, Clock::time_point deadline, const std::atomic<socket_t>& listening) {
    for (;;) {
        if (listening == INVALID_SOCKET) return false;
        const int left = MsUntil(deadline);
        pollfd fd{sock, events, 0};
        const int ready = ::poll(&fd, 1, std::min(left, kSliceMs));
        if (ready > 0) return (fd.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready < 0 && errno != EINTR) return false;
        if (left == 0) return false;
    }
}

std::string AddressText(const sockaddr_storage& addr) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(addr).sin_addr, text, sizeof text);
    } else if (addr.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(addr).sin6_addr, text, sizeof text);
    }
    return text;
}

int PortOf(const sockaddr_storage& addr) {
    if (addr.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(addr).sin_port);
    if (addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(addr).sin6_port);
    return 0;
}

std::string PeerAddress(socket_t sock) {
    sockaddr_storage addr{};
    socklen_t size = sizeof addr;
    return ::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &size) == 0 ? AddressText(addr) : "";
}

// One request's view of the socket: reads are buffered and bounded by the wait and the
// request's deadline, writes by the wait.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, const ConnectionLimits& limits, const std::atomic<socket_t>& listening)
        : sock_(sock), limits_(limits), listening_(listening),
          requestDeadline_(Clock::now() + std::chrono::milliseconds(limits.requestMs)) {}

    bool is_readable() const override { return begin_ < end_ || WaitFor(sock_, POLLIN, ReadDeadline(), listening_); }
    bool is_writable() const override {
        return WaitFor(sock_, POLLOUT, Clock::now() + std::chrono::milliseconds(limits_.waitMs), listening_);
    }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            if (!WaitFor(sock_, POLLIN, ReadDeadline(), listening_)) return -1;
            const ssize_t n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
            if (n <= 0) return n;
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        const std::size_t count = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_.data() + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(::getsockname, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    Clock::time_point ReadDeadline() const {
        return std::min(requestDeadline_, Clock::now() + std::chrono::milliseconds(limits_.waitMs));
    }
    void Name(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t size = sizeof addr;
        if (get(sock_, reinterpret_cast<sockaddr*>(&addr), &size) != 0) return;
        ip = AddressText(addr);
        port = PortOf(addr);
    }

    socket_t sock_;
    const ConnectionLimits& limits_;
    const std::atomic<socket_t>& listening_;
    const Clock::time_point requestDeadline_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0, end_ = 0;
};

// The client may still be sending the body that was refused: read it away before closing, or the
// kernel answers the unread bytes with a reset that can destroy the answer on its way.
void DrainAndClose(socket_t sock, const std::atomic<socket_t>& listening) {
    ::shutdown(sock, SHUT_WR);
    const auto until = Clock::now() + std::chrono::seconds(1);
    char sink[4096];
    while (WaitFor(sock, POLLIN, until, listening) && ::recv(sock, sink, sizeof sink, 0) > 0) {
    }
}

constexpr char kBusy[] =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

}  // namespace

GuardedServer::GuardedServer(ConnectionLimits limits) : limits_(limits) {
    new_task_queue = [max = static_cast<std::size_t>(limits.maxWorkers)] { return new WorkerPool(max); };
}

void GuardedServer::CloseAfterAnswer() { closeAfterAnswer = true; }

void GuardedServer::WidenBacklog() {
    // Listening again on a listening socket only sets its queue.
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

bool GuardedServer::Admit(const std::string& address) {
    std::lock_guard lock(mutex_);
    int& held = held_[address];
    if (held >= limits_.maxPerAddress) return false;
    ++held;
    return true;
}

void GuardedServer::Leave(const std::string& address) {
    std::lock_guard lock(mutex_);
    if (--held_[address] <= 0) held_.erase(address);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    const std::string address = PeerAddress(sock);
    // An answer goes out in several writes (headers, then body): without this, each waits for
    // the client's delayed acknowledgement of the one before, some 40 ms.
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    bool served = false;
    if (Admit(address)) {
        for (int left = limits_.keepAliveRequests; left > 0; --left) {
            const auto idleUntil = Clock::now() + std::chrono::milliseconds(limits_.keepAliveMs);
            if (!WaitFor(sock, POLLIN, idleUntil, svr_sock_)) break;
            DeadlineStream stream(sock, limits_, svr_sock_);
            bool closed = false;
            closeAfterAnswer = false;
            served = process_request(stream, left == 1, closed, nullptr);
            if (closeAfterAnswer) {
                DrainAndClose(sock, svr_sock_);
                break;
            }
            if (!served || closed) break;
        }
        Leave(address);
    } else {
        (void)::send(sock, kBusy, sizeof kBusy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace devserver
