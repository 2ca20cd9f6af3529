/*
 * Builds the folder paths and URLs of the two bundle families and picks values out of companion
 * texts and manifests by plain string search. The functions keep no state between calls, so they
 * need no set order. Text that does not fit gives an empty hash or an empty string rather than an
 * error, so a caller has to test for those. Only the manifest check writes to the log.
 */
#include "assets/AssetBundleUtility.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "runtime/Application.h"

namespace Brimlet {

const char* AssetBundleUtility::FamilyName(E_AssetBundleType type) {
    return type == E_AssetBundleType::TEXT_ASSETS ? kTextFamily : kResourceFamily;
}

std::string AssetBundleUtility::GetURL(std::string_view strBaseURL, std::string_view strDevVersion,
                                       E_AssetBundleType assetBundleType, std::string_view strOS) {
    // The base is joined without a separator, so it must end in its own slash.
    return std::string(strBaseURL) + "AssetBundles/" + std::string(strDevVersion) + "/" + FamilyName(assetBundleType) + "/" +
           std::string(strOS) + "/";
}

std::filesystem::path AssetBundleUtility::BUNDLE_JSON_DATA_REAL_PATH() {
    return rt::Application::persistentDataPath() / kTextFamily;
}

std::filesystem::path AssetBundleUtility::BUNDLE_DOWNLOAD_RESOURCE_REAL_PATH() {
    return rt::Application::persistentDataPath() / kResourceFamily;
}

std::string AssetBundleUtility::GetJsonBundleLocalPath(std::string_view strVersion) {
    return "BrimProject/WorkAssets/TextAssets/v" + std::string(strVersion) + "/";
}

platform::Hash128 AssetBundleUtility::GetAssetBundleHash(std::string_view text) {
    size_t start = 0;
    // The "<=" lets an empty text or an empty last line still be looked at once. After the last
    // line, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        const size_t at = line.find(kHashMarker);
        if (at != std::string_view::npos) {
            // The marker is removed wherever it stands; what is left is the hash.
            std::string rest = std::string(line.substr(0, at)) + std::string(line.substr(at + kHashMarker.size()));
            if (!rest.empty() && rest.back() == '\r') rest.pop_back();
            // The first marker line decides: if its rest is not a hash, the result is the empty
            // hash and later lines are not tried.
            return platform::Hash128::FromHex(rest).value_or(platform::Hash128{});
        }
        start = end + 1;
    }
    return {};
}

bool AssetBundleUtility::TestAssetBundleManifest(const platform::BundleManifest* manifest) {
    if (!manifest) {
        Debug::LogError("AssetBundleManifest is null");
        return false;
    }
    std::vector<std::string> errors;
    // Looks one step deep only, so longer cycles go unreported. A mutual pair is found from both
    // sides and logged twice; dependencies the manifest does not list are skipped.
    for (const platform::BundleInfo& bundle : manifest->bundles())
        for (const std::string& dependency : bundle.dependencies)
            if (const platform::BundleInfo* other = manifest->Find(dependency))
                if (std::find(other->dependencies.begin(), other->dependencies.end(), bundle.name) != other->dependencies.end())
                    errors.push_back("The bundles " + bundle.name + " and " + dependency + " depend on each other");
    for (const std::string& error : errors) Debug::LogError(error);
    // True even when pairs were logged: the result only tells that there was a manifest.
    return true;
}

bool AssetBundleUtility::IsSafeBundleName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.')) return false;
    // The family folder's own files and the staging folder are never bundles.
    return name != "temp" && name != "temp.tmp" && name != "android";
}

std::string AssetBundleManifestUtility::GetMinimal(std::string_view text) {
    constexpr std::string_view kAssets = "Assets:\n", kDependencies = "\nDependencies:";
    const size_t from = text.find(kAssets);
    const size_t to = text.find(kDependencies);
    // The last test keeps the unsigned length below from wrapping. In "Assets:\nDependencies:"
    // both markers share the line feed: from is 0, to is 7, and 7 < 8 gives the empty result.
    if (from == std::string_view::npos || to == std::string_view::npos || to < from + kAssets.size()) return {};
    const std::string_view list = text.substr(from + kAssets.size(), to - from - kAssets.size());
    // "- " starts an item; line feeds (and carriage returns) and blanks go.
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        // "- a/x.png\n- a/y.png" becomes "?a/x.png?a/y.png". A hyphen with no blank after it is
        // part of the path and stays.
        if (c == '-' && i + 1 < list.size() && list[i + 1] == ' ') {
            out += '?';
            ++i;
        } else if (c != '\n' && c != '\r' && c != ' ') {
            out += c;
        }
    }
    return out;
}

}  // namespace Brimlet
