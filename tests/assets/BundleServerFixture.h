// A devserver on a loopback port behind a small front of the test's own that injects faults
// (an error status, a cut body, a stall past our time-out, other bytes), with text and resource
// families built by the content tools' packer; one headless engine per test.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "BundlePacker.h"
#include "DevServer.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleResourceAssets.h"
#include "assets/AssetBundleTextAssets.h"
#include "platform/FileIo.h"
#include "platform/doubles/RecordingDevice.h"
#include "runtime/PlayerPrefs.h"
#include "support/HeadlessFixture.h"

namespace bundletest {

using namespace Brimlet;
namespace fs = std::filesystem;

// Chosen for a file with Inject and carried out in Front. GarbageOnce spoils one answer and then
// turns itself off, so a second try succeeds; the others last until they are replaced or cleared.
// OtherBytes needs otherBytes_ filled first.
enum class Fault { None, Status500, Cut, Stall, OtherBytes, GarbageOnce };

// One text family: bundle name to (file, text).
using Family = std::map<std::string, std::pair<std::string, std::string>>;

// The bundle and file names are fixed, so two calls differ only in contents: with "strings 2" in
// place of "strings 1" and the rest alike, tablea is the one bundle changed.
inline Family Tables(const std::string& a, const std::string& b, const std::string& c) {
    return {{"tablea", {"stringtable.csv", a}}, {"tableb", {"level.csv", b}}, {"tablec", {"prop.csv", c}}};
}

inline void Build(const Family& family, const fs::path& folder) {
    std::vector<contentgen::BundleSource> bundles;
    // The map yields the bundles in name order, so the same family is handed to the packer in the
    // same order each time.
    for (const auto& [name, file] : family) {
        contentgen::BundleSource b;
        b.name = name;
        b.where = name;
        b.assets.push_back({file.first, platform::Bytes(file.second.begin(), file.second.end())});
        bundles.push_back(std::move(b));
    }
    contentgen::WriteFamily(bundles, "Assets/BrimProject/WorkAssets/TextAssets/v10/", folder);
}

// A loader's request goes through http_ to the front, which either spoils the answer or passes the
// request on to the devserver reading the served folder. What arrives is stored in the device
// folder, with the package folder as the copy shipped with the game. Both servers run on threads
// of their own while the test's thread runs the frames, so tests wait with Settle or Start.
class TextLoaderTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        AssetBundleLoaderBase::SetCachePassPhrase("Vrep73#&");
        // Package and server start out alike. A test makes an update by building other texts into
        // served().
        Build(Tables("strings 1", "levels 1", "props 1"), package());
        Build(Tables("strings 1", "levels 1", "props 1"), served());
        devserver::DevServerConfig config;
        config.contentDir = dataDir() / "server";
        server_.emplace(config);
        // Bound before the thread starts, so the port is known and a failure shows up here.
        ASSERT_TRUE(server_->Bind());
        serverThread_ = std::thread([this] { server_->Run(); });

