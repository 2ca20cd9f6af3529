// Companion texts, bundle names, the name dictionary, the stored-file cipher and the records'
// opening and closing by the sets of names that use them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BundlePacker.h"
#include "assets/AssetBundleData.h"
#include "assets/AssetBundleLoaderBase.h"
#include "assets/AssetBundleUtility.h"
#include "platform/FileIo.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace Brimlet;
namespace fs = std::filesystem;

// 32 hex digits with the letters in both cases: the parser must take either, while ToHex writes
// lower case.
constexpr const char* kHash = "0123456789abcdef0123456789ABCDEF";

TEST(CompanionText, HashLine) {
    struct Case {
        const char* what;
        std::string text;
        bool found;
    };
    // The line must be indented by four blanks, and a carriage return at its end does no harm. A
    // missing line, three blanks or too few digits all give the zero hash, which stands for "not
    // found".
    const std::vector<Case> cases = {
        {"normal", std::string("ManifestFileVersion: 0\nHashes:\n  AssetFileHash:\n    Hash: ") + kHash + "\nAssets:\n", true},
        {"carriage returns", std::string("Hashes:\r\n    Hash: ") + kHash + "\r\nAssets:\r\n", true},
        {"no hash line", "ManifestFileVersion: 0\nAssets:\n- a/b.csv\nDependencies: []\n", false},
        {"three blanks only", std::string("   Hash: ") + kHash + "\n", false},
        {"short hash", "    Hash: 0123\n", false},
    };
    for (const Case& c : cases) {
        const platform::Hash128 hash = AssetBundleUtility::GetAssetBundleHash(c.text);
        EXPECT_EQ(!hash.IsZero(), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(hash.ToHex(), platform::ToLower(kHash)) << c.what;
        }
    }
}

TEST(CompanionText, AssetListAndRegistration) {
    const std::string text =
        "Assets:\n- Assets/W/TextAssets/v10/tablea/stringtable.csv\n- Assets/W/TextAssets/v10/tablea/a.b.txt\n"
        "- Assets/W/TextAssets/v10/tablea/deeper/hidden.csv\n- Assets/W/TextAssets/v10/TableA/upper.csv\nDependencies: []\n";
    // Each "- " entry between "Assets:" and "Dependencies:" is kept with a "?" in front, so the
    // result can be split at that sign.
    EXPECT_EQ(AssetBundleManifestUtility::GetMinimal(text),
              "?Assets/W/TextAssets/v10/tablea/stringtable.csv?Assets/W/TextAssets/v10/tablea/a.b.txt"
              "?Assets/W/TextAssets/v10/tablea/deeper/hidden.csv?Assets/W/TextAssets/v10/TableA/upper.csv");
    // Without the closing "Dependencies:" line the list has no end, and the result is empty.
    EXPECT_EQ(AssetBundleManifestUtility::GetMinimal("Assets:\n- a/b.csv\n"), "");
    // The same goes for an "Assets:" that is not followed by a line break.
    EXPECT_EQ(AssetBundleManifestUtility::GetMinimal("Assets: - a/b.csv\nDependencies: []"), "");

    struct Loader : AssetBundleLoaderBase {};
    Loader loader;
    loader.AddAssetBundleDictionary(text, "tablea");
    // Its "stringtable" is already taken by tablea, so only "other" is added.
    loader.AddAssetBundleDictionary("Assets:\n- x/tableb/stringtable.csv\n- x/tableb/other.csv\nDependencies: []", "tableb");
    // The key is the file name up to its first dot, so a.b.txt becomes "a". The file must lie
    // directly in the bundle's folder, whose case doesn't matter: TableA/upper.csv belongs to
    // tablea.
    const std::map<std::string, std::string, std::less<>> expected = {
        {"stringtable", "tablea"}, {"a", "tablea"}, {"upper", "tablea"}, {"other", "tableb"}};
    EXPECT_EQ(loader.assetNames(), expected);  // the sub-folder's asset is not reachable; the first bundle keeps a name
}

TEST(BundleNames, OnlyPlainFileNamesBecomePaths) {
    for (const char* good : {"episode004", "clothes004", "table_a", "a-b.c"}) EXPECT_TRUE(AssetBundleUtility::IsSafeBundleName(good)) << good;
    // Beside names that could lead out of the folder, this refuses names the loader's folder uses
    // itself: temp and temp.tmp while saving, and Android for the manifest bundle, here in lower
    // case.
    for (const char* bad : {"", "../x", "a/b", "a\\b", ".hidden", "Episode004", "temp", "temp.tmp", "android", "a b"})
        EXPECT_FALSE(AssetBundleUtility::IsSafeBundleName(bad)) << bad;
    // The base address already ends in a slash, and the result does too, so a file name can be
    // appended.
    EXPECT_EQ(AssetBundleUtility::GetURL("http://h/", "10", E_AssetBundleType::RESOURCE_ASSETS, "Android"),
              "http://h/AssetBundles/10/ResourceAssets/Android/");
}

