/*
 * Makes random secrets and hashes with OpenSSL, all passed around as lowercase hex. A DeviceKey
 * comes either from LoadOrCreate, which reads the key file or writes a new one, or from Random,
 * which touches no file; Hash then uses it to key an HMAC. Failures come back as an empty string
 * or an empty optional, which callers must test.
 */
#include "Secrets.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace devserver {
namespace {

// Two digits per byte, so a key is made from 32 random bytes.
constexpr std::size_t kKeyHexDigits = 64;

std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: 0xAF gives "af".
        hex += kDigits[data[i] >> 4];
        hex += kDigits[data[i] & 0xF];
    }
    return hex;
}

// Uppercase is refused. Empty text passes, so both callers check the length as well.
bool IsHex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

bool IsDeviceId(std::string_view id) { return id.size() == 32 && IsHex(id); }

std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    auto* data = reinterpret_cast<unsigned char*>(raw.data());
    if (RAND_bytes(data, static_cast<int>(bytes)) != 1) {
        std::fprintf(stderr, "devserver: no secure random source\n");
        return {};
    }
    return Hex(data, bytes);
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

std::optional<DeviceKey> DeviceKey::LoadOrCreate(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (in) {
        std::string key(std::istreambuf_iterator<char>(in), {});
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
        // A malformed file, even an empty one, is refused and not replaced: a new key would change
        // every hash, and those already stored would no longer match.
        if (key.size() != kKeyHexDigits || !IsHex(key)) {
            std::fprintf(stderr, "devserver: the device key file %s is not %zu hex digits\n", path.c_str(), kKeyHexDigits);
            return std::nullopt;
        }
        return DeviceKey(key);
    }
    const std::string key = RandomHex(kKeyHexDigits / 2);
    if (key.empty()) return std::nullopt;
    // O_EXCL: two servers started at once on one store must not each write a key of their own.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    // Also the end for a server that lost the race to create the file; a later start reads the
    // winner's key.
    if (fd < 0) {
        std::fprintf(stderr, "devserver: cannot make the device key file %s\n", path.c_str());
        return std::nullopt;
    }
    const std::string line = key + "\n";
    // A short write counts as a failure, and fsync puts the key on disk before any hash depends on
    // it.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        std::fprintf(stderr, "devserver: cannot write the device key file %s\n", path.c_str());
        // A partial file left behind would fail the length check at the next start.
        std::filesystem::remove(path);
        return std::nullopt;
    }
    return DeviceKey(key);
}

std::optional<DeviceKey> DeviceKey::Random() {
    std::string key = RandomHex(kKeyHexDigits / 2);
    if (key.empty()) return std::nullopt;
    return DeviceKey(std::move(key));
}

std::string DeviceKey::Hash(std::string_view deviceId) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The key is the 64 hex characters themselves, not the 32 bytes they spell; decoding them
    // would change every hash.
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(deviceId.data()),
         deviceId.size(), digest, &size);
    return Hex(digest, size);
}

}  // namespace devserver