        // The pattern matches every path, so each GET passes through Front.
        front_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Front(req, res); });
        frontPort_ = front_.bind_to_any_port("127.0.0.1");
        frontThread_ = std::thread([this] { front_.listen_after_bind(); });
        // Waits up to a second for the front to listen, so that the first request and a later
        // stop() meet a running server.
        for (int i = 0; i < 500 && !front_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        http_ = std::make_unique<platform::HttpClient>();
        // Answers are handed over as frames run; a wait that ran no frames would not see them.
        http_->PollEachFrame(engine().mainThread());
    }
    void TearDown() override {
        // These settings are static and outlive the test, so they are emptied for the next one.
        AssetBundleManager::downloadUi = nullptr;
        AssetBundleManager::textFolder.clear();
        AssetBundleManager::resourceFolder.clear();
        AssetBundleManager::packageFolder.clear();
        AssetBundleManager::contentServerUrl.clear();
        AssetBundleLoaderBase::nativeDialogs = nullptr;
        AssetBundleManager::Release();
        // A frame passes after the release while the client still exists.
        AdvanceFrames(1);
        http_.reset();
        // Set before the stop: a stalled handler looks at it every 10 ms, and without it the join
        // would wait out the rest of the stall.
        stopping_ = true;
        front_.stop();
        frontThread_.join();
        // The devserver stops after the front, whose handlers may still be asking it for a file.
        server_->Stop();
        serverThread_.join();
        HeadlessFixture::TearDown();
    }

    // The manager's start-up against the front, with `ui` for its popups.
    void StartManager(AssetBundleManager::DownloadUi& ui) {
        // The static settings are in place before Initialize is called, which takes none of them
        // as arguments.
        AssetBundleManager::contentServerUrl = frontUrl();
        // Short enough that a stall of up to three seconds clearly runs past it.
        AssetBundleManager::requestTimeout = std::chrono::milliseconds(300);
        AssetBundleManager::textFolder = device();
        AssetBundleManager::resourceFolder = dataDir() / "resources";
        AssetBundleManager::packageFolder = package();
        AssetBundleManager::downloadUi = &ui;
        bool started = false;
        AssetBundleManager::Instance()->Initialize([&] { started = true; });
        Settle([&] { return started; });
    }
    // Runs frames, letting the server threads answer, until `done` holds.
    template <class Done>
    void Settle(Done done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failure here ends Settle but not the test that called it.
        ASSERT_TRUE(done());
    }

    fs::path package() const { return dataDir() / "package"; }
    fs::path servedResources() const { return dataDir() / "server" / "AssetBundles" / "10" / "ResourceAssets" / "Android"; }
    // Follows the path that AssetBundleUtility::GetURL builds, so a bundle put here is found under
    // its URL.
    fs::path served() const { return dataDir() / "server" / "AssetBundles" / "10" / "TextAssets" / "Android"; }
    fs::path device() const { return dataDir() / "device"; }
    // The closing slash is needed, as GetURL appends "AssetBundles/" directly.
    std::string frontUrl() const { return "http://127.0.0.1:" + std::to_string(frontPort_) + "/"; }
    // The key is the bare file name, whatever folder is asked for. The lock is needed because
    // Front reads the map on the server's threads.
    void Inject(const std::string& file, Fault fault) {
        std::lock_guard lock(mutex_);
        faults_[file] = fault;
    }
    // Counts spoiled requests too; a file that was not asked for gives 0.
    int Hits(const std::string& file) {
        std::lock_guard lock(mutex_);
        return hits_[file];
    }
    void ClearFaultsAndHits() {
        std::lock_guard lock(mutex_);
        faults_.clear();
        hits_.clear();
    }

    // Runs a new loader's start-up to its end.
    std::unique_ptr<AssetBundleTextAssets> Start(std::string url = "") {
        // Each call makes a new loader over the same device folder, so a second Start finds what
        // the first one stored, as a restarted game would.
        auto loader = std::make_unique<AssetBundleTextAssets>();
        loader->packagePath = package();
        loader->localPath = device();
        loader->http = http_.get();
        loader->contentServerUrl = url.empty() ? frontUrl() : url;
        loader->requestTimeout = std::chrono::milliseconds(300);
        bool done = false;
        AssetBundleManager::Instance()->StartRoutine(loader->SaveAndCheckAssetBundle([&] { done = true; }));
        for (int i = 0; i < 5000 && !done; ++i) {
            AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // EXPECT and not ASSERT, which can't be used in a function that returns a value.
        EXPECT_TRUE(done);
        return loader;
    }
    static std::string Text(AssetBundleTextAssets& loader, const std::string& name) {
        std::shared_ptr<TextAsset> asset = loader.GetAssetFromAssetBundle<TextAsset>(name, true, true);
        // A missing asset becomes a visible word, so Texts can compare all three in one go.
        return asset ? asset->text : "(none)";
    }
    std::vector<std::string> Texts(AssetBundleTextAssets& loader) {
        return {Text(loader, "stringtable"), Text(loader, "level"), Text(loader, "prop")};
    }
    // The bytes as they lie on the disk, still enciphered for text bundles. A missing file and an
    // empty one look the same here.
    platform::Bytes Stored(const std::string& file) { return platform::ReadFileBytes(device() / file).value_or(platform::Bytes{}); }
    platform::Bytes Of(const fs::path& file) { return platform::ReadFileBytes(file).value_or(platform::Bytes{}); }
    void ExpectNoLeftovers() {
        EXPECT_FALSE(fs::exists(device() / "temp"));
        EXPECT_FALSE(fs::exists(device() / "temp.tmp"));
    }

    std::unique_ptr<platform::HttpClient> http_;
    std::optional<platform::Bytes> otherBytes_;  // what OtherBytes serves

private:
    void Front(const httplib::Request& req, httplib::Response& res) {
        // "/AssetBundles/10/TextAssets/Android/tablea" gives "tablea".
        const std::string file = req.path.substr(req.path.rfind('/') + 1);
        Fault fault;
        {
            // Held for the bookkeeping alone; held through a stall, it would block Inject, Hits
            // and the other requests.
            std::lock_guard lock(mutex_);
            ++hits_[file];
            fault = faults_.count(file) ? faults_[file] : Fault::None;
            // Switched off under the same lock, so two requests at once can't both get the
            // garbage.
            if (fault == Fault::GarbageOnce) faults_[file] = Fault::None;
        }
        if (fault == Fault::Status500) {
            res.status = 500;
            return;
        }
        if (fault == Fault::Stall) {
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        if (fault == Fault::OtherBytes || fault == Fault::GarbageOnce) {
            const std::string body = fault == Fault::GarbageOnce ? std::string(64, 'x') : platform::ToString(*otherBytes_);
            res.set_content(body, "application/octet-stream");
            return;
        }
        httplib::Client client("127.0.0.1", server_->port());
        httplib::Result answer = client.Get(req.path);
        // A devserver that doesn't answer gives 502, which can be told from the injected 500.
        if (!answer) {
            res.status = 502;
            return;
        }
        res.status = answer->status;
        if (fault == Fault::Cut) {
            // Announces the whole body, sends half, then drops the connection.
            auto body = std::make_shared<std::string>(answer->body);
            // The provider runs after this function has returned, so it shares ownership of a copy
            // of the body. For 100 bytes, the first call at offset 0 sends 50; the next, at offset
            // 50, returns false, and the client is left 50 bytes short of the announced length.
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= body->size() / 2) return false;
                                         sink.write(body->data(), body->size() / 2);
                                         return true;
                                     });
            return;
        }
        res.set_content(answer->body, "application/octet-stream");
    }

    // Optional because its config needs the data folder, which is known only in SetUp.
    std::optional<devserver::DevServer> server_;
    std::thread serverThread_, frontThread_;
    httplib::Server front_;
    int frontPort_ = 0;
    // Written by the test's thread and read by the front's handlers.
    std::atomic<bool> stopping_{false};
    // Guards faults_ and hits_.
    std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> hits_;
};

// Only the two house texts vary; the clothes bundle stays the same, so a test can tell an update
// of one bundle from an update of its neighbour.
inline Family Episodes(const std::string& house4, const std::string& house5) {
    return {{"episode004", {"house4.txt", house4}}, {"clothes004", {"shirt4.txt", "shirt 1"}}, {"episode005", {"house5.txt", house5}}};
}

}  // namespace bundletest
