/*
 * Turns a pass phrase into a fixed 16-byte key once, then runs whole buffers or whole files
 * through OpenSSL with it. The constructor alone sets the key and the usable flag, and the public
 * operations all pass through Run, which refuses to work without that flag. The file variants add
 * only the read before or the atomic write after. Failures are logged and come back as an empty
 * optional or a failed write result, with no partial output.
 */
#include "platform/CacheCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Log.h"

namespace platform {
namespace {

// UTF-8 to UTF-16 code units; nothing when the text is not valid UTF-8.
std::optional<std::vector<char16_t>> ToUtf16(std::string_view text) {
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes that the lead byte announces.
        std::size_t extra = 0;
        if (lead >= 0x80) {
            if ((lead >> 5) == 0x6) extra = 1;
            else if ((lead >> 4) == 0xE) extra = 2;
            else if ((lead >> 3) == 0x1E) extra = 3;
            else return std::nullopt;
        }
        // Keeps the loop below from reading past the end when the last character is cut short.
        if (i + extra >= text.size() && extra > 0) return std::nullopt;
        // Strips the length marker from the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two
        // or three continuation bytes.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (cont & 0x3F);
        }
        i += 1 + extra;
        if (cp >= 0x10000) {
            // Above U+FFFF a character takes two units, a surrogate pair: U+1F600 leaves 0xF600,
            // giving 0xD83D and 0xDE00. It therefore counts twice towards the pass phrase length.
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

CacheCipher::CacheCipher(std::string_view passPhrase) {
    auto units = ToUtf16(passPhrase);
    // Exactly 8 units also keep the key loop in bounds, since each one fills two of the 16 bytes.
    if (!units || units->size() != kPassPhraseLength) {
        rt::LogError("Cache pass phrase must be 8 characters; the bundle cache cannot be read or written");
        return;
    }
    for (std::size_t i = 0; i < units->size(); ++i) {
        // Low byte first, so "A" becomes 0x41 0x00 whatever the byte order of the machine.
        key_[2 * i] = static_cast<std::uint8_t>((*units)[i] & 0xFF);
        key_[2 * i + 1] = static_cast<std::uint8_t>((*units)[i] >> 8);
    }
    // A plain fill of a buffer about to be freed could be optimised away; this call is not.
    OPENSSL_cleanse(units->data(), units->size() * sizeof(char16_t));
    usable_ = true;
}

CacheCipher::~CacheCipher() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::optional<Bytes> CacheCipher::Run(bool encrypt, ByteView input, std::string_view what) const {
    if (!usable_) {
        rt::LogError("Cannot " + std::string(encrypt ? "encipher " : "decipher ") + std::string(what) +
                     ": no usable cache pass phrase");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    // The IV is the key itself: the cache format fixes it.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key_.data(), key_.data(), encrypt ? 1 : 0) != 1) {
        rt::LogError("Cannot set up the cache cipher for " + std::string(what));
        return std::nullopt;
    }
    // OpenSSL counts in int, and the output may be one block longer than the input, so the margin
    // keeps the total in range too.
    if (input.size() > static_cast<std::size_t>(INT32_MAX) - 32) {
        rt::LogError("Cannot " + std::string(encrypt ? "encipher " : "decipher ") + std::string(what) + ": too large");
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes: 16 bytes of plain text become 32, and 17 also become 32.
    Bytes out(input.size() + 16);
    int n = 0;
    int total = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), static_cast<int>(input.size())) != 1) {
        rt::LogError("Cannot " + std::string(encrypt ? "encipher " : "decipher ") + std::string(what));
        return std::nullopt;
    }
    total = n;
    // The last block is held back until here, because only now can its padding be added or
    // checked.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &n) != 1) {
        rt::LogError("Cannot decipher " + std::string(what) + ": bad padding (damaged, cut short or another pass phrase)");
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(total + n));
    return out;
}

std::optional<Bytes> CacheCipher::Encrypt(ByteView plain) const { return Run(true, plain, "data"); }

std::optional<Bytes> CacheCipher::Decrypt(ByteView cipher, std::string_view what) const {
    return Run(false, cipher, what);
}

WriteResult CacheCipher::EncryptFile(ByteView plain, const std::filesystem::path& output) const {
    auto cipher = Run(true, plain, output.string());
    if (!cipher) return WriteResult::Failed;
    return WriteFileAtomic(output, *cipher);
}

std::optional<Bytes> CacheCipher::DecryptFile(const std::filesystem::path& input) const {
    auto bytes = ReadFileBytes(input);
    // ReadFileBytes has already logged the reason, so a missing file gives one error and not two.
    if (!bytes) return std::nullopt;
    return Run(false, *bytes, input.string());
}

}  // namespace platform
