/*
 * Keeps the list of bundles with their hashes and dependencies, and converts it from and to JSON.
 * Parse and other callers put entries in through Add, which lowers and checks names and refuses
 * repeats, so Find can compare lowered names exactly. A bad record costs only itself, while text
 * without a bundle list yields no manifest.
 */
#include "platform/BundleManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Bundle.h"
#include "platform/Json.h"
#include "runtime/Log.h"

namespace platform {

// Changes only ASCII letters and ignores the locale: "Level_A" becomes "level_a", and bytes beyond
// ASCII stay as they are.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::string_view what) {
    Json root;
    if (!ParseJson(json, root, what)) return std::nullopt;
    if (!root.is_object() || !root.contains("bundles") || !root["bundles"].is_array()) {
        rt::LogError("Cannot read " + std::string(what) + ": no bundle list");
        return std::nullopt;
    }
    BundleManifest manifest;
    for (const Json& record : root["bundles"]) {
        BundleInfo info;
        info.name = ToLower(JsonString(record, "name"));
        const auto hash = Hash128::FromHex(JsonString(record, "hash"));
        if (!hash) {
            rt::LogError(std::string(what) + ": bundle \"" + info.name + "\" has no 32-digit hash, left out");
            continue;
        }
        info.hash = *hash;
        // Dependencies are optional; elements that are not text are passed over without a log
        // entry.
        if (record.is_object() && record.contains("dependencies") && record["dependencies"].is_array()) {
            for (const Json& dependency : record["dependencies"]) {
                if (dependency.is_string()) info.dependencies.push_back(ToLower(dependency.get<std::string>()));
            }
        }
        // The result can be ignored, because Add logs what it refuses and the loop goes on.
        manifest.Add(std::move(info));
    }
    return manifest;
}

std::string BundleManifest::ToJson() const {
    Json list = Json::array();
    for (const BundleInfo& info : bundles_) {
        Json record;
        record["name"] = info.name;
        record["hash"] = info.hash.ToHex();
        record["dependencies"] = info.dependencies;
        list.push_back(std::move(record));
    }
    Json root;
    root["bundles"] = std::move(list);
    return DumpJson(root);
}

// One unsafe dependency name refuses the whole bundle. Dependencies are not lowered here, nor
// checked for being in the list themselves.
bool BundleManifest::Add(BundleInfo info) {
    info.name = ToLower(info.name);
    const bool badDependency = std::any_of(info.dependencies.begin(), info.dependencies.end(),
                                           [](const std::string& d) { return !IsSafeEntryName(d); });
    if (!IsSafeEntryName(info.name) || badDependency) {
        rt::LogError("Bundle manifest: unsafe bundle or dependency name \"" + info.name + "\", left out");
        return false;
    }
    // Names are compared lowered, so "UI" after "ui" is a repeat and the earlier entry stays.
    if (Find(info.name)) {
        rt::LogError("Bundle manifest: bundle \"" + info.name + "\" listed twice, later one left out");
        return false;
    }
    bundles_.push_back(std::move(info));
    return true;
}

// Searches from the front and returns a pointer into bundles_ rather than a copy, or null when the
// name is not listed.
const BundleInfo* BundleManifest::Find(std::string_view name) const {
    const std::string lower = ToLower(name);
    auto it = std::find_if(bundles_.begin(), bundles_.end(), [&](const BundleInfo& b) { return b.name == lower; });
    return it == bundles_.end() ? nullptr : &*it;
}

}  // namespace platform
