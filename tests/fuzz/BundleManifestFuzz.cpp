// Bundle manifests: the JSON list of bundles with their hashes and dependencies.
#include "FuzzTarget.h"
#include "platform/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    if (auto manifest = platform::BundleManifest::Parse(fuzz::Text(data, size), "fuzz")) {
        for (const platform::BundleInfo& info : manifest->bundles()) (void)info.hash.ToHex();
    }
    return 0;
}
