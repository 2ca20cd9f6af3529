// The engine layer's own log: messages of the runtime and the platform go through one sink,
// which the game replaces with its logger at start-up.
#pragma once

#include <functional>
#include <string_view>

namespace rt {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink; an empty sink restores the default (standard error).
void SetLogSink(LogSink sink);

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace rt
