// The 128-bit content hash of a bundle (MD5 of the bundle file), written as 32 hex digits in
// manifests and companion texts.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace platform {

struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    /// Exactly 32 hex digits, either case; nothing otherwise.
    static std::optional<Hash128> FromHex(std::string_view hex);
    static Hash128 Of(ByteView data);
    /// Nothing, with a logged error, when the file cannot be read.
    static std::optional<Hash128> OfFile(const std::filesystem::path& path);

    /// 32 lower-case hex digits.
    std::string ToHex() const;
    /// The empty hash, all bits zero, never equals the hash of a real bundle.
    bool IsZero() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace platform
