// The cache cipher's stored files: any bytes deciphered (a wrong length or padding is refused),
// and what deciphers is enciphered again to the same bytes.
#include <cstdlib>

#include "FuzzTarget.h"
#include "platform/CacheCipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::CacheCipher* const cipher = [] {
        fuzz::QuietLogs();
        return new platform::CacheCipher("Vrep73#&");  // the test pass phrase of the settings
    }();
    const auto plain = cipher->Decrypt(fuzz::Bytes(data, size), "fuzz");
    if (!plain) return 0;
    const auto again = cipher->Encrypt(*plain);
    if (!again || *again != platform::Bytes(data, data + size)) std::abort();
    return 0;
}
