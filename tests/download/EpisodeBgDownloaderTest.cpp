// The episode-move pictures: fetched once from the content server under their version, stored
// as fetched, decoded and then answered from memory; a failure retried by the next poll; one
// request per picture in flight; a rise of the version clearing the old folder.
#include "download/EpisodeBgDownloader.h"

#include "BundleServerFixture.h"
#include "runtime/Application.h"
#include "runtime/render/Graphics.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"

namespace {

using namespace bundletest;
using namespace Brimlet;

// Drives the picture downloader by polling it, against a local content server that counts requests
// and can be told to fail. A poll that finds no picture starts a fetch and returns false; the
// completion runs in a later frame, so tests must advance frames before polling can succeed. The
// pictures are served from a copy in the test's data folder, which lets a test add a version. The
// tests call Check before their first poll.
class EpisodeBgDownloaderTest : public TextLoaderTest {
protected:
    void SetUp() override {
        TextLoaderTest::SetUp();
        PlayerPrefsManager::SetUID("uid");
        GameConfig::option.DOWNLOAD_VER = 1;
        AssetBundleManager::contentServerUrl = frontUrl();
        fs::copy(fs::path(BRIM_CONTENT_SERVER_DIR) / "AssetBundles" / "EpisodeMoveBg", pictures(), fs::copy_options::recursive);
        downloader_ = std::make_unique<EpisodeBgDownloader>();
    }
    void TearDown() override {
        downloader_.reset();
        PlayerPrefsManager::Reset();
        TextLoaderTest::TearDown();
    }
    fs::path pictures() const { return dataDir() / "server" / "AssetBundles" / "EpisodeMoveBg"; }
    // Polls as the cards do until the picture is there; gives whether it came.
    bool PollUntilLoaded(int episode, rt::TextureId& texture) {
        // Up to 2000 polls. The frame lets a finished request complete, and the millisecond of
        // sleep gives the server time to answer.
        for (int i = 0; i < 2000; ++i) {
            if (downloader_->TryGetTexture(episode, texture)) return true;
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Runs until no request for the episode is in flight, whether it succeeded or failed.
    void SettleRequest(int episode) {
        Settle([&] { return !downloader_->IsDownloading(episode); });
    }

    std::unique_ptr<EpisodeBgDownloader> downloader_;
};

TEST_F(EpisodeBgDownloaderTest, NamesOfAPicture) {
    // The episode is padded to three digits, so 7 becomes 007; the version folder in the paths
    // below is not padded.
    EXPECT_EQ(EpisodeBgDownloader::GetFileName(7), "UI_ep_007_cont.png");
    EXPECT_EQ(EpisodeBgDownloader::GetLocalPath(2), rt::Application::persistentDataPath() / "EpisodeMoveBg" / "2");
    EXPECT_EQ(EpisodeBgDownloader::GetFileFullPath(1, 7),
              rt::Application::persistentDataPath() / "EpisodeMoveBg" / "1" / "UI_ep_007_cont.png");
    EXPECT_EQ(EpisodeBgDownloader::GetServerUrl(1, 7), frontUrl() + "AssetBundles/EpisodeMoveBg/1/UI_ep_007_cont.png");
}

TEST_F(EpisodeBgDownloaderTest, FetchedOnceWhileItsCardPollsThenAnsweredFromMemory) {
    downloader_->Check();
    rt::TextureId texture;
    // Completions run from the frame's poll: these all ask while the first request is in flight.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(downloader_->TryGetTexture(4, texture));
    EXPECT_FALSE(texture);
    EXPECT_TRUE(downloader_->IsDownloading(4));
    ASSERT_TRUE(PollUntilLoaded(4, texture));
    // One request in total, although the five polls above and those of the wait all asked for the
    // same picture.
    EXPECT_EQ(Hits("UI_ep_004_cont.png"), 1);
    const fs::path stored = EpisodeBgDownloader::GetFileFullPath(1, 4);
    EXPECT_EQ(Of(stored), Of(pictures() / "1" / "UI_ep_004_cont.png")) << "stored exactly as fetched";
    const rt::TextureInfo* info = engine().graphics().textures().Info(texture);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->width, 340);
    EXPECT_EQ(info->height, 270);

    // With the file gone, the next poll can only be answered from memory.
    fs::remove(stored);
    rt::TextureId again;
    EXPECT_TRUE(downloader_->TryGetTexture(4, again)) << "from memory, without the file";
    EXPECT_EQ(again, texture);
    EXPECT_EQ(Hits("UI_ep_004_cont.png"), 1);
}

TEST_F(EpisodeBgDownloaderTest, AFailedFetchLeavesNoFileAndTheNextPollTriesAgain) {
    downloader_->Check();
    Inject("UI_ep_002_cont.png", Fault::Status500);
    rt::TextureId texture;
    EXPECT_FALSE(downloader_->TryGetTexture(2, texture));
    // The failed request has to end first, or the checks below would run while it is still in
    // flight.
    SettleRequest(2);
    EXPECT_FALSE(fs::exists(EpisodeBgDownloader::GetFileFullPath(1, 2)));
    EXPECT_EQ(problems(), std::vector<std::string>{}) << "network failures are silent";
    // Clears the hit of the failed request as well, so the count of 1 below is the retry alone.
    ClearFaultsAndHits();
    ASSERT_TRUE(PollUntilLoaded(2, texture));
    EXPECT_EQ(Hits("UI_ep_002_cont.png"), 1);
}

TEST_F(EpisodeBgDownloaderTest, ARiseOfTheVersionDeletesTheOldFolderAndFetchesIntoTheNewOne) {
    downloader_->Check();
    rt::TextureId texture;
    ASSERT_TRUE(PollUntilLoaded(1, texture));
    ASSERT_TRUE(fs::exists(EpisodeBgDownloader::GetFileFullPath(1, 1)));

    // The new version needs its own folder on the server; here it holds the same pictures as
    // version 1.
    fs::copy(pictures() / "1", pictures() / "2", fs::copy_options::recursive);
    GameConfig::option.DOWNLOAD_VER = 2;
    // A new downloader starts with no pictures in memory, so the later poll for episode 1 cannot
    // be answered by the texture loaded under version 1.
    downloader_ = std::make_unique<EpisodeBgDownloader>();
    downloader_->Check();
    EXPECT_FALSE(fs::exists(EpisodeBgDownloader::GetLocalPath(1)));
    EXPECT_TRUE(fs::is_directory(EpisodeBgDownloader::GetLocalPath(2)));
    // The version is also kept in the player's preferences, which outlive the downloader.
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::DOWNLOAD_EPISODE_VERSION), 2);
    ASSERT_TRUE(PollUntilLoaded(1, texture));
    EXPECT_TRUE(fs::exists(EpisodeBgDownloader::GetFileFullPath(2, 1)));
}

TEST_F(EpisodeBgDownloaderTest, AStoredPictureThatDoesNotDecodeShowsThePlaceholder) {
    downloader_->Check();
    // Puts a file that is not an image where the downloader looks for episode 3, before any poll
    // for it.
    ASSERT_EQ(platform::WriteFileAtomic(EpisodeBgDownloader::GetFileFullPath(1, 3), platform::AsBytes("not a png")),
              platform::WriteResult::Ok);
    rt::TextureId texture;
    // The poll counts as answered at once, with the placeholder as its texture.
    EXPECT_TRUE(downloader_->TryGetTexture(3, texture));
    EXPECT_EQ(texture, engine().graphics().textures().Placeholder());
    // A stored file that fails to decode is not requested from the server by this poll.
    EXPECT_EQ(Hits("UI_ep_003_cont.png"), 0);
}

}  // namespace
