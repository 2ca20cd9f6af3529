/*
 * Checks a family of bundles, packs each into an archive and writes it with a companion text, then
 * writes one more bundle that lists them all. WriteFamily first sorts and checks the whole family,
 * and only then clears the folder, so a bad name or dependency leaves the earlier output in place.
 * Each hash is taken from the packed bytes and goes into both the companion and the manifest.
 */
#include "BundlePacker.h"

#include <algorithm>

#include "OutputFiles.h"
#include "Recipe.h"
#include "platform/Bundle.h"
#include "platform/BundleManifest.h"

namespace contentgen {
namespace fs = std::filesystem;

namespace {


void Check(const BundleSource& b, const std::vector<BundleSource>& all) {
    if (b.name.empty() || b.name != platform::ToLower(b.name) || !platform::IsSafeEntryName(b.name) ||
        b.name.find('/') != std::string::npos)
        throw RecipeError(b.where + ": bundle name '" + b.name + "' must be one lower-case word");
    for (const BundleAsset& a : b.assets)
        if (a.fileName.find_first_of(" \t\n/") != std::string::npos || a.fileName.empty())
            throw RecipeError(b.where + ": asset '" + a.fileName + "' must be a file name without blanks");
    // Needs the complete family, because a dependency may sort after the bundle that names it.
    for (const std::string& dep : b.dependencies)
        if (std::none_of(all.begin(), all.end(), [&](const BundleSource& o) { return o.name == dep; }))
            throw RecipeError(b.where + ": bundle '" + b.name + "' depends on unknown bundle '" + dep + "'");
}

}  // namespace

// The root is joined without a separator, so it must end in a slash. Assets appear in the order
// given. With no dependencies the last line reads "Dependencies: []".
std::string CompanionText(const platform::Hash128& hash, std::string_view assetRoot, const BundleSource& bundle) {
    std::string text = "ManifestFileVersion: 0\nHashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash: " + hash.ToHex() + "\nAssets:\n";
    for (const BundleAsset& a : bundle.assets) text += "- " + std::string(assetRoot) + bundle.name + "/" + a.fileName + "\n";
    text += "Dependencies:";
    if (bundle.dependencies.empty()) text += " []";
    for (const std::string& dep : bundle.dependencies) text += "\n- " + dep;
    return text + "\n";
}

// Takes the bundles by value because it sorts them and their assets.
void WriteFamily(std::vector<BundleSource> bundles, std::string_view assetRoot, const fs::path& folder) {
    std::sort(bundles.begin(), bundles.end(), [](const BundleSource& a, const BundleSource& b) { return a.name < b.name; });
    for (size_t i = 0; i < bundles.size(); ++i) {
        Check(bundles[i], bundles);
        // After sorting, equal names are neighbours, so comparing with the one before finds every
        // duplicate.
        if (i && bundles[i].name == bundles[i - 1].name)
            throw RecipeError(bundles[i].where + ": bundle '" + bundles[i].name + "' is also made at " + bundles[i - 1].where);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    platform::BundleManifest manifest;
    for (BundleSource& b : bundles) {
        // A fixed asset order keeps the bytes, and so the hash, independent of the order in which
        // the caller collected the files.
        std::sort(b.assets.begin(), b.assets.end(), [](const BundleAsset& x, const BundleAsset& y) { return x.fileName < y.fileName; });
        platform::BundleWriter writer;
        for (const BundleAsset& a : b.assets)
            if (!writer.Add(a.fileName, a.data)) throw RecipeError(b.where + ": asset '" + a.fileName + "' cannot go into the bundle");
        const std::optional<platform::Bytes> bytes = writer.ToBytes();
        if (!bytes) throw RecipeError(b.where + ": bundle '" + b.name + "' cannot be packed");
        const platform::Hash128 hash = platform::Hash128::Of(*bytes);
        Write(folder / b.name, *bytes);
        Write(folder / (b.name + ".manifest"), platform::AsBytes(CompanionText(hash, assetRoot, b)));
        manifest.Add({b.name, hash, b.dependencies});
    }
    platform::BundleWriter platformBundle;
    const std::string json = manifest.ToJson();
    const platform::ByteView jsonBytes = platform::AsBytes(json);
    platformBundle.Add(std::string(platform::BundleManifest::kManifestEntry), platform::Bytes(jsonBytes.begin(), jsonBytes.end()));
    const std::optional<platform::Bytes> bytes = platformBundle.ToBytes();
    if (!bytes) throw RecipeError(folder.string() + ":0: the platform manifest bundle cannot be packed");
    Write(folder / std::string(kPlatform), *bytes);
}

}  // namespace contentgen
