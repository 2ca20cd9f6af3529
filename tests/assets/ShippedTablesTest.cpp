// The data tables as the content build ships them: the text bundle "tables", read through the
// text loader's bundle path as downloaded tables are, with no server to reach.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleTextAssets.h"
#include "platform/FileIo.h"
#include "platform/HttpClient.h"
#include "support/HeadlessFixture.h"
#include "tables/TableSchema.h"

namespace {

using namespace Brimlet;
namespace fs = std::filesystem;

// Runs the loader's whole start-up routine against the built content, then compares the text of
// each table in the schema list with the plain CSV of the same build. A table left out of the
// bundle or changed on its way through it fails under its own name.
class ShippedTablesTest : public brimtest::HeadlessFixture {};

TEST_F(ShippedTablesTest, EveryTableComesFromTheTablesBundle) {
    AssetBundleLoaderBase::SetCachePassPhrase("Vrep73#&");
    platform::HttpClient http;
    // Replies are handed over on the main thread as frames pass, so the wait below has to keep
    // advancing frames.
    http.PollEachFrame(engine().mainThread());
    AssetBundleTextAssets loader;
    loader.packagePath = fs::path(BRIM_BUILT_CONTENT_DIR) / "TextAssets";
    loader.localPath = dataDir() / "TextAssets";
    loader.http = &http;
    loader.contentServerUrl = "http://127.0.0.1:9/";  // nothing listens: the shipped copy serves
    // The short limit keeps the unreachable server from holding up the test.
    loader.requestTimeout = std::chrono::milliseconds(200);
    bool done = false;
    AssetBundleManager::Instance()->StartRoutine(loader.SaveAndCheckAssetBundle([&] { done = true; }));
    // The loop is bounded, so a routine that never finishes fails the ASSERT instead of hanging.
    // The sleep gives the network side real time, which advancing frames alone may not.
    for (int i = 0; i < 3000 && !done; ++i) {
        AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    for (const TableSchema& schema : AllTableSchemas()) {
        const std::string name(schema.name);
        SCOPED_TRACE(name);
        // The loader's map leads from an asset name to its bundle, and each table has to lead to
        // the same one.
        const auto entry = loader.assetNames().find(name);
        ASSERT_NE(entry, loader.assetNames().end());
        EXPECT_EQ(entry->second, "tables");
        const std::shared_ptr<TextAsset> asset = loader.GetAssetFromAssetBundle<TextAsset>(name, true, true);
        ASSERT_TRUE(asset);
        const auto plain = platform::ReadFileBytes(fs::path(BRIM_BUILT_CONTENT_DIR) / "tables" / (name + ".csv"));
        ASSERT_TRUE(plain);
        EXPECT_EQ(asset->text, platform::ToString(*plain));
    }
    // The loader and the client are locals, so the bundles are closed, the manager is released and
    // one more frame is run while both still exist.
    loader.UnloadAllAssetBundle(true);
    AssetBundleManager::Release();
    AdvanceFrames(1);
}

}  // namespace
