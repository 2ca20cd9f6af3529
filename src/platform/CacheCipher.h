// The cipher of the on-device bundle cache: AES-128-CBC with PKCS#7 padding, the file being the
// bare ciphertext (no header, stored IV or length). Key and IV are both the UTF-16LE bytes of one
// pass phrase of 8 characters. Integrity comes from the bundle hashes, so nothing is added here;
// a wrong pass phrase or a damaged file shows up as bad padding, which is an error.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/FileIo.h"

namespace platform {

class CacheCipher {
public:
    static constexpr std::size_t kPassPhraseLength = 8;

    /// A pass phrase that is not 8 UTF-16 code units leaves the cipher unusable (logged once,
    /// without the phrase itself); every operation then fails.
    explicit CacheCipher(std::string_view passPhrase);
    ~CacheCipher();
    CacheCipher(const CacheCipher&) = delete;
    CacheCipher& operator=(const CacheCipher&) = delete;

    bool usable() const { return usable_; }

    std::optional<Bytes> Encrypt(ByteView plain) const;
    /// Nothing, with a logged error naming `what`, on bad padding or a length that is not a
    /// whole number of blocks.
    std::optional<Bytes> Decrypt(ByteView cipher, std::string_view what = "data") const;

    /// Writes the ciphertext of `plain` over `output`, atomically.
    WriteResult EncryptFile(ByteView plain, const std::filesystem::path& output) const;
    /// The deciphered bytes of the file, or nothing (one logged error) when it is missing,
    /// unreadable or does not decipher.
    std::optional<Bytes> DecryptFile(const std::filesystem::path& input) const;

private:
    std::optional<Bytes> Run(bool encrypt, ByteView input, std::string_view what) const;

    std::array<std::uint8_t, 16> key_{};
    bool usable_ = false;
};

}  // namespace platform
