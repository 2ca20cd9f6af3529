// Cache cipher, gzip, JSON field reads, binary records and atomic writes.
#include <gtest/gtest.h>

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/CacheCipher.h"
#include "platform/FileIo.h"
#include "platform/Gzip.h"
#include "platform/Hash128.h"
#include "platform/Json.h"
#include "platform/PlatformSettings.h"
#include "platform/RecordArchive.h"
#include "support/HeadlessFixture.h"

namespace {

using platform::AsBytes;
using platform::Bytes;

class DataFormatsTest : public brimtest::HeadlessFixture {};

// Writes each byte as two digits, high half first: 0x0A becomes "0a". The leading zero matters, as
// the expected texts have a fixed length.
std::string Hex(const Bytes& bytes) {
    std::string hex;
    for (auto b : bytes) {
        static constexpr char kDigits[] = "0123456789abcdef";
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

TEST_F(DataFormatsTest, CipherMatchesTheCacheFormat) {
    // Vectors from an independent AES tool with key = IV = the UTF-16LE bytes of the phrase.
    platform::CacheCipher cipher("Test1234");
    ASSERT_TRUE(cipher.usable());
    // Five bytes are filled up to one block of 16, which gives 32 hex digits.
    EXPECT_EQ(Hex(*cipher.Encrypt(AsBytes("hello"))), "03a33e29b6b792b2de2f25453206f6c4");
    // An empty input is one block of padding, and deciphers back to nothing.
    const Bytes empty = *cipher.Encrypt({});
    EXPECT_EQ(Hex(empty), "f6cbf815a172c31f204cbd0f4eec56a6");
    EXPECT_TRUE(cipher.Decrypt(empty)->empty());
}

TEST_F(DataFormatsTest, CipherRoundTripsFilesOfEveryLength) {
    platform::CacheCipher cipher("Vrep73#&");
    // The lengths lie around the block size of 16, where padding goes wrong most easily, and one
    // is large enough to need many blocks.
    for (std::size_t length : {1u, 15u, 16u, 17u, 1u << 20}) {
        SCOPED_TRACE(length);
        Bytes plain(length);
        // A pattern that changes from byte to byte, so swapped or repeated blocks would not
        // compare equal.
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 31 + 7);
        const auto file = dataDir() / "TextAssets" / "bundle";
        ASSERT_EQ(cipher.EncryptFile(plain, file), platform::WriteResult::Ok);
        // Padding is always added, even to a full block: 15 bytes give 16, while 16 and 17 both
        // give 32.
        EXPECT_EQ(std::filesystem::file_size(file), (length / 16 + 1) * 16);
        EXPECT_EQ(*cipher.DecryptFile(file), plain);
    }
    EXPECT_TRUE(problems().empty());
}

TEST_F(DataFormatsTest, CipherRefusesCutShortFilesAndOtherPassPhrases) {
    platform::CacheCipher cipher("Vrep73#&");
    const auto file = dataDir() / "data.manifest";
    ASSERT_EQ(cipher.EncryptFile(AsBytes("ManifestFileVersion: 0\n    Hash: 00\n"), file), platform::WriteResult::Ok);

    // The stored size is a multiple of 16; three bytes less is not, so the file cannot be whole.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
    EXPECT_FALSE(cipher.DecryptFile(file));
    ASSERT_EQ(problems().size(), 1u);
    // The problem names the file, so that a damaged cache entry can be found.
    EXPECT_NE(problems()[0].find("data.manifest"), std::string::npos);

    // About one wrong key in 256 passes the padding test, so the vector is fixed, not random.
    const Bytes stored = *cipher.Encrypt(AsBytes("sixteen byte txt"));
    EXPECT_FALSE(platform::CacheCipher("Other#12").Decrypt(stored));
    EXPECT_FALSE(cipher.DecryptFile(dataDir() / "missing"));
}

TEST_F(DataFormatsTest, CipherNeedsAnEightCharacterPassPhrase) {
    platform::CacheCipher cipher("short");
    EXPECT_FALSE(cipher.usable());
    EXPECT_FALSE(cipher.Encrypt(AsBytes("x")));
    // A refused pass phrase is still a secret, and no problem may quote it.
    for (const auto& problem : problems()) EXPECT_EQ(problem.find("short"), std::string::npos) << problem;
}

TEST_F(DataFormatsTest, GzipRoundTripAndDamagedStreams) {
    std::string text;
    // Repeated text, so that it packs well and the packed stream is long enough to be cut in the
    // middle.
    for (int i = 0; i < 5000; ++i) text += "{\"gid\":" + std::to_string(i) + "},";
    const Bytes packed = platform::GzipCompress(AsBytes(text));
    ASSERT_LT(packed.size(), text.size());
    EXPECT_EQ(platform::ToString(*platform::GzipDecompress(packed)), text);

    struct Case {
        const char* name;
        Bytes input;
        std::size_t limit;
    } cases[] = {
        {"truncated", Bytes(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)), platform::kGzipDefaultLimit},
        {"not gzip", Bytes(text.begin(), text.begin() + 40), platform::kGzipDefaultLimit},
        {"over the limit", packed, text.size() - 1},
        {"empty", {}, platform::kGzipDefaultLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = problems().size();
        // Every kind of damage ends the same way: no value, and one problem that names the stream.
        EXPECT_FALSE(platform::GzipDecompress(c.input, "AllLevels.z", c.limit));
        ASSERT_EQ(problems().size(), before + 1);
        EXPECT_NE(problems().back().find("AllLevels.z"), std::string::npos);
    }
}

TEST_F(DataFormatsTest, JsonKeepsFieldOrderAndDefaultsAbsentFields) {
    platform::Json record;
    record["gid"] = "12";
    record["game_result"] = "true";
    record["a"] = 0.1;
    // Fields come out in the order they were set, not sorted: "a" stays last.
    EXPECT_EQ(platform::DumpJson(record), R"({"gid":"12","game_result":"true","a":0.1})");

    platform::Json answer;
    ASSERT_TRUE(platform::ParseJson(R"({"uid":42,"authToken":"t","error":{"code":3},"big":18446744073709551615,"flag":"yes"})",
                                    answer, "login answer"));
    EXPECT_EQ(platform::JsonInt(answer, "uid"), 42);
    EXPECT_EQ(platform::JsonString(answer, "authToken"), "t");
    EXPECT_EQ(platform::JsonInt(answer["error"], "code"), 3);
    // An absent field is an ordinary case. It gives the default, empty or as passed in, and no
    // warning, which the check of problems below confirms.
    EXPECT_EQ(platform::JsonString(answer["error"], "message"), "");
    EXPECT_EQ(platform::JsonInt(answer, "missing", 7), 7);
    EXPECT_TRUE(problems().empty());
    // Present with the wrong type or out of range: the default, with a warning.
    EXPECT_EQ(platform::JsonInt(answer, "big", -1), -1);
    EXPECT_FALSE(platform::JsonBool(answer, "flag"));
    EXPECT_EQ(problems().size(), 2u);

    EXPECT_FALSE(platform::ParseJson("{\"uid\":", answer, "login answer"));
    // A failed parse also resets the target, so the fields of the earlier answer cannot be
    // mistaken for new ones.
    EXPECT_TRUE(answer.is_null());
    EXPECT_NE(problems().back().find("login answer"), std::string::npos);
}

// A small record with a number, a text and a list, enough to bring in two stored lengths.
struct SampleRecord {
    int level = 0;
    std::string name;
    std::vector<int> items;

    template <class Archive>
    void serialize(Archive& archive, std::uint32_t const) {
        // The same function writes and reads, so this order is the file layout. The byte positions
        // used in the length test below depend on it.
        archive(level, name, items);
    }
};

TEST_F(DataFormatsTest, RecordFilesRoundTripAndRefuseCutShortFiles) {
    const auto file = dataDir() / "localdata" / "uid_uid" / "data" / "common";
    SampleRecord saved{12, "Brim", {21, 22, 23}};
    ASSERT_EQ(platform::SaveRecordFile(file, saved), platform::WriteResult::Ok);
    // The temporary file has been moved into place and is not left beside the record.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    SampleRecord loaded;
    ASSERT_TRUE(platform::LoadRecordFile(file, loaded));
    EXPECT_EQ(loaded.level, 12);
    EXPECT_EQ(loaded.name, "Brim");
    EXPECT_EQ(loaded.items, saved.items);

    // Two bytes less cut into the last number of the list, after level and name could already be
    // read.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
    SampleRecord untouched{5, "kept", {}};
    EXPECT_FALSE(platform::LoadRecordFile(file, untouched));
    // A load that fails leaves the target as it was, even when the damage comes late in the file.
    EXPECT_EQ(untouched.name, "kept");
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(DataFormatsTest, JsonNestedDeeperThan64IsRefusedBeforeItIsParsed) {
    // Puts the inner text inside the given number of array brackets, each adding one level.
    auto nested = [](int depth, const std::string& inner = "1") {
        return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
    };
    platform::Json out;
    EXPECT_TRUE(platform::ParseJson(nested(64), out, "deep"));
    // 63 arrays and one object make exactly 64 levels. The brackets inside the text do not count,
    // and the escaped quote must not be taken for its end.
    EXPECT_TRUE(platform::ParseJson(nested(63, "{\"a\":\"[[[[\\\"]]\"}"), out, "brackets in a text"));
    EXPECT_TRUE(problems().empty());
    EXPECT_FALSE(platform::ParseJson(nested(65), out, "too deep"));
    EXPECT_NE(problems().back().find("nested deeper than 64"), std::string::npos);
    // ParseJsonText has no target to reset; it reports a refusal through a discarded value.
    EXPECT_TRUE(platform::ParseJsonText(nested(200000)).is_discarded());
    EXPECT_FALSE(platform::ParseJsonText(nested(64)).is_discarded());
}

TEST_F(DataFormatsTest, RecordLengthsAreBoundedByTheBytesLeftAndFoldersAreNoFiles) {
    const Bytes good = platform::SaveRecord(SampleRecord{12, "Brim", {21, 22, 23}});
    // After the byte order (1), the class version (4) and the level (4): the name's length, then
    // after its four letters the list's length.
    for (const std::size_t at : {std::size_t{9}, std::size_t{21}}) {
        SCOPED_TRACE(at);
        Bytes claimed = good;
        const std::uint64_t huge = std::uint64_t{1} << 41;
        // Overwrites the length with the low byte first. Of the eight bytes only the sixth is not
        // zero: 2 to the power of 41, shifted right by 40, is 2.
        for (int i = 0; i < 8; ++i) claimed[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(huge >> (8 * i));
        SampleRecord untouched{5, "kept", {}};
        EXPECT_FALSE(platform::LoadRecord(claimed, untouched, "claimed"));
        EXPECT_EQ(untouched.name, "kept");
        // The claimed length is compared with what remains in the data, so a damaged record is
        // turned away instead of leading to a huge allocation.
        EXPECT_NE(problems().back().find("bytes are left"), std::string::npos);
    }
    // A bool is one byte of 0 or 1; another byte there is a damaged record, not a bool.
    const Bytes flag = platform::SaveRecord(true);
    // One byte for the byte order and one for the value; a plain bool carries no class version.
    EXPECT_EQ(flag.size(), 2u);
    bool read = false;
    EXPECT_TRUE(platform::LoadRecord(flag, read, "flag"));
    EXPECT_TRUE(read);
    // Keeps the valid first byte and damages the value alone, so the refusal is due to the 116.
    EXPECT_FALSE(platform::LoadRecord(Bytes{flag[0], 116}, read, "flag"));
    EXPECT_NE(problems().back().find("truth value of 116"), std::string::npos);

    SampleRecord loaded;
    // The unchanged record still loads, which shows that the refusals above come from the altered
    // bytes.
    EXPECT_TRUE(platform::LoadRecord(good, loaded, "good"));
    EXPECT_EQ(loaded.items, (std::vector<int>{21, 22, 23}));

    const auto folder = dataDir() / "common";
    std::filesystem::create_directories(folder);
    // On some platforms a folder can be opened like a file, so it is recognised and reported as
    // one.
    EXPECT_FALSE(platform::ReadFileBytes(folder));
    EXPECT_NE(problems().back().find("is a folder"), std::string::npos);
    EXPECT_FALSE(platform::LoadRecordFile(folder, loaded));

    // An empty text means the folder can be used. Missing parents are created on the way, and the
    // trial file is removed again.
    EXPECT_EQ(platform::CheckWritableFolder(dataDir() / "new" / "folder"), "");
    EXPECT_TRUE(std::filesystem::is_empty(dataDir() / "new" / "folder"));  // the probe is gone
    ASSERT_EQ(platform::WriteFileAtomic(dataDir() / "plain", AsBytes("x")), platform::WriteResult::Ok);
    // A plain file stands where a folder is needed, first as the parent and then as the target
    // itself; both give a reason.
    EXPECT_NE(platform::CheckWritableFolder(dataDir() / "plain" / "data"), "");
    EXPECT_NE(platform::CheckWritableFolder(dataDir() / "plain"), "");
}

TEST_F(DataFormatsTest, AtomicWriteKeepsTheOldFileWhenItCannotReplaceIt) {
    const auto file = dataDir() / "prefs";
    ASSERT_EQ(platform::WriteFileAtomic(file, AsBytes("old")), platform::WriteResult::Ok);
    // A folder where the temporary file should go makes the write fail before the rename.
    std::filesystem::create_directory(file.string() + ".tmp");
    EXPECT_EQ(platform::WriteFileAtomic(file, AsBytes("new")), platform::WriteResult::Failed);
    // The old content is intact because the new one is written beside it first and replaces it
    // only when complete.
    EXPECT_EQ(platform::ToString(*platform::ReadFileBytes(file)), "old");
    EXPECT_TRUE(platform::IsDiskFullError(ENOSPC));
}

TEST_F(DataFormatsTest, HashReadsAndWritesThirtyTwoHexDigits) {
    const auto hash = platform::Hash128::Of(AsBytes("abc"));
    EXPECT_EQ(hash.ToHex(), "900150983cd24fb0d6963f7d28e17f72");
    // Capitals are read as well, while ToHex writes small letters.
    EXPECT_EQ(platform::Hash128::FromHex("900150983CD24FB0D6963F7D28E17F72"), hash);
    // An empty text, one digit short, and the right length with a letter that is no hex digit.
    for (const char* bad : {"", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f7g"}) {
        EXPECT_FALSE(platform::Hash128::FromHex(bad)) << bad;
    }
    EXPECT_TRUE(platform::Hash128{}.IsZero());
    ASSERT_EQ(platform::WriteFileAtomic(dataDir() / "b", AsBytes("abc")), platform::WriteResult::Ok);
    // Hashing a file gives the same result as hashing its bytes in memory.
    EXPECT_EQ(platform::Hash128::OfFile(dataDir() / "b"), hash);
}

}  // namespace

namespace {

TEST_F(DataFormatsTest, SettingsComeFromFilesAndLocalOverridesWin) {
    const auto shipped = platform::LoadPlatformSettings(BRIM_PLATFORM_SETTINGS);
    // The shipped phrase has to fit the cipher, or no cache file could be written or read with it.
    EXPECT_TRUE(platform::CacheCipher(shipped.cachePassPhrase).usable());

    const auto local = dataDir() / "local.json";
    // One field is a usable override and the other has the wrong type: 5 is a number where a text
    // is expected, and it is not taken over.
    ASSERT_EQ(platform::WriteFileAtomic(local, AsBytes(R"({"gameServerUrl":"http://127.0.0.1:8080/","geoLookupKey":5})")),
              platform::WriteResult::Ok);
    const auto merged = platform::Merge(shipped, platform::LoadPlatformSettings(local));
    EXPECT_EQ(merged.gameServerUrl, "http://127.0.0.1:8080/");
    // The local file does not mention the phrase, so the merge keeps the shipped one instead of
    // blanking it.
    EXPECT_EQ(merged.cachePassPhrase, shipped.cachePassPhrase);
    EXPECT_TRUE(merged.geoLookupKey.empty());
    // Problems name the field or the file, never a value.
    for (const auto& problem : problems()) EXPECT_EQ(problem.find(shipped.cachePassPhrase), std::string::npos);
    // Loading an absent file is no failure: it gives settings with nothing filled in, so an
    // override file stays optional.
    EXPECT_TRUE(platform::LoadPlatformSettings(dataDir() / "absent.json").cachePassPhrase.empty());
}

}  // namespace
