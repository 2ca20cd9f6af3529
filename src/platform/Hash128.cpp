/*
 * Computes MD5 digests of buffers and files and converts them to and from hex text. The digest is
 * held as 16 raw bytes, so comparison does not depend on the letter case of the text it came from.
 * Files are hashed in pieces, which keeps memory use constant however large they are.
 */
#include "platform/Hash128.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "runtime/Log.h"

namespace platform {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct MdFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

}  // namespace

std::optional<Hash128> Hash128::FromHex(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    Hash128 hash;
    for (std::size_t i = 0; i < 16; ++i) {
        const int hi = HexValue(hex[2 * i]);
        const int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "1f" gives 1 * 16 + 15 = 31.
        hash.bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return hash;
}

Hash128 Hash128::Of(ByteView data) {
    Hash128 hash;
    unsigned int size = 0;
    // An MD5 digest is 16 bytes and so fills the array exactly.
    EVP_Digest(data.data(), data.size(), hash.bytes.data(), &size, EVP_md5(), nullptr);
    return hash;
}

std::optional<Hash128> Hash128::OfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    if (!in || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        rt::LogError("Cannot hash " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually falls short and sets the stream's fail state, yet its bytes count.
        // A file of 100000 bytes arrives as 65536 and then 34464, so gcount is hashed before the
        // loop tests the stream again.
        EVP_DigestUpdate(ctx.get(), buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end also sets failbit, so only badbit tells a real read error from a normal
    // finish.
    if (in.bad()) {
        rt::LogError("Cannot hash " + path.string() + ": read failed");
        return std::nullopt;
    }
    Hash128 hash;
    unsigned int size = 0;
    EVP_DigestFinal_ex(ctx.get(), hash.bytes.data(), &size);
    return hash;
}

std::string Hash128::ToHex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (std::size_t i = 0; i < 16; ++i) {
        hex[2 * i] = kDigits[bytes[i] >> 4];
        hex[2 * i + 1] = kDigits[bytes[i] & 0xF];
    }
    return hex;
}

bool Hash128::IsZero() const {
    // True for a default-constructed hash, whose bytes start as zero.
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace platform
