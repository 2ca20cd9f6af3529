// Bundle archives as they come from the content server or the deciphered cache: opened from
// memory under the size caps, every entry read, and the manifest entry read as a manifest.
#include "FuzzTarget.h"
#include "platform/Bundle.h"
#include "platform/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    auto bundle = platform::Bundle::OpenMemory(platform::Bytes(data, data + size), "fuzz");
    if (!bundle) return 0;
    for (const std::string& name : bundle->entryNames()) {
        const auto bytes = bundle->Read(name);
        if (bytes && name == platform::BundleManifest::kManifestEntry) (void)platform::BundleManifest::Parse(platform::ToString(*bytes), name);
    }
    return 0;
}
