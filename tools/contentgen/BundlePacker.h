// Packs a bundle family the way the bundle loaders read it: one archive per bundle (our bundle
// format, src/platform/Bundle.h), a companion "<bundle>.manifest" text beside each with its hash
// line and asset list, and the platform manifest bundle "Android" whose one entry
// "assetbundlemanifest" lists every bundle with its 128-bit hash and dependencies.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Hash128.h"

namespace contentgen {

constexpr std::string_view kContentVersion = "10";
constexpr std::string_view kPlatform = "Android";

struct BundleAsset {
    std::string fileName;  ///< the entry name in the bundle; the asset is named by it without extension
    platform::Bytes data;
};

struct BundleSource {
    std::string name;  ///< lower case
    std::string where;  ///< what to name in errors (a folder or a recipe)
    std::vector<BundleAsset> assets;
    std::vector<std::string> dependencies;
};

/// The companion text: "    Hash: " with the hash, then "Assets:" and "Dependencies:" lists
/// of "- " items. `assetRoot` is the authoring folder the asset paths start with.
std::string CompanionText(const platform::Hash128& hash, std::string_view assetRoot, const BundleSource& bundle);

/// Writes the family into `folder` (created, and emptied first). Throws RecipeError for a bundle
/// name that is not lower case, an asset path with a blank or an unknown dependency.
void WriteFamily(std::vector<BundleSource> bundles, std::string_view assetRoot, const std::filesystem::path& folder);

}  // namespace contentgen