// A loader over a device folder of the test's own, with records added by hand.
class RecordTest : public brimtest::HeadlessFixture {
protected:
    // Deriving from the base gives the tests access to its protected fields and to AddRecord.
    struct Loader : AssetBundleLoaderBase {
        explicit Loader(fs::path folder, E_AssetBundleType type) {
            Initialize();
            _strLocalPath = std::move(folder);
            _eAssetBundleType = type;
        }
        // The loader owns the record, and the returned reference is for looking at its state.
        // Dependencies are kept as names, so they may name a bundle that is added later or not at
        // all.
        AssetBundleData& Add(const std::string& name, std::vector<std::string> dependencies) {
            AssetBundleData& record = AddRecord(std::make_unique<AssetBundleData>(_eAssetBundleType, name, this));
            record.dependencyNames = std::move(dependencies);
            // The folder in the path must carry the bundle's name, or the dictionary leaves the
            // asset out. For "a" the path x/a/a_text.csv makes "a_text" lead to bundle a.
            AddAssetBundleDictionary("Assets:\n- x/" + name + "/" + name + "_text.csv\nDependencies: []", name);
            return record;
        }
    };

    void SetUp() override {
        HeadlessFixture::SetUp();
        AssetBundleLoaderBase::SetCachePassPhrase("Vrep73#&");
    }
    fs::path Folder() const { return dataDir() / "device"; }
    // A bundle holding "<name>_text.csv", stored plain (resource) or enciphered (text).
    void Store(const std::string& name, bool encipher) {
        platform::BundleWriter writer;
        const std::string text = "text of " + name;
        writer.Add(name + "_text.csv", platform::Bytes(text.begin(), text.end()));
        const platform::Bytes bytes = *writer.ToBytes();
        // Must agree with the loader's type: a text loader deciphers what it reads, a resource
        // loader takes the bytes as they are.
        if (encipher) ASSERT_TRUE(AssetBundleLoaderBase::EncryptFile(bytes, Folder() / name));
        else ASSERT_EQ(platform::WriteFileAtomic(Folder() / name, bytes), platform::WriteResult::Ok);
    }
};

// Follows two kinds of use that keep a bundle open: the assets asked of it by name, and the open
// bundles that depend on it. It closes when both lists are empty.
TEST_F(RecordTest, DirectAndDependencyUsesOpenOnceAndCloseTogether) {
    Loader loader(Folder(), E_AssetBundleType::RESOURCE_ASSETS);
    for (const char* name : {"a", "b", "c", "x", "y"}) Store(name, false);
    AssetBundleData& a = loader.Add("a", {"b"});
    AssetBundleData& b = loader.Add("b", {});
    // No record exists for "unknown"; c must open all the same.
    AssetBundleData& c = loader.Add("c", {"b", "unknown"});
    AssetBundleData& x = loader.Add("x", {"y"});
    AssetBundleData& y = loader.Add("y", {"x"});  // each needs the other: opening ends all the same

    auto first = loader.GetAssetFromAssetBundle<TextAsset>("a_text", true, true);
    auto again = loader.GetAssetFromAssetBundle<TextAsset>("a_text", true, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "text of a");
    EXPECT_EQ(first, again);
    // Two requests for one asset leave one entry, since uses are kept as a set of names and not
    // counted. A single UnloadAsset is therefore enough further down.
    EXPECT_EQ(a.usingAssets(), std::vector<std::string>{"a_text"});
    EXPECT_TRUE(b.isLoaded());
    // b was opened for a and not for an asset of its own, so it lists a as a reference.
    EXPECT_EQ(b.loadedReferences(), std::vector<std::string>{"a"});
    EXPECT_FALSE(c.isLoaded());

    // c asked for directly keeps b open after a lets go of it.
    ASSERT_TRUE(loader.GetAssetFromAssetBundle<TextAsset>("c_text", true, true));
    // a had this one use, so it closes and takes its name off b. b still has c on its list and
    // stays open.
    EXPECT_TRUE(loader.UnloadAsset("a_text"));
    EXPECT_FALSE(a.isLoaded());
    EXPECT_EQ(a.eLoadState, AssetBundleData::E_LoadState::UNLOAD);
    EXPECT_TRUE(b.isLoaded());
    EXPECT_EQ(first->text, "text of a");  // what was handed out outlives the closed bundle

    // The last reference to b goes with c, so both close.
    EXPECT_TRUE(loader.UnloadAsset("c_text"));
    EXPECT_FALSE(c.isLoaded());
    EXPECT_FALSE(b.isLoaded());
    // A name that no bundle holds gives false.
    EXPECT_FALSE(loader.UnloadAsset("nothing"));

    // A bundle asked for directly stays open until its own asset is released.
    ASSERT_TRUE(loader.GetAssetFromAssetBundle<TextAsset>("b_text", true, true));
    ASSERT_TRUE(loader.GetAssetFromAssetBundle<TextAsset>("c_text", true, true));
    // c takes its reference away, but b_text is still in use, so b stays open.
    loader.UnloadAsset("c_text");
    EXPECT_TRUE(b.isLoaded());
    // With false, a bundle that is still in use is spared.
    loader.UnloadAllAssetBundle(false);
    EXPECT_TRUE(b.isLoaded());

    ASSERT_TRUE(loader.GetAssetFromAssetBundle<TextAsset>("x_text", true, true));
    EXPECT_TRUE(y.isLoaded());
    // Opening x opens y, which in turn needs x, so each ends up on the other's list.
    EXPECT_EQ(x.loadedReferences(), std::vector<std::string>{"y"});
    EXPECT_EQ(y.loadedReferences(), std::vector<std::string>{"x"});

    // With true, everything closes whatever its lists say, including x and y, which hold each
    // other.
    loader.UnloadAllAssetBundle(true);
    for (AssetBundleData* record : {&a, &b, &c, &x, &y}) EXPECT_FALSE(record->isLoaded()) << record->assetBundleName;
}

