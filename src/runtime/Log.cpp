/*
 * Sends the three log calls through one replaceable sink, or to standard error with a level prefix
 * when none is set.
 */
#include "runtime/Log.h"

#include <cstdio>
#include <utility>

namespace rt {
namespace {

LogSink& Sink() {
    // Built on first use, so logging works even during static initialisation.
    static LogSink sink;
    return sink;
}

void Write(LogLevel level, std::string_view message) {
    if (const LogSink& sink = Sink()) {
        sink(level, message);
        return;
    }
    // Indexed by LogLevel, so both must keep the same order.
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }
void LogInfo(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }

}  // namespace rt
