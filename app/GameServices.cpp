/*
 * Builds the platform settings in layers, then wires the desktop services into static pointers
 * through which the game's managers reach them. The constructor reads from the game server address
 * whether to poll HTTP and check reachability at all. The pointers are raw and refer to members of
 * GameServices, so the destructor sets them back to null before those members go.
 */
#include "GameServices.h"

#include "network/IRVManager.h"
#include "runtime/Engine.h"
#include "services/ADManager.h"
#include "services/AnalyticsSdkManager.h"
#include "services/NativeManager.h"
#include "startup/BrimSDKSetup.h"
#include "foundation/DialogManager.h"
#include "ui/MailSender.h"
#include "userdata/GameConfig.h"
#include "userdata/UserData.h"

namespace fs = std::filesystem;

namespace brimlet {
namespace {

bool OnLoopback(const std::string& url) {
    return url.find("://127.0.0.1") != std::string::npos || url.find("://localhost") != std::string::npos;
}

}  // namespace

platform::PlatformSettings LoadSettings(const AppOptions& options, const fs::path& exeDir, const fs::path& dataDir) {
    std::error_code ec;
    const fs::path beside = exeDir / "settings.json";
    // With an error_code, a failed lookup counts as a missing file instead of throwing, so the
    // built-in path is used.
    platform::PlatformSettings settings = platform::LoadPlatformSettings(fs::exists(beside, ec) ? beside : fs::path(BRIM_PLATFORM_SETTINGS));
    if (const fs::path local = dataDir / "settings.json"; fs::exists(local, ec))
        settings = platform::Merge(settings, platform::LoadPlatformSettings(local));
    if (!options.server.empty()) {
        platform::PlatformSettings server;
        // back() needs a non-empty string, which the check above ensures. Given `host:80`, the
        // game and content addresses become `host:80/`, while the geo and cross-promotion
        // addresses drop the slash again.
        server.gameServerUrl = options.server.back() == '/' ? options.server : options.server + "/";
        server.contentServerUrl = server.gameServerUrl;
        // The devserver answers the country lookup and the cross-promotion too.
        server.geoLookupUrl = server.gameServerUrl.substr(0, server.gameServerUrl.size() - 1);
        server.crossPromotionUrl = server.geoLookupUrl;
        settings = platform::Merge(settings, server);
    }
    // Comes after the merges, so it also empties an address given by --server.
    if (options.offline) {
        for (std::string* url : {&settings.gameServerUrl, &settings.contentServerUrl, &settings.levelDataUrl,
                                 &settings.eventServiceUrl, &settings.geoLookupUrl, &settings.crossPromotionUrl})
            url->clear();
    }
    return settings;
}

GameServices::GameServices(rt::Engine& engine, const platform::PlatformSettings& settings, const fs::path& dataDir,
                           bool window)
    : analytics_(dataDir / "analytics.jsonl", engine.mainThread()),
      device_(dataDir, OnLoopback(settings.gameServerUrl)),
      dialogs_(engine.mainThread()),
      ads_(engine, {}) {
    if (window) {
        dialogs_.SetPresenter(&presenter_);
        ads_.SetPresenter(&presenter_);
    }
    if (!settings.gameServerUrl.empty()) {
        http_.PollEachFrame(engine.mainThread());
        platform::ReachabilitySettings check;
        // The path is appended as is, so the address has to end in a slash; LoadSettings adds a
        // missing one to a --server address.
        check.verifyUrl = settings.gameServerUrl + "health";
        reachability_ = std::make_unique<platform::HttpReachability>(engine, http_, device_, std::move(check));
        Brimlet::BrimSDKSetup::reachability = reachability_.get();
    }
    // A second GameServices would overwrite these shared pointers, and destroying either would
    // null them for both, so one at a time may live.
    Brimlet::ADManager::network = &ads_;
    Brimlet::ADManager::sdkKey = settings.adSdkKey;
    Brimlet::ADManager::rewardedUnitId = settings.rewardedAdUnit;
    Brimlet::ADManager::interstitialUnitId = settings.interstitialAdUnit;
    Brimlet::BrimSDKSetup::ApplySettings(settings);
    Brimlet::AnalyticsSdkManager::analytics = &analytics_;
    Brimlet::UserData::deviceInfo = &device_;
    Brimlet::NativeManager::device = &device_;
    Brimlet::DialogManager::nativeDialogs = &dialogs_;
    Brimlet::GameConfig::storePage = &store_;
    Brimlet::MailSender::urlOpener = &store_;
}

GameServices::~GameServices() {
    Brimlet::AnalyticsSdkManager::analytics = nullptr;
    // The engine, and the manager listening to the monitor, outlive the services.
    if (Brimlet::IRVManager::HasInstance()) Brimlet::IRVManager::Instance()->Stop();
    // Cleared after Stop(), while the monitor still exists: members are destroyed once this body
    // ends.
    Brimlet::BrimSDKSetup::reachability = nullptr;
    Brimlet::ADManager::network = nullptr;
    Brimlet::UserData::deviceInfo = nullptr;
    Brimlet::NativeManager::device = nullptr;
    Brimlet::DialogManager::nativeDialogs = nullptr;
    Brimlet::GameConfig::storePage = nullptr;
    Brimlet::MailSender::urlOpener = nullptr;
}

}  // namespace brimlet