TEST_F(RecordTest, MixedCaseNamesFindLowerCaseBundles) {
    Loader loader(Folder(), E_AssetBundleType::RESOURCE_ASSETS);
    Store("episode004", false);
    loader.Add("episode004", {});
    EXPECT_NE(loader.GetAssetBundleData("Episode004"), nullptr);
    EXPECT_TRUE(loader.IsDownloadedAssetBundle("Episode004"));
    // Seen from the device folder, this path leads to the very file stored above, so the refusal
    // comes from the name and not from a missing file.
    EXPECT_FALSE(loader.IsDownloadedAssetBundle("../device/episode004"));
}

TEST_F(RecordTest, AnUndecipherableTextBundleGivesNothingAndSaysSo) {
    Loader loader(Folder(), E_AssetBundleType::TEXT_ASSETS);
    Store("a", true);
    auto bytes = *platform::ReadFileBytes(Folder() / "a");
    // The cipher works in blocks of 16 bytes, so a length that is no multiple of 16 can't be
    // deciphered.
    bytes.resize(bytes.size() - 3);  // no longer whole blocks
    ASSERT_EQ(platform::WriteFileAtomic(Folder() / "a", bytes), platform::WriteResult::Ok);
    AssetBundleData& a = loader.Add("a", {});
    // Only problems reported from here on count as this bundle's.
    const size_t before = problems().size();
    EXPECT_EQ(loader.GetAssetFromAssetBundle<TextAsset>("a_text", true, true), nullptr);
    // LOADED says that the attempt is over, not that it worked; isLoaded tells whether a bundle is
    // held.
    EXPECT_EQ(a.eLoadState, AssetBundleData::E_LoadState::LOADED);
    EXPECT_FALSE(a.isLoaded());
    // A second request gives null again and doesn't take the finished state for a usable bundle.
    EXPECT_EQ(loader.GetAssetFromAssetBundle<TextAsset>("a_text", true, true), nullptr);
    bool named = false;
    for (size_t i = before; i < problems().size(); ++i)
        named |= problems()[i].find("AssetBundle is null [assetBundleName_ = a") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(RecordTest, EnciphersEmptyInputToOneBlock) {
    ASSERT_TRUE(AssetBundleLoaderBase::EncryptFile({}, Folder() / "empty"));
    // Padding always adds at least one byte, so even empty input fills a whole block.
    EXPECT_EQ(fs::file_size(Folder() / "empty"), 16u);
    // An empty stored file deciphers to empty bytes, while a missing one gives no value, so a
    // caller can tell them apart.
    EXPECT_EQ(AssetBundleLoaderBase::DecryptFile(Folder() / "empty"), platform::Bytes{});
    EXPECT_EQ(AssetBundleLoaderBase::DecryptFile(Folder() / "missing"), std::nullopt);
}

TEST_F(RecordTest, AStoredManifestBundleIsReplacedOnlyByOneThatOpens) {
    Loader loader(Folder(), E_AssetBundleType::RESOURCE_ASSETS);
    // A manifest bundle is an ordinary bundle whose single asset is the manifest as JSON.
    platform::BundleManifest manifest;
    manifest.Add({"a", platform::Hash128::Of(platform::AsBytes("a")), {}});
    platform::BundleWriter writer;
    const std::string json = manifest.ToJson();
    writer.Add("assetbundlemanifest", platform::Bytes(json.begin(), json.end()));
    const platform::Bytes good = *writer.ToBytes();

    // Bytes that open as a manifest bundle are stored under the platform's name and answered as a
    // manifest.
    EXPECT_EQ(loader.CreateManageFile(platform::ToString(good)) != nullptr, true);
    ASSERT_TRUE(fs::exists(Folder() / "Android"));
    auto kept = loader.CreateManageFile("not a bundle");
    ASSERT_TRUE(kept);  // the stored copy answers
    // The stored file is byte for byte the good one, so the bad download was refused before it
    // could replace anything.
    EXPECT_EQ(*platform::ReadFileBytes(Folder() / "Android"), good);
    EXPECT_FALSE(fs::exists(Folder() / "temp.tmp"));

    ASSERT_EQ(platform::WriteFileAtomic(Folder() / "Android", platform::AsBytes("garbage")), platform::WriteResult::Ok);
    // A stored file that doesn't open gives null and is deleted on the way.
    EXPECT_EQ(loader.GetAssetBundle(), nullptr);
    EXPECT_FALSE(fs::exists(Folder() / "Android"));  // the next check fetches or seeds a fresh one
}

}  // namespace

