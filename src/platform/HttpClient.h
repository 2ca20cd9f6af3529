// HTTP on libcurl's multi interface, driven from the main loop: Poll() moves every transfer on
// without blocking and runs the completions, so every completion and progress report arrives on
// the main thread and no thread of ours is started. PollEachFrame() has the engine call Poll()
// once per frame. Nothing here logs a URL's query, a header or a body: they may carry secrets.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/MainThreadQueue.h"

namespace platform {

class FrameTicker;

enum class HttpMethod { Get, Post, Head };

enum class HttpError {
    None,       ///< an answer with a status below 400
    Http,       ///< an answer with a status of 400 or more; its body is kept
    Network,    ///< no connection, refused, reset, bad address
    Timeout,    ///< the time-out, the connect time-out or the stall limit ran out
    Cancelled,  ///< Cancel() was called
    File,       ///< a download could not be written
    DiskFull,   ///< a download could not be written: no space left
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    HttpError error = HttpError::None;
    long status = 0;           ///< 0 when no answer came
    std::string body;          ///< empty for downloads to a file
    std::string message;       ///< what went wrong, for logs; empty on success
    std::int64_t contentLength = -1;  ///< the announced length, -1 when not given

    bool ok() const { return error == HttpError::None; }
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// Whole-request limit; zero leaves only the client's connect and stall limits.
    std::chrono::milliseconds timeout{0};
    /// When set, the body goes to this file through "<path>.part", renamed on success and
    /// removed on failure, so an interrupted download never looks like a finished one.
    std::filesystem::path downloadPath;
    /// Bytes received so far and the announced total (-1 when unknown), at most once per Poll.
    std::function<void(std::int64_t received, std::int64_t total)> progress;
};

using HttpRequestId = std::uint64_t;
using HttpCompletion = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{10'000};
        /// A transfer slower than one byte a second for this long counts as timed out, so a
        /// stalled server cannot hang a caller that set no time-out.
        std::chrono::seconds stallLimit{30};
    };

    HttpClient();
    explicit HttpClient(Options options);
    /// Abandons what is still running without calling the completions, and removes the
    /// temporary files of unfinished downloads.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request; `done` runs exactly once, from a later Poll(). Returns 0 (and reports
    /// the failure the same way) when the request cannot even be set up.
    HttpRequestId Send(HttpRequest request, HttpCompletion done);

    HttpRequestId Get(std::string url, HttpCompletion done, std::chrono::milliseconds timeout = {});
    /// POST of a JSON text with "Content-Type: application/json" and the given extra headers.
    HttpRequestId PostJson(std::string url, std::string json, HttpHeaders headers, HttpCompletion done);
    /// POST of form fields, escaped and sent in the order given.
    HttpRequestId PostForm(std::string url, const HttpHeaders& fields, HttpCompletion done);
    HttpRequestId Download(std::string url, std::filesystem::path path,
                           std::function<void(std::int64_t, std::int64_t)> progress, HttpCompletion done);

    /// Stops a running request; its completion runs from the next Poll() with Cancelled. False
    /// when the id names no running request.
    bool Cancel(HttpRequestId id);

    /// Moves transfers on, reports progress, then runs the completions of finished requests.
    void Poll();
    /// Blocks until a transfer has something to do or `limit` passes. For tests and tools only:
    /// the game never blocks its main loop.
    void WaitForActivity(std::chrono::milliseconds limit);
    std::size_t running() const { return transfers_.size(); }

    /// Has the engine poll this client once per frame until the client goes.
    void PollEachFrame(rt::MainThreadQueue& queue);

private:
    struct Transfer;

    void Finish(Transfer& transfer, int curlCode);
    void ReleaseHandle(void* easy);
    void* TakeHandle();

    Options options_;
    void* multi_ = nullptr;
    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
    std::vector<void*> freeHandles_;  // reused request objects
    std::vector<std::pair<HttpCompletion, HttpResponse>> ready_;
    std::unique_ptr<FrameTicker> ticker_;
};

}  // namespace platform
