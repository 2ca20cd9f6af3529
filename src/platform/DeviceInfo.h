// What the game reads of the device: its identifiers, its country and whether it has any
// network at all (the device-level test, apart from the server verification of Reachability).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    /// The device's unique identifier: the same on every start.
    virtual std::string DeviceId() = 0;
    /// The advertising identifier: the same on every start.
    virtual std::string AdvertisingId() = 0;
    /// The country of the device's locale as two capital letters, or "none".
    virtual std::string CountryCode() = 0;
    /// False when the device has no network to reach the game's services through.
    virtual bool IsNetworkReachable() = 0;
};

/// Identifiers generated once and kept in files of the data folder; the country from the
/// locale's environment ("de_DE.UTF-8" gives "DE"); the network from the interfaces that are
/// up, where the loopback one counts when the game's servers are on this machine.
class DesktopDeviceInfo : public DeviceInfo {
public:
    DesktopDeviceInfo(std::filesystem::path dataDir, bool serversOnLoopback);

    std::string DeviceId() override;
    std::string AdvertisingId() override;
    std::string CountryCode() override;
    bool IsNetworkReachable() override;

private:
    std::string KeptId(const char* file, bool uuidForm, std::optional<std::string>& cache);

    std::filesystem::path dataDir_;
    bool serversOnLoopback_;
    std::optional<std::string> deviceId_;
    std::optional<std::string> advertisingId_;
};

/// The country part of a locale name, or "none": "pt_BR.UTF-8@x" gives "BR", "C" gives "none".
std::string CountryOfLocale(std::string_view locale);

}  // namespace platform
