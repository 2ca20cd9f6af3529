// Clients that connect and then trickle or stall: each holds a worker of its own for a bounded
// time, one address holds a bounded number of connections, and the others are still answered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "ServerFixture.h"

namespace {

using namespace std::chrono_literals;

// A raw connection from a loopback address of the test's choice.
class RawConnection {
public:
    RawConnection(const std::string& from, int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        timeval wait{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        connected_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0;
    }
    ~RawConnection() { ::close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    bool Send(const std::string& text) { return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size()); }
    /// What arrives until the server closes the connection (or five seconds pass).
    std::string ReadToClose() {
        std::string all;
        char buffer[512];
        ssize_t n;
        while ((n = ::recv(fd_, buffer, sizeof buffer, 0)) > 0) all.append(buffer, static_cast<std::size_t>(n));
        closed_ = n == 0;
        return all;
    }
    bool closedByServer() const { return closed_; }
    /// Reads until `text` has arrived; false when the connection ends first.
    bool ReadUntil(const std::string& text) {
        std::string all;
        char buffer[512];
        ssize_t n;
        while (all.find(text) == std::string::npos && (n = ::recv(fd_, buffer, sizeof buffer, 0)) > 0) {
            all.append(buffer, static_cast<std::size_t>(n));
        }
        return all.find(text) != std::string::npos;
    }

private:
    int fd_;
    bool connected_ = false;
    bool closed_ = false;
};

constexpr const char* kHeadersBegun = "POST /save HTTP/1.1\r\nHost: 127.0.0.1\r\n";

class SlowClientTest : public brimtest::ServerFixture {
protected:
    /// `count` connections from `from` that began a request and stall; with `served`, each
    /// is first answered one request, so the server holds it before the next one connects.
    void Stall(const std::string& from, int count, bool served = false) {
        for (int i = 0; i < count; ++i) {
            auto& c = *stalled.emplace_back(std::make_unique<RawConnection>(from, server->port()));
            ASSERT_TRUE(c.connected());
            if (served) {
                ASSERT_TRUE(c.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
                ASSERT_TRUE(c.ReadUntil("\r\n\r\nok"));
            }
            ASSERT_TRUE(c.Send(kHeadersBegun));
        }
    }
    std::vector<std::unique_ptr<RawConnection>> stalled;
};

TEST_F(SlowClientTest, ManyStalledConnectionsLeaveHealthAnswering) {
    StartServer();
    for (int machine = 2; machine < 12; ++machine) Stall("127.0.0." + std::to_string(machine), 4);
    EXPECT_TRUE(Healthy());
    EXPECT_EQ(Login(brimtest::DeviceId(1)).value("authToken", "").size(), 32u);
}

TEST_F(SlowClientTest, OneAddressHoldsABoundedNumberOfConnections) {
    config.connections.maxPerAddress = 4;
    StartServer();
    Stall("127.0.0.2", 4, true);
    RawConnection extra("127.0.0.2", server->port());
    ASSERT_TRUE(extra.connected());
    EXPECT_EQ(extra.ReadToClose().rfind("HTTP/1.1 503", 0), 0u);
    EXPECT_TRUE(Healthy("127.0.0.3"));

    // Once its connections end, the address is served again.
    stalled.clear();
    bool served = false;
    for (int i = 0; i < 100 && !served; ++i) {
        served = Healthy("127.0.0.2");
        if (!served) std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(served);
}

TEST_F(SlowClientTest, ARequestTricklingPastItsDeadlineIsCut) {
    config.connections.requestMs = 300;
    StartServer();
    RawConnection trickle("127.0.0.2", server->port());
    ASSERT_TRUE(trickle.connected());
    ASSERT_TRUE(trickle.Send(kHeadersBegun));
    // A header byte every 50 ms never lets a wait time out; the request's deadline still holds.
    bool cut = false;
    for (int i = 0; i < 100 && !cut; ++i) {
        std::this_thread::sleep_for(50ms);
        cut = !trickle.Send("X");
    }
    if (!cut) trickle.ReadToClose();
    EXPECT_TRUE(cut || trickle.closedByServer());
}

}  // namespace
