/*
 * Runs many HTTP transfers at once on one thread through curl's multi interface. Send sets up a
 * Transfer and hands its easy handle to curl; Poll then moves the data, reports progress, closes
 * finished transfers and calls the completions queued in ready_. Cancel and refused requests use
 * the same queue, so completions run from Poll and not from inside the call that caused them.
 * Downloads collect in a ".part" file that takes its final name only on success. Nothing advances
 * unless Poll is called, by hand or through PollEachFrame.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/FileIo.h"
#include "platform/FrameTicker.h"
#include "runtime/Log.h"

namespace platform {
namespace {

// Idle easy handles kept for reuse; any beyond this number are freed.
constexpr std::size_t kKeptHandles = 8;

// "http://" or "https://" and a host: only such an address reaches the network.
bool IsHttpAddress(std::string_view url) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (url.substr(0, scheme.size()) == scheme) {
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

void GlobalInit() {
    // curl's global set-up is meant to run once per process, however many clients are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// One request in flight. curl keeps raw pointers to this object, its error buffer and its request
// body, so it must stay at one address until its handle has left the multi handle; the map
// therefore holds it by unique_ptr.
struct HttpClient::Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpCompletion done;
    std::string body;
    // Null when the response is collected in body instead.
    std::FILE* file = nullptr;
    std::filesystem::path partPath;
    // Tells a failed file write apart from other reasons for curl's write error.
    int fileErrno = 0;
    std::int64_t received = 0;
    // -1 while the size is unknown.
    std::int64_t total = -1;
    bool progressDirty = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (!t->file) {
            t->body.append(data, bytes);
            return bytes;
        }
        if (std::fwrite(data, 1, bytes, t->file) != bytes) {
            // errno may be unset after a short write, but zero would read as no file error in
            // Finish.
            t->fileErrno = errno ? errno : EIO;
            return 0;  // makes curl stop with a write error
        }
        return bytes;
    }

    // Runs inside curl_multi_perform, where the transfer must not be removed. It only notes the
    // numbers, and Poll calls the user's callback later.
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(self);
        // curl reports an unknown size as 0.
        const std::int64_t total = dlTotal > 0 ? dlTotal : -1;
        if (dlNow != t->received || total != t->total) {
            t->received = dlNow;
            t->total = total;
            t->progressDirty = true;
        }
        return 0;
    }

    // Closes and removes or promotes the download file; returns the failure, if any.
    HttpError CloseFile(bool keep, std::string& message) {
        if (!file) return HttpError::None;
        // stdio buffers its output, so a full disk may show only when the last bytes are flushed
        // here.
        const bool closed = std::fclose(file) == 0;
        const int closeErrno = errno;
        file = nullptr;
        std::error_code ec;
        if (keep && closed) {
            // Until this rename an earlier file at the download path stays as it was.
            std::filesystem::rename(partPath, request.downloadPath, ec);
            if (!ec) return HttpError::None;
            message = "cannot finish download " + request.downloadPath.string() + ": " + ec.message();
        } else if (keep) {
            message = "cannot write " + partPath.string() + ": " + std::strerror(closeErrno);
        }
        std::filesystem::remove(partPath, ec);
        if (!keep) return HttpError::None;
        return IsDiskFullError(ec ? ec.value() : closeErrno) ? HttpError::DiskFull : HttpError::File;
    }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : options_(options) {
    GlobalInit();
    // If this fails the client still exists, but Send refuses each request.
    multi_ = curl_multi_init();
    if (!multi_) rt::LogError("Cannot start the HTTP client");
}

HttpClient::~HttpClient() {
    // Goes first so that no further frame can call Poll on a client being torn down. Requests
    // still in flight are then dropped without their completions being called.
    ticker_.reset();
    for (auto& [id, t] : transfers_) {
        curl_multi_remove_handle(Multi(multi_), t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        std::string ignored;
        t->CloseFile(false, ignored);
    }
    for (void* easy : freeHandles_) curl_easy_cleanup(static_cast<CURL*>(easy));
    // Comes last, since curl wants the easy handles removed before their multi handle is freed.
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

void* HttpClient::TakeHandle() {
    if (freeHandles_.empty()) return curl_easy_init();
    CURL* easy = static_cast<CURL*>(freeHandles_.back());
    freeHandles_.pop_back();
    // Clears the options of the previous request, such as its POST body or timeout, while curl
    // keeps what can be reused.
    curl_easy_reset(easy);
    return easy;
}

// The handle must already be out of the multi handle, as it may be given to another request at
// once.
void HttpClient::ReleaseHandle(void* easy) {
    if (freeHandles_.size() < kKeptHandles) {
        freeHandles_.push_back(easy);
    } else {
        curl_easy_cleanup(static_cast<CURL*>(easy));
    }
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCompletion done) {
    auto refuse = [&](HttpError error, std::string message) -> HttpRequestId {
        HttpResponse response;
        response.error = error;
        response.message = std::move(message);
        ready_.emplace_back(std::move(done), std::move(response));
        return 0;
    };
    // These checks stand before done is moved into the transfer, so the refusal still carries the
    // caller's callback. The id 0 tells the caller that nothing was started.
    if (!multi_) return refuse(HttpError::Network, "HTTP client not started");
    if (request.url.empty()) return refuse(HttpError::Network, "no address");
    // A relative address (a base that was cleared, as offline) would be resolved as a host name.
    if (!IsHttpAddress(request.url)) return refuse(HttpError::Network, "not an http or https address");

    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->request = std::move(request);
    t->done = std::move(done);
    // From here on the request lives in the transfer; the parameter has been moved from.
    HttpRequest& r = t->request;
    if (!r.downloadPath.empty()) {
        t->partPath = r.downloadPath;
        t->partPath += ".part";
        std::error_code ec;
        // An error here needs no check of its own, because opening the file then fails and reports
        // it.
        if (r.downloadPath.has_parent_path()) std::filesystem::create_directories(r.downloadPath.parent_path(), ec);
        t->file = std::fopen(t->partPath.c_str(), "wb");  // truncates what an interrupted run left
        if (!t->file) {
            const int error = errno;
            return refuse(IsDiskFullError(error) ? HttpError::DiskFull : HttpError::File,
                          "cannot create " + t->partPath.string() + ": " + std::strerror(error));
        }
    }
    t->easy = static_cast<CURL*>(TakeHandle());
    if (!t->easy) {
        std::string ignored;
        t->CloseFile(false, ignored);
        return refuse(HttpError::Network, "cannot create a request");
    }
    CURL* easy = t->easy;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");  // an outside address cannot reach files
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    // Less than 1 byte per second for the stall limit ends the request as timed out. A slow but
    // moving download may thus take as long as it needs, unless the request sets its own total
    // timeout.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.stallLimit.count()));
    if (r.timeout.count() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
    switch (r.method) {
        case HttpMethod::Get:
            break;
        case HttpMethod::Head:
            // Tells curl not to wait for a body, which a HEAD response does not have.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // curl stores only the pointer, so the body must stay in the transfer. The explicit
            // size lets it contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            // No expect-100-continue round trip before the body.
            t->headers = curl_slist_append(t->headers, "Expect:");
            break;
    }
    for (const auto& [name, value] : r.headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    if (t->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        curl_slist_free_all(t->headers);
        ReleaseHandle(easy);
        std::string ignored;
        t->CloseFile(false, ignored);
        return refuse(HttpError::Network, "cannot start the request");
    }
    // Read before the transfer is moved into the map. The move hands over only the pointer, so the
    // addresses given to curl stay valid.
    const HttpRequestId id = t->id;
    transfers_.emplace(id, std::move(t));
    return id;
}

HttpRequestId HttpClient::Get(std::string url, HttpCompletion done, std::chrono::milliseconds timeout) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeout = timeout;
    return Send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::PostJson(std::string url, std::string json, HttpHeaders headers, HttpCompletion done) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(json);
    request.headers.emplace_back("Content-Type", "application/json");
    for (auto& header : headers) request.headers.push_back(std::move(header));
    return Send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::PostForm(std::string url, const HttpHeaders& fields, HttpCompletion done) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    for (const auto& [name, value] : fields) {
        char* escapedName = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* escapedValue = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        // An empty body marks the first field; every field adds at least "=", so this holds even
        // for an empty name. The field "a b" with value "1&2" is sent as a%20b=1%262.
        if (!request.body.empty()) request.body += '&';
        request.body += std::string(escapedName ? escapedName : "") + "=" + (escapedValue ? escapedValue : "");
        curl_free(escapedName);
        curl_free(escapedValue);
    }
    return Send(std::move(request), std::move(done));
}

HttpRequestId HttpClient::Download(std::string url, std::filesystem::path path,
                                   std::function<void(std::int64_t, std::int64_t)> progress, HttpCompletion done) {
    HttpRequest request;
    request.url = std::move(url);
    request.downloadPath = std::move(path);
    request.progress = std::move(progress);
    return Send(std::move(request), std::move(done));
}

bool HttpClient::Cancel(HttpRequestId id) {
    auto it = transfers_.find(id);
    // Also the case for a request that has finished and whose response is already queued: that
    // completion still runs with its real result.
    if (it == transfers_.end()) return false;
    Transfer& t = *it->second;
    // Detached first, so that curl cannot write to the file or the transfer while they are taken
    // apart.
    curl_multi_remove_handle(Multi(multi_), t.easy);
    HttpResponse response;
    response.error = HttpError::Cancelled;
    response.message = "cancelled";
    std::string ignored;
    t.CloseFile(false, ignored);
    curl_slist_free_all(t.headers);
    ReleaseHandle(t.easy);
    ready_.emplace_back(std::move(t.done), std::move(response));
    transfers_.erase(it);
    return true;
}

void HttpClient::Finish(Transfer& t, int curlCode) {
    HttpResponse response;
    const auto code = static_cast<CURLcode>(curlCode);
    // Both queries must come before ReleaseHandle, after which the handle may be reset for another
    // request.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
    curl_off_t length = -1;
    if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) response.contentLength = length;
    const std::string curlMessage = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    if (code == CURLE_OK) {
        // curl counts an error status as a successful transfer, so it is turned into an error
        // here. A 404 kept in memory still delivers its body below.
        if (response.status >= 400) {
            response.error = HttpError::Http;
            response.message = "HTTP " + std::to_string(response.status);
        }
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = HttpError::Timeout;
        response.message = curlMessage;
    } else if (code == CURLE_WRITE_ERROR && t.fileErrno != 0) {
        response.error = IsDiskFullError(t.fileErrno) ? HttpError::DiskFull : HttpError::File;
        response.message = "cannot write " + t.partPath.string() + ": " + std::strerror(t.fileErrno);
    } else {
        response.error = HttpError::Network;
        response.message = curlMessage;
    }
    // A failed transfer loses its part file and keeps its own error. A successful one can still
    // fail here, when the file cannot be closed or renamed, and that error then replaces the
    // success.
    const HttpError fileError = t.CloseFile(response.ok(), response.message);
    if (fileError != HttpError::None) response.error = fileError;
    response.body = std::move(t.body);

    curl_multi_remove_handle(Multi(multi_), t.easy);
    curl_slist_free_all(t.headers);
    ReleaseHandle(t.easy);
    ready_.emplace_back(std::move(t.done), std::move(response));
    // Destroys t, so it must stay the last step.
    transfers_.erase(t.id);
}

void HttpClient::Poll() {
    if (multi_ && !transfers_.empty()) {
        int runningHandles = 0;
        // Does what is possible without waiting and returns.
        curl_multi_perform(Multi(multi_), &runningHandles);

        // Progress first, through ids: a progress callback may cancel any request.
        std::vector<HttpRequestId> moved;
        for (auto& [id, t] : transfers_) {
            if (t->progressDirty && t->request.progress) moved.push_back(id);
        }
        for (HttpRequestId id : moved) {
            auto it = transfers_.find(id);
            // An earlier callback in this loop may have cancelled this one.
            if (it == transfers_.end()) continue;
            Transfer& t = *it->second;
            t.progressDirty = false;
            // A copy, because a callback that cancels its own request destroys the transfer
            // holding the original.
            auto progress = t.request.progress;
            progress(t.received, t.total);
        }

        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is passed by value, since the message is no longer valid once Finish
            // removes the handle.
            if (t) Finish(*t, message->data.result);
        }
    }
    // Completions may send or cancel requests; those land in the next Poll.
    auto ready = std::move(ready_);
    // A moved-from vector has no promised contents. Working on the local list also lets
    // completions add to ready_ without disturbing the loop.
    ready_.clear();
    for (auto& [done, response] : ready) {
        if (done) done(response);
    }
}

void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
    // Returns at once when a completion is waiting for Poll or when there is nothing to wait for.
    if (!multi_ || !ready_.empty() || transfers_.empty()) return;
    // Only waits for socket activity, up to the limit; Poll must follow to move the data.
    curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void HttpClient::PollEachFrame(rt::MainThreadQueue& queue) {
    // Calling this again replaces the ticker, and the old one posts no further ticks.
    ticker_ = std::make_unique<FrameTicker>(queue, [this] { Poll(); });
}

}  // namespace platform
