// Bundle archives, entry-name checks and manifests.
#include <gtest/gtest.h>
#include <zip.h>

#include "platform/Bundle.h"
#include "platform/BundleManifest.h"
#include "support/HeadlessFixture.h"

namespace {

using platform::AsBytes;
using platform::Bytes;

class BundleTest : public brimtest::HeadlessFixture {};

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST_F(BundleTest, WritesAndReadsNamedEntriesFromFileAndMemory) {
    platform::BundleWriter writer;
    ASSERT_TRUE(writer.Add("stringtable.csv", ToBytes("id,ko,en\n\n1,a,b\n")));
    ASSERT_TRUE(writer.Add("Assets/Episode004/house.json", ToBytes("{}")));
    // An entry without bytes is legal and must later read back as present but empty, unlike a
    // missing one.
    ASSERT_TRUE(writer.Add("empty", {}));
    const auto file = dataDir() / "ResourceAssets" / "episode004";
    ASSERT_EQ(writer.WriteFile(file), platform::WriteResult::Ok);
    // Same entries, same bytes: the bundle hash does not change between builds.
    EXPECT_EQ(*writer.ToBytes(), *platform::ReadFileBytes(file));

    auto fromFile = platform::Bundle::OpenFile(file);
    auto fromMemory = platform::Bundle::OpenMemory(*writer.ToBytes(), "episode004");
    // The same checks run on both ways of opening. The ASSERT leaves the test on a null bundle, so
    // the reads below it have something to work on.
    for (auto* bundle : {fromFile.get(), fromMemory.get()}) {
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->entryNames(), (std::vector<std::string>{"stringtable.csv", "Assets/Episode004/house.json", "empty"}));
        EXPECT_EQ(platform::ToString(*bundle->Read("stringtable.csv")), "id,ko,en\n\n1,a,b\n");
        EXPECT_TRUE(bundle->Read("empty")->empty());
    }
    EXPECT_TRUE(problems().empty());
    // Asking for an unknown name gives no value and reports one problem; the reads before it
    // reported none.
    EXPECT_FALSE(fromFile->Read("missing"));
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(BundleTest, EntryNamesMustStayInsideTheBundle) {
    // Covers an empty name, absolute paths, "." and ".." as whole parts, an empty part, a
    // backslash, a drive letter and a trailing slash.
    for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../b", "a/./b", "a//b", "a\\b", "C:/x", "dir/"}) {
        EXPECT_FALSE(platform::IsSafeEntryName(bad)) << bad;
    }
    // Two dots are refused only when they make up a whole part of the path, so "..a" and "a..b/c"
    // pass.
    for (const char* good : {"a", "Assets/x.png", "..a", "a..b/c"}) EXPECT_TRUE(platform::IsSafeEntryName(good)) << good;

    platform::BundleWriter writer;
    EXPECT_FALSE(writer.Add("../escape", ToBytes("x")));
    EXPECT_TRUE(writer.Add("ok", ToBytes("x")));
    // A second entry of the same name is refused rather than replacing the first.
    EXPECT_FALSE(writer.Add("ok", ToBytes("y")));
}

TEST_F(BundleTest, AHostileArchiveKeepsOnlyItsSafeEntries) {
    // Built with libzip directly, as another tool might have packed it.
    const auto file = dataDir() / "hostile";
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // libzip reads the buffer when the archive is closed, not when the source is made, so the data
    // must live until then. The 0 passed below leaves its ownership here, and sizeof minus 1 drops
    // the closing zero byte.
    static const char kData[] = "payload";
    for (const char* name : {"../../outside.txt", "/abs", "inside.txt"}) {
        zip_source_t* source = zip_source_buffer(archive, kData, sizeof kData - 1, 0);
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // Closing is what writes the file, so it has to succeed before the bundle is opened.
    ASSERT_EQ(zip_close(archive), 0);

    // Bad names do not spoil the archive: it opens, each of the two is left out with a problem of
    // its own, and the third stays readable.
    auto bundle = platform::Bundle::OpenFile(file);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->entryNames(), std::vector<std::string>{"inside.txt"});
    EXPECT_EQ(problems().size(), 2u);
    EXPECT_FALSE(bundle->Read("../../outside.txt"));
}

TEST_F(BundleTest, ABundleThatInflatesPast64MiBIsRefusedWhole) {
    // 22 MiB each: two entries inflate to 44 MiB and pass, a third makes 66 MiB and goes over the
    // limit of 64. No entry is too large alone, so the sum is what counts.
    const Bytes third(22u << 20, 'a');
    platform::BundleWriter writer;
    ASSERT_TRUE(writer.Add("a.csv", third));
    ASSERT_TRUE(writer.Add("b.csv", third));
    auto two = writer.ToBytes();
    ASSERT_TRUE(two);
    // A run of one letter packs to almost nothing, so the packed size says little about what a
    // bundle inflates to.
    EXPECT_LT(two->size(), 1u << 20);  // small on the wire
    ASSERT_NE(platform::Bundle::OpenMemory(*two, "two"), nullptr);
    ASSERT_TRUE(writer.Add("c.csv", third));
    EXPECT_EQ(platform::Bundle::OpenMemory(*writer.ToBytes(), "three"), nullptr);
    EXPECT_NE(problems().back().find("inflate to more than 64 MiB"), std::string::npos);
}

TEST_F(BundleTest, RefusesWhatIsNotAnArchive) {
    EXPECT_EQ(platform::Bundle::OpenMemory(ToBytes("not a zip at all"), "textassets"), nullptr);
    ASSERT_EQ(problems().size(), 1u);
    // The name given to OpenMemory appears in the problem, which is how a bundle without a path
    // can be told apart.
    EXPECT_NE(problems()[0].find("textassets"), std::string::npos);
    EXPECT_EQ(platform::Bundle::OpenFile(dataDir() / "absent"), nullptr);
}

TEST_F(BundleTest, ManifestRoundTripsAndSkipsBadRecords) {
    platform::BundleManifest manifest;
    const auto hash = *platform::Hash128::FromHex("0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(manifest.Add({"Episode004", hash, {"clothes004"}}));
    ASSERT_TRUE(manifest.Add({"clothes004", hash, {}}));
    auto parsed = platform::BundleManifest::Parse(manifest.ToJson(), "manifest");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->bundles().size(), 2u);
    // Names are kept in lower case and looked up regardless of case: added as "Episode004", asked
    // for as "EPISODE004", stored as "episode004".
    const auto* episode = parsed->Find("EPISODE004");
    ASSERT_NE(episode, nullptr);
    EXPECT_EQ(episode->name, "episode004");
    EXPECT_EQ(episode->hash, hash);
    EXPECT_EQ(episode->dependencies, std::vector<std::string>{"clothes004"});

    // The first record has a hash that is too short and the second a name that leaves the folder.
    // Both are skipped with one problem each, while the third is kept, its hash in capitals being
    // fine.
    auto mixed = platform::BundleManifest::Parse(
        R"({"bundles":[{"name":"a","hash":"short"},{"name":"../b","hash":"0123456789abcdef0123456789abcdef"},)"
        R"({"name":"c","hash":"0123456789ABCDEF0123456789ABCDEF","dependencies":["a"]}]})",
        "manifest");
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->bundles().size(), 1u);
    EXPECT_EQ(mixed->bundles()[0].name, "c");
    EXPECT_EQ(problems().size(), 2u);
    // A manifest must be an object with a list of bundles; a bare array is refused outright rather
    // than read as empty.
    EXPECT_FALSE(platform::BundleManifest::Parse("[1,2]", "manifest"));
}

}  // namespace
