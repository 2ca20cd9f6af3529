/*
 * Loads the service settings from JSON and lays one set over another. Both jobs walk the same
 * field list, which ties each file name to its member and fixes the order Merge() relies on.
 */
#include "platform/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include "platform/FileIo.h"
#include "platform/Json.h"

namespace platform {
namespace {

// Every field with its name in the file, so reading and merging cannot drift apart.
template <class Visit>
void ForEachField(PlatformSettings& s, Visit visit) {
    // A new setting needs a line here, or it is neither loaded nor merged.
    visit("gameServerUrl", s.gameServerUrl);
    visit("contentServerUrl", s.contentServerUrl);
    visit("levelDataUrl", s.levelDataUrl);
    visit("eventServiceUrl", s.eventServiceUrl);
    visit("eventServiceToken", s.eventServiceToken);
    visit("geoLookupUrl", s.geoLookupUrl);
    visit("geoLookupKey", s.geoLookupKey);
    visit("crossPromotionUrl", s.crossPromotionUrl);
    visit("adSdkKey", s.adSdkKey);
    visit("rewardedAdUnit", s.rewardedAdUnit);
    visit("interstitialAdUnit", s.interstitialAdUnit);
    visit("cachePassPhrase", s.cachePassPhrase);
    visit("supportAddress", s.supportAddress);
}

}  // namespace

PlatformSettings LoadPlatformSettings(const std::filesystem::path& file) {
    PlatformSettings settings;
    auto bytes = ReadFileBytes(file);
    Json root;
    if (!bytes || !ParseJson(ToString(*bytes), root, file.string())) return settings;
    ForEachField(settings, [&](const char* name, std::string& field) { field = JsonString(root, name); });
    return settings;
}

PlatformSettings Merge(PlatformSettings base, const PlatformSettings& overrides) {
    // ForEachField() takes a mutable reference, so the const overrides are copied first.
    PlatformSettings over = overrides;
    std::vector<std::string*> targets;
    ForEachField(base, [&](const char*, std::string& field) { targets.push_back(&field); });
    std::size_t i = 0;
    ForEachField(over, [&](const char*, std::string& field) {
        // Both walks visit fields in the same order, so position i means the same field in each:
        // levelDataUrl is 2 in both. The index moves on for empty fields too, which keeps the
        // pairing. An empty override therefore cannot clear a value in the base.
        if (!field.empty()) *targets[i] = field;
        ++i;
    });
    return base;
}

}  // namespace platform
