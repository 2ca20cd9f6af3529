/*
 * Appends events as JSON lines to a local file. Initialize queues the folder check on the main
 * thread, and LogEvent drops events until that task has set ready_.
 */
#include "platform/Analytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "runtime/Log.h"

namespace platform {

DesktopAnalytics::DesktopAnalytics(std::filesystem::path logFile, rt::MainThreadQueue& mainThread)
    : logFile_(std::move(logFile)), mainThread_(mainThread) {}

void DesktopAnalytics::Initialize(std::function<void(bool available)> onComplete) {
    // The task captures `this`, so the object has to outlive it. A folder that already exists is
    // no error, and a path without a folder part needs no check.
    mainThread_.Post([this, onComplete = std::move(onComplete)] {
        std::error_code ec;
        if (logFile_.has_parent_path()) std::filesystem::create_directories(logFile_.parent_path(), ec);
        ready_ = !ec;
        if (ec) rt::LogError("Analytics log folder cannot be made: " + ec.message());
        if (onComplete) onComplete(ready_);
    });
}

void DesktopAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    if (!ready_) return;
    Json line;
    line["time"] = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    line["user"] = userId_;
    line["event"] = name;
    Json fields = Json::object();
    // A key given twice keeps its last value.
    for (const auto& [key, value] : params) fields[key] = value;
    line["params"] = std::move(fields);
    // The file is opened anew for each event; a failed open leaves the stream in a failed state,
    // which is logged below.
    std::ofstream out(logFile_, std::ios::app);
    out << DumpJson(line) << '\n';
    if (!out) rt::LogError("Cannot write the analytics log " + logFile_.string());
}

}  // namespace platform
