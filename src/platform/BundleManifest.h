// The manifest of a bundle family: every bundle's name, 128-bit content hash and direct
// dependencies, as JSON ({"bundles":[{"name","hash","dependencies"}]}). The family's manifest
// bundle carries it as its one entry, kManifestEntry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Hash128.h"

namespace platform {

struct BundleInfo {
    std::string name;  ///< lower case
    Hash128 hash;
    std::vector<std::string> dependencies;
};

class BundleManifest {
public:
    static constexpr std::string_view kManifestEntry = "assetbundlemanifest";

    /// Nothing (logged, naming `what`) when the text is not a manifest. A bundle record with a
    /// bad name or hash is logged and left out; names are lower-cased.
    static std::optional<BundleManifest> Parse(std::string_view json, std::string_view what);
    std::string ToJson() const;

    /// False, logged, for a bad or repeated name.
    bool Add(BundleInfo info);
    const std::vector<BundleInfo>& bundles() const { return bundles_; }
    /// Looks the name up in lower case.
    const BundleInfo* Find(std::string_view name) const;

private:
    std::vector<BundleInfo> bundles_;
};

std::string ToLower(std::string_view text);

}  // namespace platform
