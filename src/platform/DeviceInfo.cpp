/*
 * Answers what a desktop machine can tell about itself: two persistent identifiers, a country code
 * and whether a network is up. Each identifier goes through KeptId, which looks in memory, then in
 * its file, and only then generates and stores a new one. The country comes from the environment
 * and the network state from the system's interface list; both are read afresh on each call.
 */
#include "platform/DeviceInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/rand.h>

#include <cstdlib>

#include "platform/Bytes.h"
#include "platform/FileIo.h"
#include "runtime/Log.h"

namespace platform {
namespace {

bool IsHexId(const std::string& text, bool uuidForm) {
    // The length is exact, so a file with a trailing newline (33 bytes instead of 32) is not
    // accepted and its identifier is replaced. Upper-case digits are refused too.
    if (text.size() != (uuidForm ? 36u : 32u)) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = uuidForm && (i == 8 || i == 13 || i == 18 || i == 23);
        const char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewId(bool uuidForm) {
    std::uint8_t bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) rt::LogError("No random source for a device identifier");
    if (uuidForm) {
        bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
        bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        // Two digits per byte put these dashes at text positions 8, 13, 18 and 23, the ones
        // IsHexId expects.
        if (uuidForm && (i == 4 || i == 6 || i == 8 || i == 10)) id += '-';
        id += kDigits[bytes[i] >> 4];
        id += kDigits[bytes[i] & 0xF];
    }
    return id;
}

}  // namespace

std::string CountryOfLocale(std::string_view locale) {
    const std::size_t underscore = locale.find('_');
    // At least two characters must follow the underscore.
    if (underscore == std::string_view::npos || underscore + 3 > locale.size()) return "none";
    const std::string_view rest = locale.substr(underscore + 1);
    const std::size_t end = rest.find_first_of(".@");
    const std::string_view region = rest.substr(0, end);
    // Only two-letter regions count: "es_419" and "zh_Hant_TW" both give "none".
    if (region.size() != 2) return "none";
    std::string code;
    for (char c : region) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return "none";
        code += c;
    }
    return code;
}

DesktopDeviceInfo::DesktopDeviceInfo(std::filesystem::path dataDir, bool serversOnLoopback)
    : dataDir_(std::move(dataDir)), serversOnLoopback_(serversOnLoopback) {}

std::string DesktopDeviceInfo::KeptId(const char* file, bool uuidForm, std::optional<std::string>& cache) {
    if (cache) return *cache;
    const auto path = dataDir_ / file;
    std::error_code ec;
    // Tested first so that an ordinary first start, with no file yet, logs no error.
    if (std::filesystem::exists(path, ec)) {
        if (auto bytes = ReadFileBytes(path)) {
            std::string kept = ToString(*bytes);
            if (IsHexId(kept, uuidForm)) return *(cache = kept);
        }
        rt::LogError(path.string() + " does not hold an identifier; making a new one");
    }
    cache = NewId(uuidForm);
    // When it cannot be kept, this run still uses one identifier throughout.
    WriteFileAtomic(path, AsBytes(*cache));
    return *cache;
}

std::string DesktopDeviceInfo::DeviceId() { return KeptId("device_id", false, deviceId_); }

std::string DesktopDeviceInfo::AdvertisingId() { return KeptId("advertising_id", true, advertisingId_); }

std::string DesktopDeviceInfo::CountryCode() {
    // The first variable that is set and not empty decides, even if it names no country: LC_ALL=C
    // gives "none" although LANG may be de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return CountryOfLocale(value);
    }
    return "none";
}

bool DesktopDeviceInfo::IsNetworkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    // The list holds an entry per interface address, and some have no address at all. The loop
    // ends by its condition rather than a return, so the list is freed below.
    for (ifaddrs* it = list; it && !reachable; it = it->ifa_next) {
        if (!it->ifa_addr || (it->ifa_addr->sa_family != AF_INET && it->ifa_addr->sa_family != AF_INET6)) continue;
        if ((it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_RUNNING) == 0) continue;
        reachable = (it->ifa_flags & IFF_LOOPBACK) == 0 || serversOnLoopback_;
    }
    freeifaddrs(list);
    return reachable;
}

}  // namespace platform
