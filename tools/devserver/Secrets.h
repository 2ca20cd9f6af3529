// What the server keeps secret: a device id is a player's only credential (the guest login), so
// the store holds a keyed hash of it, and a token only as its hash. The key is a setting: a file
// made at the first start, readable by its owner only, and never logged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

/// The form of the game's device id: 32 lowercase hexadecimal digits.
bool IsDeviceId(std::string_view id);

/// `bytes` random bytes from the system's secure source, as lowercase hex; empty when it fails.
std::string RandomHex(std::size_t bytes);

/// SHA-256 of the text, as lowercase hex.
std::string Sha256Hex(std::string_view text);

class DeviceKey {
public:
    /// The key in `path`, made there (mode 0600) when the file does not exist; nothing, with a
    /// message on standard error, when it cannot be read or made.
    static std::optional<DeviceKey> LoadOrCreate(const std::filesystem::path& path);
    /// A key for this run only (a store in memory).
    static std::optional<DeviceKey> Random();

    /// HMAC-SHA256 of the device id under the key, as lowercase hex.
    std::string Hash(std::string_view deviceId) const;

private:
    explicit DeviceKey(std::string key) : key_(std::move(key)) {}
    std::string key_;
};

}  // namespace devserver
