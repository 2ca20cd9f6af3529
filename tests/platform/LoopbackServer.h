// A small HTTP server on an ephemeral loopback port, run on a thread of the test, for the
// client's tests: echo, status codes, a slow answer, a large body.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace brimtest {

// Serves fixed routes to the client and reachability tests from a thread it owns. The constructor
// registers the routes, binds a free port, starts the listening thread and waits for it, so url()
// can be used as soon as the object exists. The destructor ends a slow answer early, stops the
// server and joins the thread.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string text = "method=POST\n";
            for (const char* name : {"Content-Type", "Authorization", "Expect"}) {
                // Only headers that were sent are listed, so a missing line means a missing
                // header.
                if (req.has_header(name)) text += std::string(name) + "=" + req.get_header_value(name) + "\n";
            }
            text += "body=" + req.body;
            res.set_content(text, "text/plain");
        });
        server_.Get("/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server_.Get("/portal", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>sign in</html>", "text/html");
        });
        server_.Get("/status/404", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // Takes up to 300 sleeps of 10 ms, about three seconds.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Bounded, and cut short when the test ends.
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            std::string body(kLargeSize, '\0');
            for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
            res.set_content(body, "application/octet-stream");
        });
        // Binding before the thread starts means port_ is written before anything else can read
        // it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~LoopbackServer() {
        // Set before stopping, so a /slow handler leaves at its next 10 ms check and does not hold
        // up the join.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    static constexpr std::size_t kLargeSize = 3u << 20;
    // The path follows the port directly, so it must begin with a slash.
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    // Atomic because the test's thread writes it while a server thread reads it.
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

}  // namespace brimtest
