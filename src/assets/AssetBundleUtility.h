// Where the two bundle families lie (content server, app package, device), the parts of a
// bundle's companion text the loaders read, and the check that keeps a bundle name a plain file
// name before it becomes a path or a URL.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/BundleManifest.h"
#include "platform/Hash128.h"

namespace Brimlet {

/// The family of a bundle loader.
enum class E_AssetBundleType { TEXT_ASSETS = 0, RESOURCE_ASSETS = 1 };

class AssetBundleUtility {
public:
    /// The content version: the version folder of both families and the seeding marker's value.
    static constexpr const char* kContentVersion = "10";
    /// The platform folder on the server and the file name of each family's manifest bundle.
    static constexpr const char* kPlatform = "Android";
    static constexpr const char* kTextFamily = "TextAssets";
    static constexpr const char* kResourceFamily = "ResourceAssets";
    /// The marker that starts a companion text's hash line: four blanks, then "Hash: ".
    static constexpr std::string_view kHashMarker = "    Hash: ";

    static const char* FamilyName(E_AssetBundleType type);
    /// "{base}AssetBundles/{version}/{family}/{platform}/".
    static std::string GetURL(std::string_view strBaseURL, std::string_view strDevVersion, E_AssetBundleType assetBundleType,
                              std::string_view strOS);
    /// The device folders under the writable data folder (worked out on each use, so a test's
    /// fresh data folder is honoured).
    static std::filesystem::path BUNDLE_JSON_DATA_REAL_PATH();
    static std::filesystem::path BUNDLE_DOWNLOAD_RESOURCE_REAL_PATH();
    static std::string GetJsonBundleLocalPath(std::string_view strVersion);

    /// The hash of the first line holding the marker, or the empty hash when there is none or
    /// it is not 32 hex digits. A carriage return at the line's end is ignored.
    static platform::Hash128 GetAssetBundleHash(std::string_view strManifestInfo);

    /// For the content tools: logs every pair of bundles that list each other as direct
    /// dependencies (a content fault the loaders tolerate but cannot order); false, with
    /// "AssetBundleManifest is null", when there is no manifest.
    static bool TestAssetBundleManifest(const platform::BundleManifest* manifest);

    /// A bundle name from a manifest may become a file name: lower-case letters, digits, "_",
    /// "-" and ".", not starting with "." and not one of the folder's own file names.
    static bool IsSafeBundleName(std::string_view name);
};

class AssetBundleManifestUtility {
public:
    /// The asset paths of a companion text separated by "?" (an empty item first), without
    /// line feeds or blanks; empty when the "Assets:" or "Dependencies:" part is missing.
    static std::string GetMinimal(std::string_view strStreamInfo);
    static bool IsValid(std::string_view strAssetFullPathLine) { return !strAssetFullPathLine.empty(); }
};

/// Two constant switches; nothing reads them at run time.
struct AssetBundleManageInfo {
    static constexpr bool JSON_ASSETBUNDLE_USE_CLOUD = true;
    static constexpr bool RESOURCE_ASSETBUNDLE_USE = true;
};

}  // namespace Brimlet
