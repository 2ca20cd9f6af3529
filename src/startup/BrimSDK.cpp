#include "startup/BrimSDK.h"

#include <utility>

#include "assets/AssetBundleManager.h"
#include "download/ResourceDownloadUi.h"
#include "network/IRVManager.h"
#include "platform/PlatformSettings.h"
#include "foundation/YieldInstructionCache.h"
#include "runtime/Application.h"
#include "runtime/Engine.h"
#include "runtime/SceneManager.h"
#include "network/NetworkManager.h"
#include "services/AppEventManager.h"
#include "services/BrimAppEvent.h"
#include "tables/FontManager.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"
#include "startup/InitScreen.h"
#include "ui/DialogManager.h"
#include "ui/MailSender.h"
#include "userdata/GameConfig.h"

namespace Brimlet {

rt::Event<BrimSDK::E_Application>& BrimSDK::delegateApplication() {
    static rt::Event<E_Application> event;
    return event;
}

void BrimSDK::BrimAwake() {
    // A duplicate component runs this again on the registered instance: listen once.
    Unlisten();
    focusToken_ = rt::Application::focusChanged().Subscribe([this](bool focused) { OnApplication(focused); });
    pauseToken_ = rt::Application::pauseChanged().Subscribe([this](bool paused) { OnApplication(!paused); });
    quitToken_ = rt::Application::quitting().Subscribe([this] { ExecuteOnApplication(E_Application::QUIT); });
}

void BrimSDK::OnDestroy() {
    Unlisten();
    SingletonForGameObject::OnDestroy();
}

void BrimSDK::Unlisten() {
    rt::Application::focusChanged().Unsubscribe(focusToken_);
    rt::Application::pauseChanged().Unsubscribe(pauseToken_);
    rt::Application::quitting().Unsubscribe(quitToken_);
    focusToken_ = pauseToken_ = quitToken_ = {};
}

void BrimSDK::Initialize(std::function<void()> onComplete_) {
    // Kept before any step runs: a step that completes at once reaches the end at once.
    onComplete = std::move(onComplete_);
    _bFocus = true;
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
    const rt::Handle<BrimSDK> self(this);
    FontManager::Instance()->SetFontAsync([self] {
        if (self) self->SetCDNServer();
    });
}

void BrimSDK::ApplySettings(const platform::PlatformSettings& settings) {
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

void BrimSDK::SetCDNServer() {
    // Every writer of the bundle caches shows this facade's notice on a full disk, and the
    // bundle downloads show the download popup.
    AssetBundleLoaderBase::diskFullNotice = [](std::function<void()> action) {
        BrimSDK::Instance()->ShowLocalSpaceLackPopup(std::move(action));
    };
    if (DialogManager::nativeDialogs) AssetBundleLoaderBase::nativeDialogs = DialogManager::nativeDialogs;
    ResourceDownloadUi::Install();
    const rt::Handle<BrimSDK> self(this);
    AssetBundleManager::Instance()->Initialize([self] {
        if (self) self->OnAssetBundleInitialize();
    });
}

void BrimSDK::OnAssetBundleInitialize() {
    // The tables are kept for the whole run and a second load does nothing, not even its
    // completion: after a reconnect the chain goes on at once.
    if (TableManager::Instance()->isLoadComplete()) {
        OnLoadTable();
        return;
    }
    const rt::Handle<BrimSDK> self(this);
    TableManager::Instance()->LoadAllData([self] {
        if (self) self->OnLoadTable();
    });
}

void BrimSDK::OnLoadTable() {
    rt::Application::SetTargetFrameRate(60);
    if (auto run = std::exchange(onComplete, nullptr)) run();
}

void BrimSDK::ExecuteOnApplication(E_Application e) {
    if (delegateApplication().HasListeners()) delegateApplication().Raise(e);
}

void BrimSDK::OnApplication(bool focused) {
    if (focused == _bFocus) return;
    _bFocus = focused;
    ExecuteOnApplication(focused ? E_Application::FOCUS : E_Application::PAUSE);
}

void BrimSDK::ShowLocalSpaceLackPopup(std::function<void()> onRetry) { StartRoutine(LocalSpaceLack(std::move(onRetry))); }

rt::Routine BrimSDK::LocalSpaceLack(std::function<void()> onRetry) {
    if (_bShowSpacePopup) co_return;
    _bShowSpacePopup = true;
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    _bShowSpacePopup = false;
    std::string message = kLocalSpaceLackText;
    if (TableManager::HasInstance() && TableManager::Instance()->isLoadComplete())
        if (const Table_stringtable* strings = TableManager::Instance()->Getstringtable())
            if (const Table_stringtableRow* row = strings->dicstringtableRow.Find("130003")) message = row->GetLocalString();
    DialogManager::Instance().ShowOneButton(message, std::move(onRetry), "OK");
}

}  // namespace Brimlet
