// The settings of the platform services: service addresses, keys and the cache pass phrase.
// They come from a JSON file (settings.json beside this file holds the shipped values), never
// from code, and none of them is ever logged.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct PlatformSettings {
    std::string gameServerUrl;      ///< base address of the game server, ending in "/"
    std::string contentServerUrl;   ///< base address of the content server, ending in "/"
    std::string levelDataUrl;       ///< the level-data service's address
    std::string eventServiceUrl;    ///< the event service's address
    std::string eventServiceToken;  ///< 32 hex digits
    std::string geoLookupUrl;       ///< base address of the country lookup
    std::string geoLookupKey;
    std::string crossPromotionUrl;
    std::string adSdkKey;
    std::string rewardedAdUnit;
    std::string interstitialAdUnit;
    std::string cachePassPhrase;    ///< 8 characters; the stored caches need the one they were written with
    std::string supportAddress;     ///< the support mailbox
};

/// Reads the settings file; an absent field stays empty. An unreadable file gives empty
/// settings and a logged error (naming the file only).
PlatformSettings LoadPlatformSettings(const std::filesystem::path& file);

/// Fields of `overrides` that are not empty replace those of `base` (a developer's local file
/// over the shipped one, or the devserver's address given on the command line).
PlatformSettings Merge(PlatformSettings base, const PlatformSettings& overrides);

}  // namespace platform