namespace {

// The waiting counterpart of the mutual case above: x waits for y and z while y waits for x, and
// neither may hold the other up forever.
TEST_F(RecordTest, WaitingOpensEndForBundlesThatNeedEachOther) {
    Loader loader(Folder(), E_AssetBundleType::RESOURCE_ASSETS);
    for (const char* name : {"x", "y", "z"}) Store(name, false);
    AssetBundleData& x = loader.Add("x", {"y", "z"});
    AssetBundleData& y = loader.Add("y", {"x"});
    AssetBundleData& z = loader.Add("z", {});
    std::shared_ptr<TextAsset> got;
    int calls = 0;
    x.GetAssetAsync<TextAsset>("x_text", true, [&](std::shared_ptr<TextAsset> asset) {
        ++calls;
        got = std::move(asset);
    });
    // The request returns at once with the opening under way; the callback comes in a later frame.
    EXPECT_EQ(x.eLoadState, AssetBundleData::E_LoadState::LOADING);
    // The limit of 120 frames turns a wait that doesn't end into a failed check and not a hanging
    // test.
    for (int i = 0; i < 120 && calls == 0; ++i) AdvanceFrames(1);
    // Exactly one call, though x is reached both by the request and as a dependency of y.
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "text of x");
    // The dependencies must have finished as well, y included, which needed x while x was still
    // opening.
    for (AssetBundleData* record : {&x, &y, &z}) {
        EXPECT_EQ(record->eLoadState, AssetBundleData::E_LoadState::LOADED) << record->assetBundleName;
        EXPECT_TRUE(record->isLoaded()) << record->assetBundleName;
    }
    EXPECT_EQ(x.usingAssets(), std::vector<std::string>{"x_text"});
    // Only x needs z, so z lists x alone.
    EXPECT_EQ(z.loadedReferences(), std::vector<std::string>{"x"});
}

}  // namespace

namespace {

TEST_F(RecordTest, MutualDependenciesAreReportedForTheContentTools) {
    platform::BundleManifest manifest;
    manifest.Add({"a", platform::Hash128::Of(platform::AsBytes("a")), {"b"}});
    manifest.Add({"b", platform::Hash128::Of(platform::AsBytes("b")), {"a", "c"}});
    manifest.Add({"c", platform::Hash128::Of(platform::AsBytes("c")), {}});
    // True even though a and b need each other: that is reported as a problem, but the manifest
    // still passes.
    EXPECT_TRUE(AssetBundleUtility::TestAssetBundleManifest(&manifest));
    std::vector<std::string> pairs;
    for (const std::string& problem : problems())
        if (problem.find("depend on each other") != std::string::npos) pairs.push_back(problem);
    // a names b and b names a, which gives two reports. b also needs c, but c needs nothing, so
    // that pair is not reported.
    ASSERT_EQ(pairs.size(), 2u);  // once from each side, in manifest order
    EXPECT_NE(pairs[0].find("The bundles a and b"), std::string::npos);
    // Without a manifest the answer is false.
    EXPECT_FALSE(AssetBundleUtility::TestAssetBundleManifest(nullptr));
}

}  // namespace
