// The text loader, the resource loader and the manager against the devserver with faults:
// seeding, the check, the all-or-nothing download, sizes and progress, and the registered names.
#include "BundleServerFixture.h"

namespace {

using namespace bundletest;
using namespace Brimlet;
namespace fs = std::filesystem;

// The package holds version 1 of the three tables and the server a newer strings table only. The
// device is seeded from the package first, so one bundle is left to fetch and the unchanged ones
// cost no request.
TEST_F(TextLoaderTest, FirstStartSeedsThenTakesOnlyTheChangedBundles) {
    Build(Tables("strings 2", "levels 1", "props 1"), served());
    auto loader = Start();
    EXPECT_EQ(rt::PlayerPrefs::GetString("appVersion"), "10");
    EXPECT_EQ(Texts(*loader), (std::vector<std::string>{"strings 2", "levels 1", "props 1"}));
    EXPECT_EQ(Hits("tablea"), 1);
    EXPECT_EQ(Hits("tableb"), 0);
    // The manifest is kept byte for byte as served, unlike the bundles beside it.
    EXPECT_EQ(Stored("Android"), Of(served() / "Android"));
    EXPECT_NE(Stored("tablea"), Of(served() / "tablea"));  // stored enciphered
    ExpectNoLeftovers();
    EXPECT_FALSE(loader->workedFromDevice());
    EXPECT_FALSE(loader->downloadFailed());
}

TEST_F(TextLoaderTest, WithoutTheServerTheDeviceCopyServes) {
    Build(Tables("strings 2", "levels 2", "props 2"), served());
    Start();
    Build(Tables("strings 3", "levels 3", "props 3"), package());  // a seed now would show
    // Nothing answers at this address, so the loader has to work from what the first start stored.
    auto offline = Start("http://127.0.0.1:1/");
    EXPECT_TRUE(offline->workedFromDevice());
    EXPECT_EQ(Texts(*offline), (std::vector<std::string>{"strings 2", "levels 2", "props 2"}));
    ExpectNoLeftovers();
}

TEST_F(TextLoaderTest, AFailedDownloadKeepsTheStoredSetAndTheNextStartTriesAgain) {
    // These files are never served as they are. They supply real bundle bytes whose hash does not
    // match the served manifest, for the OtherBytes fault.
    Build(Tables("strings 9", "levels 9", "props 9"), dataDir() / "other");
    otherBytes_ = Of(dataDir() / "other" / "tableb");
    Build(Tables("strings 2", "levels 2", "props 2"), served());
    struct Case {
        const char* what;
        std::string file;
        Fault fault;
    };
    // Each fault hits the second bundle or its companion. The first bundle may already have
    // arrived by then, yet its new text must not appear: the set changes as a whole or not at all.
    const std::vector<Case> cases = {
        {"a 500 for the second bundle", "tableb", Fault::Status500},
        {"a 500 for its companion", "tableb.manifest", Fault::Status500},
        {"a cut body", "tableb", Fault::Cut},
        {"a stall past our time-out", "tableb", Fault::Stall},
        {"bytes of another hash", "tableb", Fault::OtherBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the device folder and the preferences makes each case a first start, so the
        // seeded version 1 is what a failed download falls back to.
        fs::remove_all(device());
        rt::PlayerPrefs::DeleteAll();
        ClearFaultsAndHits();
        Inject(c.file, c.fault);
        auto failed = Start();
        EXPECT_TRUE(failed->downloadFailed());
        EXPECT_EQ(Texts(*failed), (std::vector<std::string>{"strings 1", "levels 1", "props 1"}));
        EXPECT_EQ(Stored("Android"), Of(package() / "Android"));  // the old manifest stays with its bundles
        ExpectNoLeftovers();

        // With the fault gone the next start must take all three tables, which shows that the
        // failed one did not record the new manifest.
        ClearFaultsAndHits();
        auto retried = Start();
        EXPECT_FALSE(retried->downloadFailed());
        EXPECT_EQ(Texts(*retried), (std::vector<std::string>{"strings 2", "levels 2", "props 2"}));
        EXPECT_EQ(Stored("Android"), Of(served() / "Android"));
    }
}

TEST_F(TextLoaderTest, ADamagedStoredBundleIsNotTrusted) {
    Start();
    // XOR with a nonzero value always changes the byte, and the length stays the same, so the
    // damage shows only in the content and not in the file size.
    auto damage = [&] {
        platform::Bytes bytes = Stored("tablea");
        bytes[bytes.size() / 2] ^= 0x5a;
        ASSERT_EQ(platform::WriteFileAtomic(device() / "tablea", bytes), platform::WriteResult::Ok);
    };
    damage();
    // The hits of the first start are cleared, so the one counted below is caused by the damage.
    // The served bundle itself has not changed.
    ClearFaultsAndHits();
    auto online = Start();
    EXPECT_EQ(Hits("tablea"), 1);  // fetched again
    EXPECT_EQ(Text(*online, "stringtable"), "strings 1");

    damage();
    auto offline = Start("http://127.0.0.1:1/");  // restored from the package
    EXPECT_EQ(Text(*offline, "stringtable"), "strings 1");
}

TEST_F(TextLoaderTest, ANewBundleThatFailsLeavesTheNewerTablesInPlace) {
    Build(Tables("strings 2", "levels 1", "props 1"), served());
    Start();
    // The manifest is kept from after the successful start, to prove later that a failed update
    // did not replace it.
    const platform::Bytes firstManifest = Stored("Android");
    // The three known tables stay as they were and a fourth bundle is added, so the failure
    // concerns nothing that is already stored.
    Family withNew = Tables("strings 2", "levels 1", "props 1");
    withNew["tabled"] = {"extra.csv", "extra 1"};
    Build(withNew, served());
    Inject("tabled", Fault::Status500);
    auto loader = Start();
    EXPECT_TRUE(loader->downloadFailed());
    EXPECT_EQ(Texts(*loader), (std::vector<std::string>{"strings 2", "levels 1", "props 1"}));  // no seed over them
    // The failed bundle's table is simply absent; the manifest in use does not list it.
    EXPECT_EQ(Text(*loader, "extra"), "(none)");
    EXPECT_EQ(Stored("Android"), firstManifest);
}

TEST_F(TextLoaderTest, ABundleThatInflatesPastItsCapLeavesTheStoredTablesInPlace) {
    Family huge = Tables("strings 2", "levels 2", "props 2");
    // 65u << 20 is 68,157,440 bytes of one letter. Such a run compresses to very little, so the
    // transfer is small and the size shows only while inflating.
    huge["tableb"].second = std::string(65u << 20, 'x');
    Build(huge, served());
    auto loader = Start();
    // The bundle arrives whole and still counts as a failed download, so the seeded set and its
    // manifest stay.
    EXPECT_TRUE(loader->downloadFailed());
    EXPECT_EQ(Texts(*loader), (std::vector<std::string>{"strings 1", "levels 1", "props 1"}));
    EXPECT_EQ(Stored("Android"), Of(package() / "Android"));
    ExpectNoLeftovers();
}

TEST_F(TextLoaderTest, ABundleThatDoesNotOpenIsFetchedAgainOnceConfirmed) {
    // The recorder keeps each alert's message, button and handler, so the test can read the alert
    // and press it when it chooses.
    platform::RecordingDialogs dialogs;
    AssetBundleLoaderBase::nativeDialogs = &dialogs;
    Build(Tables("strings 2", "levels 1", "props 1"), served());
    Inject("tablea", Fault::GarbageOnce);
    bool done = false;
    // The loader is set up by hand because the routine stops at the alert. Start hands back a
    // loader whose routine has ended, and this one ends only after the press.
    auto loader = std::make_unique<AssetBundleTextAssets>();
    loader->packagePath = package();
    loader->localPath = device();
    loader->http = http_.get();
    loader->contentServerUrl = frontUrl();
    AssetBundleManager::Instance()->StartRoutine(loader->SaveAndCheckAssetBundle([&] { done = true; }));
    // The wait ends at the alert and not at done, which cannot be set before the press.
    for (int i = 0; i < 3000 && dialogs.alerts.empty(); ++i) {
        AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0].message, "The File is invalid.\nDownload again");
    EXPECT_EQ(dialogs.alerts[0].button, "OK");
    AdvanceFrames(5);
    EXPECT_FALSE(done);  // waits for the press
    dialogs.alerts[0].onPressed();
    for (int i = 0; i < 3000 && !done; ++i) {
        AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    // One hit brought the garbage and the second, after the press, the real bundle.
    EXPECT_EQ(Hits("tablea"), 2);
    EXPECT_EQ(Text(*loader, "stringtable"), "strings 2");
}

// ---- the resource family ----

class ResourceLoaderTest : public TextLoaderTest {
protected:
    using Reason = AssetBundleResourceAssets::E_FailReason;
    // Empty optionals mean that no callback has come yet. Check fills total or failure, and
    // Download sets complete or failure.
    struct Outcome {
        std::optional<std::uint64_t> total;
        std::optional<Reason> failure;
        bool complete = false;
        std::vector<int> progressIndexes;
    };
    // The base comes first because it provides the client and the server used here. The paths, the
    // address and the time-out are set before Initialize, and the 300 ms limit keeps the stall
    // case short.
    void SetUp() override {
        TextLoaderTest::SetUp();
        Build(Episodes("house 1", "house5 1"), servedResources());
        loader_ = std::make_unique<AssetBundleResourceAssets>();
        loader_->localPath = dataDir() / "resources";
        loader_->http = http_.get();
        loader_->contentServerUrl = frontUrl();
        loader_->requestTimeout = std::chrono::milliseconds(300);
        loader_->Initialize();
    }
    // The loader holds a plain pointer to the client that the base owns, so it has to go before
    // the base tears down.
    void TearDown() override {
        loader_.reset();
        TextLoaderTest::TearDown();
    }
    template <class Done>
    void RunUntil(Done done) {
        // When the tries run out, the EXPECT records a failure and the test goes on instead of
        // hanging, so callers still look at the outcome they get.
        for (int i = 0; i < 5000 && !done(); ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done());
    }
    Outcome Check(std::vector<std::string> names) {
        // The callbacks write to this local by reference, so the function waits for one of them
        // before it returns.
        Outcome out;
        loader_->CheckFileSize(names, [&](std::uint64_t total) { out.total = total; }, [&](Reason r) { out.failure = r; });
        RunUntil([&] { return out.total || out.failure; });
        return out;
    }
    Outcome Download() {
        Outcome out;
        loader_->Download([&](std::uint64_t, std::uint64_t, std::uint64_t, int current, int) {
            // Progress is reported many times for a bundle, and only a change of index is kept: 1,
            // 1, 1, 2, 2 becomes {1, 2}.
            if (out.progressIndexes.empty() || out.progressIndexes.back() != current) out.progressIndexes.push_back(current);
        }, [&] { out.complete = true; }, [&](Reason r) { out.failure = r; });
        RunUntil([&] { return out.complete || out.failure; });
        return out;
    }
    std::string House(const std::string& name) {
        auto asset = loader_->GetAssetFromAssetBundle<TextAsset>(name, true, true);
        return asset ? asset->text : "(none)";
    }
    fs::path stored() const { return dataDir() / "resources"; }

    std::unique_ptr<AssetBundleResourceAssets> loader_;
};

TEST_F(ResourceLoaderTest, ChecksSizesThenDownloadsWithProgress) {
    // Names are matched without regard to case. The path that leads out of the folder adds nothing
    // to the total and does not fail the check.
    Outcome check = Check({"Episode004", "Clothes004", "../escape"});
    ASSERT_TRUE(check.total);
    EXPECT_EQ(*check.total, fs::file_size(servedResources() / "episode004") + fs::file_size(servedResources() / "clothes004"));
    Outcome download = Download();
    EXPECT_TRUE(download.complete);
    EXPECT_EQ(download.progressIndexes, (std::vector<int>{1, 2}));
    EXPECT_FALSE(loader_->isDownloading());
    EXPECT_TRUE(loader_->IsDownloadedAssetBundle("Episode004"));
    EXPECT_FALSE(fs::exists(stored() / "episode005"));
    EXPECT_EQ(Of(stored() / "episode004"), Of(servedResources() / "episode004"));  // stored plain
    EXPECT_EQ(House("house4"), "house 1");

    // A total of 0 is a successful check with nothing to fetch, which differs from an empty total.
    EXPECT_EQ(Check({"Episode004"}).total, 0u);  // stored and unchanged

    // A changed bundle is listed with any request while it is not open; an open one is kept.
    Build(Episodes("house 2", "house5 1"), servedResources());
    // House("house4") above opened episode004, so its new version is left out of this total. After
    // the unload, the same request counts both files.
    EXPECT_EQ(Check({"episode005"}).total, fs::file_size(servedResources() / "episode005"));
    loader_->UnloadAllAssetBundle(true);
    EXPECT_EQ(Check({"episode005"}).total,
              fs::file_size(servedResources() / "episode004") + fs::file_size(servedResources() / "episode005"));
    EXPECT_TRUE(Download().complete);
    EXPECT_EQ(House("house4"), "house 2");
    EXPECT_EQ(House("house5"), "house5 1");
}

TEST_F(ResourceLoaderTest, AStoredCompanionThatDoesNotDecipherDropsItsBundle) {
    ASSERT_TRUE(Check({"episode004"}).total);
    ASSERT_TRUE(Download().complete);
    // The bundle is closed first, since a check leaves open ones as they are.
    loader_->UnloadAllAssetBundle(true);
    ASSERT_EQ(platform::WriteFileAtomic(stored() / "episode004.manifest", platform::AsBytes("garbage")), platform::WriteResult::Ok);
    // No bundle is asked for, yet the check goes over the stored ones and removes the pair whose
    // companion cannot be read. Asked for by name afterwards, the bundle counts at its full size
    // again.
    EXPECT_EQ(Check({}).total, 0u);
    EXPECT_FALSE(fs::exists(stored() / "episode004"));
    EXPECT_FALSE(fs::exists(stored() / "episode004.manifest"));
    EXPECT_EQ(Check({"Episode004"}).total, fs::file_size(servedResources() / "episode004"));
}

TEST_F(ResourceLoaderTest, FailuresStayFailuresAndKeepWhatWorked) {
    // This build gives the OtherBytes fault an episode005 whose hash does not match the served
    // manifest.
    Build(Episodes("house 9", "house5 9"), dataDir() / "other");
    otherBytes_ = Of(dataDir() / "other" / "episode005");
    ASSERT_TRUE(Check({"episode004"}).total);
    ASSERT_TRUE(Download().complete);
    loader_->UnloadAllAssetBundle(true);
    Build(Episodes("house 2", "house5 1"), servedResources());  // episode004 now a patch

    struct Case {
        const char* what;
        std::string file;
        Fault fault;
        bool inCheck;
        Reason reason;
    };
    // The order matters, since the cases share one stored folder. The failing patch of episode004
    // comes before the other download cases, because the first of those brings the patch in and
    // leaves nothing to patch.
    const std::vector<Case> cases = {
        {"the manifest bundle and no stored copy", "Android", Fault::Status500, true, Reason::MANAGE_NOT_EXIST},
        {"a size query that fails", "episode005", Fault::Status500, true, Reason::RESOURCE_NETWORK},
        {"the patch of a stored bundle", "episode004", Fault::Status500, false, Reason::RESOURCE_NETWORK},
        {"a cut bundle", "episode005", Fault::Cut, false, Reason::RESOURCE_NETWORK},
        {"a stall past our time-out", "episode005", Fault::Stall, false, Reason::RESOURCE_NETWORK},
        {"bytes of another hash", "episode005", Fault::OtherBytes, false, Reason::RESOURCE_NETWORK},
        {"its companion", "episode005.manifest", Fault::Status500, false, Reason::MANIFEST_NETWORK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearFaultsAndHits();
        // A stored manifest would let the check go on without the server, so it is removed for
        // this case.
        if (c.file == "Android") fs::remove(stored() / "Android");
        if (c.inCheck) Inject(c.file, c.fault);
        Outcome check = Check({"episode005"});
        if (c.inCheck) {
            EXPECT_EQ(check.failure, c.reason);
            EXPECT_FALSE(check.total);
            continue;
        }
        ASSERT_TRUE(check.total);
        // Download faults are set after the check. Set earlier, they could fail the size query and
        // the download would never be reached.
        Inject(c.file, c.fault);
        Outcome download = Download();
        EXPECT_FALSE(download.complete);
        EXPECT_EQ(download.failure, c.reason);
        EXPECT_FALSE(loader_->isDownloading());
        EXPECT_FALSE(fs::exists(stored() / "episode005"));
        EXPECT_FALSE(fs::exists(stored() / "episode005.manifest"));
        EXPECT_TRUE(fs::exists(stored() / "episode004"));  // the working bundle stays
        // When the patch itself fails, the stored version 1 still opens. In the other cases the
        // patch of episode004 stays, although episode005 failed in the same download.
        EXPECT_EQ(House("house4"), c.file == "episode004" ? "house 1" : "house 2");
        // House left episode004 open, and the next check would pass over its pending patch unless
        // it is closed here.
        loader_->UnloadAllAssetBundle(true);
    }
}

// ---- the manager's flows ----

// The least download popup: it starts the download at once and ends with its outcome.
struct FakeUi : AssetBundleManager::DownloadUi {
    // Each popup is recorded by the size it was given, so the list tells how often one was shown
    // and for how many bytes.
    std::vector<std::uint64_t> popups;
    int again = 0, downloading = 0, failures = 0, buttons = 0;
    // The two answers to a failed check are stored and not called, so a test decides when to
    // cancel or retry.
    std::function<void()> cancel, retry;
    void ShowDownloadPopup(std::uint64_t size, AssetBundleManager::E_Type, const std::string&,
                           AssetBundleManager::DownloadComplete onComplete) override {
        popups.push_back(size);
        // No progress callback is given, and both endings lead to the same completion: true when
        // the bundles are there, false for any failure reason.
        AssetBundleManager::Instance()->resourceAssets()->Download(
            nullptr, [onComplete] { onComplete(true); }, [onComplete](AssetBundleResourceAssets::E_FailReason) { onComplete(false); });
    }
    void ShowDownloadPopupAgain() override { ++again; }
    void ShowDownloading() override { ++downloading; }
    void ShowCheckFailed(std::function<void()> onCancel, std::function<void()> onRetry) override {
        ++failures;
        cancel = std::move(onCancel);
        retry = std::move(onRetry);
    }
    void EnableLobbyDownloadButton() override { ++buttons; }
};

// Drives the manager with FakeUi in place of real popups, so each decision shows as a counter or a
// recorded size, and the outcome comes through the request's own callback.
class ManagerTest : public TextLoaderTest {
protected:
    void SetUp() override {
        TextLoaderTest::SetUp();
        Build(Episodes("house 1", "house5 1"), servedResources());
        StartManager(ui_);
    }
    // The outcome of one request: nothing yet, or whether its bundles are there.
    std::optional<bool> Episode(int n, AssetBundleManager::E_Type type = AssetBundleManager::E_Type::NEW_EPISODE_FORCE) {
        // The loop can end before the request does, so the callback shares ownership of the result
        // instead of pointing into this frame.
        auto result = std::make_shared<std::optional<bool>>();
        AssetBundleManager::Instance()->DownloadEpisode(n, type, "", [result](bool ok) { *result = ok; });
        // A failed check also ends the wait, and the result is then empty. Once failures is above
        // zero this helper no longer waits, so later requests in such a test go to the manager
        // directly.
        for (int i = 0; i < 5000 && !*result && ui_.failures == 0; ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *result;
    }
    // A member, because the manager is given it in SetUp and calls it for as long as the test
    // runs.
    FakeUi ui_;
};

TEST_F(ManagerTest, StartUpThenEpisodesAsTheyAreNeeded) {
    AssetBundleManager* manager = AssetBundleManager::Instance();
    EXPECT_EQ(Text(*manager->textAssets(), "stringtable"), "strings 1");
    ASSERT_NE(manager->resourceAssets(), nullptr);

    // Episode 3 needs no download, so the request succeeds without a popup.
    EXPECT_EQ(Episode(3), true);
    EXPECT_TRUE(ui_.popups.empty());
    EXPECT_FALSE(manager->IsNeedToDownload(3));
    EXPECT_TRUE(manager->IsNeedToDownload(5));

    EXPECT_EQ(Episode(5), true);  // its house and the episode-4 clothes
    ASSERT_EQ(ui_.popups.size(), 1u);
    EXPECT_EQ(ui_.popups[0], fs::file_size(servedResources() / "episode005") + fs::file_size(servedResources() / "clothes004"));
    EXPECT_FALSE(manager->IsNeedToDownload(5));
    EXPECT_TRUE(manager->resourceAssets()->IsDownloadedAssetBundle("Clothes004"));

    EXPECT_EQ(Episode(5), true);
    EXPECT_EQ(ui_.popups.size(), 1u);  // nothing more to fetch

    auto patched = std::make_shared<std::optional<bool>>();
    // Patch reports success even when there is nothing to fetch, so its caller needs no separate
    // case for that.
    manager->Patch(5, [patched](bool ok) { *patched = ok; });
    Settle([&] { return patched->has_value(); });
    EXPECT_EQ(*patched, true);
    EXPECT_EQ(ui_.popups.size(), 1u);  // unchanged: no popup
}

TEST_F(ManagerTest, ACancelledCheckIsAFailureAndARetryCanSucceed) {
    // The stored manifest is removed as well, because the check could otherwise go on from it.
    fs::remove(dataDir() / "resources" / "Android");
    Inject("Android", Fault::Status500);
    // Empty and not false: the failure is shown, but nobody has answered it yet.
    EXPECT_EQ(Episode(4), std::nullopt);
    ASSERT_EQ(ui_.failures, 1);
    // ok starts as true, so finding it false later proves that the callback delivered the failure.
    bool done = false, ok = true;
    AssetBundleManager::Instance()->DownloadEpisode(4, AssetBundleManager::E_Type::NEW_EPISODE_FORCE, "", [&](bool result) {
        done = true;
        ok = result;
    });
    Settle([&] { return ui_.failures == 2; });
    // Cancel answers at once, so done can be checked without advancing a frame.
    ui_.cancel();
    EXPECT_TRUE(done);
    EXPECT_FALSE(ok);  // the caller stays where it is

    ClearFaultsAndHits();
    done = false;
    // The retry belongs to the same failed check that was cancelled above and reports to the same
    // callback, which is why done is reset first.
    ui_.retry();
    Settle([&] { return done; });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(AssetBundleManager::Instance()->resourceAssets()->IsDownloadedAssetBundle("episode004"));
}

TEST_F(ManagerTest, ANewRequestDuringADownloadTakesOverItsCompletion) {
    AssetBundleManager* manager = AssetBundleManager::Instance();
    bool first = false, second = false;
    manager->DownloadEpisode(4, AssetBundleManager::E_Type::NEW_EPISODE_MANUALLY, "Lobby", [&](bool) { first = true; });
    Settle([&] { return manager->resourceAssets()->isDownloading(); });
    // A second manual request brings the popup back instead of starting another download. Its
    // callback sets the same flag as the first, so the final check covers both replaced callbacks.
    manager->DownloadEpisode(4, AssetBundleManager::E_Type::NEW_EPISODE_MANUALLY, "Lobby", [&](bool) { first = true; });
    EXPECT_EQ(ui_.again, 1);
    // A forced request shows the downloading message and also becomes the one that is told of the
    // end.
    manager->DownloadEpisode(4, AssetBundleManager::E_Type::NEW_EPISODE_FORCE, "", [&](bool ok) { second = ok; });
    EXPECT_EQ(ui_.downloading, 1);
    // second takes the value of ok, so the wait ends only when the running download succeeds.
    Settle([&] { return second; });
    EXPECT_FALSE(first);
}

}  // namespace
