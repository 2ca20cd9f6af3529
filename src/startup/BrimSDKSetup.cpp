#include "startup/BrimSDKSetup.h"

#include <utility>

#include "assets/AssetBundleManager.h"
#include "download/ResourceDownloadUi.h"
#include "foundation/BrimSDK.h"
#include "foundation/DialogManager.h"
#include "network/IRVManager.h"
#include "network/NetworkManager.h"
#include "platform/PlatformSettings.h"
#include "runtime/Application.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "services/AppEventManager.h"
#include "services/BrimAppEvent.h"
#include "startup/InitScreen.h"
#include "tables/FontManager.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"
#include "ui/MailSender.h"
#include "userdata/GameConfig.h"

namespace Brimlet {

void BrimSDKSetup::Initialize(std::function<void()> onComplete_) {
    BrimSDK* sdk = BrimSDK::Instance();
    BrimSDKSetup* setup = sdk->gameObject()->GetComponent<BrimSDKSetup>();
    if (!setup) setup = sdk->gameObject()->AddComponent<BrimSDKSetup>();
    sdk->SetFocus(true);
    setup->Run(std::move(onComplete_));
}

void BrimSDKSetup::Run(std::function<void()> onComplete_) {
    // Kept before any step runs: a step that completes at once reaches the end at once.
    onComplete = std::move(onComplete_);
    rt::Engine::Current().SetFixedDeltaTime(GameConfig::fixedDeltaTime);
    _sceneLoader.LoadAll();
    // The network state outlives the scenes: the game server's packets and the offers ask it.
    if (reachability && !IRVManager::HasInstance()) {
        IRVManager* irv = IRVManager::Instance();
        irv->reachability = reachability;
        rt::DontDestroyOnLoad(irv->gameObject());
    }
    LocalizationManager::Instance().Initialize();
    // Before the fonts are asked for: fonts that load at once would run the rest of the chain
    // first, and the start is reported ahead of the asset bundles and the tables either way.
    BrimAppEvent::Initialize(eventServiceToken, "");
    // Without a token the service cannot be reached; the steps are then only logged.
    if (!eventServiceToken.empty()) AppEventManager::reportProgress = [](int step) { BrimAppEvent::ReportProgress(step); };
    AppEventManager::ListenToTasks();
    const rt::Handle<BrimSDKSetup> self(this);
    FontManager::Instance()->SetFontAsync([self] {
        if (self) self->SetCDNServer();
    });
}

void BrimSDKSetup::ApplySettings(const platform::PlatformSettings& settings) {
    AssetBundleManager::contentServerUrl = settings.contentServerUrl;
    AssetBundleLoaderBase::SetCachePassPhrase(settings.cachePassPhrase);
    eventServiceToken = settings.eventServiceToken;
    InitScreen::geoLookupUrl = settings.geoLookupUrl;
    InitScreen::geoLookupKey = settings.geoLookupKey;
    InitScreen::crossPromotionUrl = settings.crossPromotionUrl;
    MailSender::supportAddress = settings.supportAddress;
    NetworkManager::baseURL = settings.gameServerUrl;
    BrimAppEvent::baseURL = settings.eventServiceUrl;
}

void BrimSDKSetup::SetCDNServer() {
    // Every writer of the bundle caches shows the facade's notice on a full disk, and the
    // bundle downloads show the download popup.
    AssetBundleLoaderBase::diskFullNotice = [](std::function<void()> action) {
        BrimSDK::Instance()->ShowLocalSpaceLackPopup(std::move(action));
    };
    if (DialogManager::nativeDialogs) AssetBundleLoaderBase::nativeDialogs = DialogManager::nativeDialogs;
    ResourceDownloadUi::Install();
    const rt::Handle<BrimSDKSetup> self(this);
    AssetBundleManager::Instance()->Initialize([self] {
        if (self) self->OnAssetBundleInitialize();
    });
}

void BrimSDKSetup::OnAssetBundleInitialize() {
    // The tables are kept for the whole run and a second load does nothing, not even its
    // completion: after a reconnect the chain goes on at once.
    if (TableManager::Instance()->isLoadComplete()) {
        OnLoadTable();
        return;
    }
    const rt::Handle<BrimSDKSetup> self(this);
    TableManager::Instance()->LoadAllData([self] {
        if (self) self->OnLoadTable();
    });
}

void BrimSDKSetup::OnLoadTable() {
    rt::Application::SetTargetFrameRate(60);
    if (auto run = std::exchange(onComplete, nullptr)) run();
}

}  // namespace Brimlet
