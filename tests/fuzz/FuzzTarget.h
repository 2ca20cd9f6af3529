// What every fuzz target shares: the libFuzzer entry point it defines, and helpers to see the
// input as text and to keep the logs quiet (a target hears thousands of refusals a second).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/Bytes.h"
#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/backend/headless/HeadlessBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline platform::ByteView Bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }

/// Drops every log line; called once by each target before its first input.
inline void QuietLogs() {
    rt::SetLogSink([](rt::LogLevel, std::string_view) {});
}

/// A headless engine for targets whose code logs through it or reads its clock; made once and
/// never destroyed, since the runtime's own statics may already be gone when the process exits.
inline void HeadlessEngine() {
    static const rt::Engine* const engine = [] {
        rt::EngineConfig config;
        config.dataDir = std::filesystem::temp_directory_path() / "brimlet-fuzz";
        config.contentDir = config.dataDir / "content";
        return new rt::Engine(config, std::make_unique<rt::HeadlessBackend>());
    }();
    (void)engine;
}

}  // namespace fuzz
