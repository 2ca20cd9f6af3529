/*
 * Takes the player from the title image to the start button through a chain of callbacks and
 * routines, with SetStep showing the progress. Intro waits for the animation and the analytics
 * service and starts the facade's chain. OnBrimInitialize then leads through the sounds, effects,
 * advertising id, ads, login, store version, country code, bundle check and the lobby's episode.
 * The callbacks of these steps hold a handle to the screen and do nothing once it is gone, so an
 * abandoned chain simply stops. The click on the button runs the function given to StartScreen.
 */
#include "startup/InitScreen.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/Utils.h"
#include "lobby/Lobby.h"
#include "network/LocalPacketManager.h"
#include "network/NetworkManager.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/ClipPlayer.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "services/ADManager.h"
#include "services/AnalyticsSdkManager.h"
#include "services/AppEventManager.h"
#include "services/LocalPushManager.h"
#include "services/NativeManager.h"
#include "services/TF_CrossPromotionBase.h"
#include "ui/GoodsIcon.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "startup/BrimSDKSetup.h"
#include "ui/EffectManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/SaveData.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

constexpr const char* kFixedUid = "uid";
constexpr const char* kIntroState = "FX_LoginUI";
constexpr const char* kStartClip = "FX_Button_Start";
constexpr auto kCountryTimeout = std::chrono::seconds(5);

template <class T>
rt::Handle<T> Find(const rt::GameObject& root, const char* path) {
    // A missing path or a missing component gives an empty handle, so the code below tests its
    // parts before using them.
    rt::Transform* t = root.transform()->Find(path);
    return t ? rt::Handle<T>(t->gameObject()->GetComponent<T>()) : rt::Handle<T>();
}

template <class T>
void SetShown(const rt::Handle<T>& target, bool shown) {
    if (target) target->gameObject()->SetActive(shown);
}

std::string LocalText(const std::string& strId) {
    // Until the string table is loaded the id itself serves as the text.
    if (!TableManager::HasInstance() || !TableManager::Instance()->isLoadComplete()) return strId;
    return TableManager::Instance()->GetstringtableRow(strId)->GetLocalString();
}

}  // namespace

int InitScreen::GetPercent(E_Step step) {
    // Divided as double, since integer division would give 0 for any step before the last. With a
    // kStepCount of 11, step 7 gives 63.6 and shows as 64.
    return static_cast<int>(std::lround(static_cast<double>(step) / kStepCount * 100.0));
}

const char* InitScreen::GetStepName(E_Step step) {
    static constexpr const char* kNames[] = {"NONE",         "ANALYTICS_SDK_INITIALIZE", "BRIMSDK_INITIALIZE", "CREATE_LOBBY_SOUND",
                                             "CREATE_COMMON_EFFECT", "ADID_SAVE_TO_LOCAL", "INITIALIZE_AD", "AUTH_LOGIN",
                                             "GET_COUNTRY_CODE", "CHECK_PATCH", "INIT_EPISODE", "COMPLETE"};
    // The names are indexed by the step's value, with kStepCount itself allowed. A step added to
    // the enumeration needs its name at the same position, or the names after it shift.
    const int i = static_cast<int>(step);
    return i >= 0 && i <= kStepCount ? kNames[i] : "?";
}

std::string InitScreen::GetLoadingTextId(E_Step step) {
    // The string table is loaded in the course of the facade's chain, so steps up to that one have
    // no text to show.
    if (static_cast<int>(step) <= static_cast<int>(E_Step::BRIMSDK_INITIALIZE)) return {};
    // The text follows the share of steps reached. With a kStepCount of 11, step 6 gives 0.55 and
    // "Loading_3", and step 11 gives 1.0 and "Loading_5".
    const float f = static_cast<float>(step) / static_cast<float>(kStepCount);
    if (f < 0.2f) return "Loading_1";
    if (f < 0.4f) return "Loading_2";
    if (f < 0.6f) return "Loading_3";
    if (f < 0.8f) return "Loading_4";
    return "Loading_5";
}

void InitScreen::BrimAwake() {
    const rt::GameObject& root = *gameObject();
    if (rt::Transform* gauge = root.transform()->Find("Gauge")) goGauge = gauge->gameObject();
    // A part that is already assigned is kept. The paths must match the object names that
    // RegisterInitScreenTemplate gives.
    if (!buttonStart) buttonStart = Find<rt::Button>(root, "ButtonStart");
    if (!imageProgress) imageProgress = Find<rt::Image>(root, "Gauge/Fill");
    if (!textPercentage) textPercentage = Find<rt::Text>(root, "Gauge/TextPercentage");
    if (!textContent) textContent = Find<rt::Text>(root, "TextContent");
    if (!aniStart && buttonStart) aniStart = buttonStart->gameObject()->GetComponent<rt::ClipPlayer>();
    const rt::Handle<InitScreen> self(this);
    if (buttonStart) buttonStart->onClick.Subscribe([self] {
        if (self) self->OnClickStart();
    });
}

void InitScreen::OnDestroy() {
    // Requests still on the wire end with the client, before this screen is gone.
    _http.reset();
    DisplayMonoBehaviour::OnDestroy();
}

void InitScreen::SetStep(E_Step step, bool bHide) {
    eStep = step;
    if (imageProgress) {
        // The tween outlives this call, so its functions hold handles of their own and do nothing
        // if the image or the gauge goes within the 0.3 seconds.
        const rt::Handle<rt::Image> image = imageProgress;
        const rt::Handle<rt::GameObject> gauge = goGauge;
        const float to = static_cast<float>(step) / static_cast<float>(kStepCount);
        // The tween sets out from the image's present fill, so a step that comes while the bar is
        // still moving goes on from where it stands.
        rt::TweenHandle tween = rt::Tweens::Float([image] { return image ? image->fillAmount : 0.0f; },
                                                  [image](float v) {
                                                      if (image) image->fillAmount = v;
                                                  },
                                                  to, 0.3f);
        tween.SetTarget(imageProgress.Get());
        // Hiding waits for the end of the tween, so the bar is seen to fill up. Without an image
        // there is no tween to wait for, and the branch below hides the gauge at once.
        if (bHide) tween.OnComplete([gauge] {
            if (gauge) gauge->SetActive(false);
        });
    } else if (bHide && goGauge) {
        goGauge->SetActive(false);
    }
    if (textPercentage) textPercentage->SetText(Format("{0}%", GetPercent(step)));
    if (textContent) {
        const std::string id = GetLoadingTextId(step);
        textContent->SetText(id.empty() ? std::string() : LocalText(id));
    }
    // Called last, when eStep and the texts already belong to the new step; the bar may still be
    // moving.
    if (onStep) onStep(step);
}

void InitScreen::StartScreen(std::function<void()> onClickStart_) {
    SetStep(E_Step::NONE);
    // Kept until the click, which may come long after this call. The parts hidden here return one
    // by one: the gauge in Intro, the text in OnBrimInitialize and the button in
    // OnCompleteInitScreen.
    onClickStart = std::move(onClickStart_);
    SetShown(buttonStart, false);
    if (goGauge) goGauge->SetActive(false);
    TopGoodsUI::Instance()->Hide();
    SetShown(textContent, false);
    StartRoutine(Intro());
}

rt::Routine InitScreen::Intro() {
    // Without an animator there is no intro to wait for, so the flag starts as true and the loop
    // is passed at once.
    bool ended = !aniInit;
    if (aniInit) AnimationPlayer::PlayAnimator(aniInit.Get(), kIntroState, [&ended] { ended = true; });
    while (!ended) co_await rt::NextFrame{};
    // Step 2: the analytics service, whose answer may come on another thread and only sets a flag.
    SetStep(E_Step::ANALYTICS_SDK_INITIALIZE);
    // The flag is shared with the callback, so an answer that comes after this routine has ended
    // still writes to a live value.
    auto ready = std::make_shared<bool>(false);
    AnalyticsSdkManager::Initialize([ready] { *ready = true; });
    co_await WaitAnalytics(ready);
    // Step 3: the facade.
    SetStep(E_Step::BRIMSDK_INITIALIZE);
    AnalyticsSdkManager::SetUserId(UserData::Instance().GetDeviceID());
    const rt::Handle<InitScreen> self(this);
    // The facade's chain ends with the data tables loaded, so OnBrimInitialize and the steps after
    // it can read them.
    BrimSDKSetup::Initialize([self] {
        if (self) self->OnBrimInitialize();
    });
    if (goGauge) goGauge->SetActive(true);
}

rt::Routine InitScreen::WaitAnalytics(std::shared_ptr<bool> ready) {
    while (!*ready) co_await rt::NextFrame{};
}

void InitScreen::OnBrimInitialize() {
    // The same user id goes to all three stores before UserData::Initialize and before FirstLaunch
    // reads its preference.
    LocalPacketManager::Instance().SetUID(kFixedUid);
    LocalDataManager::Instance().SetUID(kFixedUid);
    PlayerPrefsManager::SetUID(kFixedUid);
    const rt::ScreenMetrics& screen = rt::Engine::Current().graphics().screen();
    GameConfig::ScreenWidth = static_cast<float>(screen.width);
    GameConfig::ScreenHeight = static_cast<float>(screen.height);

    UserData& user = UserData::Instance();
    user.Initialize();
    user.commonData().RestoreConsumed();
    user.statistics().RestoreReward();
    TimerManager::Instance()->SetInterval(1);
    BoosterItemManager::Instance()->StartTimer();
    GameConfig::option.DummyGameSpec();

    SetStep(E_Step::CREATE_LOBBY_SOUND);
    const rt::Handle<InitScreen> self(this);
    // Only the lobby sound carries the chain on. The game sound below gets no callback, so no step
    // of this screen waits for it.
    SoundManager::Instance()->CreateLobbySound([self] {
        if (self) self->OnCreateLobbySound();
    });
    SoundManager::Instance()->CreateGameSound(nullptr);

    // The tables are loaded by now, so the label can show real text instead of an id.
    SetShown(textContent, true);
    LocalPushManager::Instance().CancelAllLocalPushNotification();
    FirstLaunch();

    StatisticsData& statistics = user.statistics();
    ++statistics.sessionCount;
    // Must come after FirstLaunch, which sets the isFirstLaunch flag tested inside.
    if (statistics.IsFirstSessionToday()) {
        // The first launch's session is not a returning day.
        if (!user.commonData().isFirstLaunch) AppEventManager::DAILY_PLAYER_STATUS();
        statistics.SetSessionTodayUtc();
    }
    statistics.SetLastSessionDate();
    TF_CrossPromotionBase::Instance().RequestCrossPromotionInfo(crossPromotionUrl + "/common/api.php", "qzt", "get_xpm_info",
                                                               UserData::GetPlatformTealfox());
}

void InitScreen::FirstLaunch() {
    UserData& user = UserData::Instance();
    // The preference reads 0 until the first run sets it to 1 below, so the rest of the method
    // runs once for a set of stored preferences.
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::FIRST_LAUNCH, 0) != 0) {
        user.commonData().isFirstLaunch = false;
        return;
    }
    PlayerPrefsManager::SetInt(PlayerPrefsManager::FIRST_LAUNCH, 1);
    // The mark stays at 1 until a login succeeds. AuthLogin reads it to learn that the server's
    // save has not been fetched yet, even several starts later.
    PlayerPrefsManager::SetInt(kServerSavePending, 1);
    StatisticsData::GetDaysSinceStartTheApp();
    const std::time_t now = static_cast<std::time_t>(Utils::GetCurrentTimeSecondFromEpoch64());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm_year counts from 1900 and tm_mon from 0, and month and day are padded to two digits: the
    // fields 124, 2 and 5 give "20240305(UTC)".
    user.statistics().installUtcDate = Format("{0}{1:D2}{2:D2}(UTC)", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    user.commonData().isFirstLaunch = true;
    Funnel("00. App Launched");
    AppEventManager::InitialBrimAppEvent(0);
    AppEventManager::JEWEL_EARNED("New Player", 0, user.commonData().jewel(), "");
}

void InitScreen::Funnel(const char* strStep) { AppEventManager::INITIAL_LAUNCH_FUNNEL_ALL(strStep); }

void InitScreen::OnCreateLobbySound() {
    // The title music belongs to the lobby sound, so this is the first point in the chain where it
    // can play.
    SoundManager::Instance()->lobby().bgm().Play(E_LobbyBGM::qvr_bgm_title);
    SetStep(E_Step::CREATE_COMMON_EFFECT);
    const rt::Handle<InitScreen> self(this);
    EffectManager::Instance()->CreateCommonEffect([self] {
        if (self) self->StartRoutine(self->OnCreateCommonEffect());
    });
    // Reported once the effects have been asked for, without waiting for them to be ready.
    Funnel("01. Title Screen is Displayed");
    AppEventManager::InitialBrimAppEvent(1);
}

rt::Routine InitScreen::OnCreateCommonEffect() {
    SetStep(E_Step::ADID_SAVE_TO_LOCAL);
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    // The chain waits here until the episode resources are in place. A missing template is logged
    // and the start goes on without it.
    if (loader.HasTemplate("EpisodeResources")) (void)co_await loader.InstantiateAsync("EpisodeResources", nullptr);
    else Debug::LogError("InitScreen: no template \"EpisodeResources\"");
    const rt::Handle<InitScreen> self(this);
    UserData::Instance().AdIdSaveToLocal([self] {
        if (self) self->InitializeAD();
    });
}

void InitScreen::InitializeAD() {
    SetStep(E_Step::INITIALIZE_AD);
    const rt::Handle<InitScreen> self(this);
    ADManager::Initialize([self] {
        if (self) self->AuthLogin();
    });
}

void InitScreen::AuthLogin() {
    SetStep(E_Step::AUTH_LOGIN);
    // The built-in ad rules hold until the login brings the server's.
    GameConfig::adConfig.SetDefaultValue();
    // The login applies the server's save only on a first launch: a save still pending from a
    // first launch that was offline is fetched as one.
    CommonData& common = UserData::Instance().commonData();
    // isFirstLaunch may be raised below for the login alone. The value before that is kept so the
    // answer can put it back, whether the login succeeds or fails.
    _bFirstLaunchBeforeLogin = common.isFirstLaunch;
    const bool pending = PlayerPrefsManager::GetInt(kServerSavePending, 0) != 0;
    if (pending) common.isFirstLaunch = true;
    // The records the answer may replace, kept to be put back when it holds less progress.
    const SaveData local = common.isFirstLaunch ? SaveData::GetData() : SaveData{};
    const rt::Handle<InitScreen> self(this);
    auto done = [self, pending, local](bool success) {
        if (!self) return;
        // The snapshot holds records only when the login was made as a first launch. Otherwise it
        // is a default SaveData, its CommonData is empty and nothing is compared.
        if (success && local.CommonData) KeepTheFurtherSave(local);
        UserData::Instance().commonData().isFirstLaunch = self->_bFirstLaunchBeforeLogin;
        self->_bOnline = success;
        // Cleared on success only: a failed login leaves the mark, and the next start tries again
        // to fetch the server's save.
        if (pending && success) PlayerPrefsManager::SetInt(kServerSavePending, 0);
        self->StartRoutine(self->CheckMarketUpdate());
    };
    // Both outcomes run the same function, so a failed login also goes on to the version check;
    // _bOnline tells the two apart.
    NetworkManager::Instance().AuthLogin([done] { done(true); }, [done] { done(false); });
}

namespace {

// Adds up the done tasks of all episodes in both task records. Episodes with 3 and 2 done tasks
// and a special episode with 1 give 6, and a missing record adds nothing.
size_t DoneTaskCount(const SaveData& save) {
    size_t count = 0;
    const auto add = [&count](const auto& record) {
        if (record)
            for (const auto& [episode, dic] : record->doneTaskList) count += dic.size();
    };
    add(save.TaskData);
    add(save.SpecialTaskData);
    return count;
}

}  // namespace

// The level decides, and the done tasks only break a tie. Server level 12 against local level 10
// is ahead even with fewer tasks; level 10 on both sides with 5 tasks each is not ahead, so the
// device's save wins a full tie. A save without CommonData counts as level 0.
bool InitScreen::IsServerSaveAhead(const SaveData& server, const SaveData& local) {
    const int serverLevel = server.CommonData ? server.CommonData->level : 0;
    const int localLevel = local.CommonData ? local.CommonData->level : 0;
    if (serverLevel != localLevel) return serverLevel > localLevel;
    return DoneTaskCount(server) > DoneTaskCount(local);
}

void InitScreen::KeepTheFurtherSave(const SaveData& local) {
    // The login has been answered by now, so this reads the records as the answer left them, to be
    // compared with the snapshot taken before it.
    const SaveData current = SaveData::GetData();
    // One differing record among the four is enough to count as replaced. When none differs there
    // is nothing to put back.
    const bool replaced = current.CommonData != local.CommonData || current.TaskData != local.TaskData ||
                          current.SpecialTaskData != local.SpecialTaskData || current.ItemUserData != local.ItemUserData;
    if (!replaced || IsServerSaveAhead(current, local)) return;
    // A server that answers a fresh save would wipe what was played offline.
    Debug::Log("The server's save holds no more progress than the device's: the device's records stay");
    // The whole snapshot goes back, not just the records that differ, so the device's records stay
    // consistent with one another.
    UserData::Instance().SetDatas(local);
}

rt::Routine InitScreen::CheckMarketUpdate() {
    const AuthLoginVersion& version = GameConfig::version;
    const int code = GameConfig::BUNDLE_VERSION_CODE;
    // With a code of 50, a min_version of 52 or an err_version of 50 forces the update. A
    // min_version of 40 with a max_version of 55 only offers it, and with a max_version of 50
    // there is no question at all.
    const bool forced = version.min_version > code || version.err_version == code;
    if (!forced && version.max_version <= code) {
        GetCountryCode();
        co_return;
    }
    const rt::Handle<PopupCommon> box = co_await PopupManager::Instance()->Show<PopupCommon>();
    if (!box) {
        // Without the question the player cannot be held: go on as if it were answered.
        Debug::LogError("InitScreen: the store-version question did not load");
        GetCountryCode();
        co_return;
    }
    const rt::Handle<InitScreen> self(this);
    auto update = [self] {
        if (self) self->StartRoutine(self->MarketUpdate());
    };
    if (forced) {
        // The forced box gets a single action and no path to GetCountryCode, so the chain is held
        // here until a check finds the update no longer forced.
        box->Set(PopupCommon::E_Button::UPDATE, update);
        box->SetTitleWithId("270004");
        box->SetText(LocalString("270005"));
    } else {
        // The first action declines and lets the chain go on; the second opens the store.
        box->Set(PopupCommon::E_Button::NO_UPDATE, [self] {
            if (self) self->GetCountryCode();
        }, update);
        box->SetTitleWithId("270006");
        box->SetText(LocalString("270007"));
    }
    // A tap beside the box would close it without running either action and leave the chain
    // waiting, so that button is switched off.
    if (AnywhereClosePopup* anywhere = box->gameObject()->GetComponentInChildren<AnywhereClosePopup>(true))
        if (anywhere->buttonAnywhere) anywhere->buttonAnywhere->SetInteractable(false);
}

rt::Routine InitScreen::MarketUpdate() {
    GameConfig::OpenStore();
    co_await rt::NextFrame{};
    // Opening the store does not change the version of the running app, so the check puts the same
    // question again when the player returns, and an optional update can then be declined.
    StartRoutine(CheckMarketUpdate());
}

std::string InitScreen::ReadCountryCode(const std::string& body) {
    platform::Json json;
    // An unreadable body, a value that is not an object and a status other than "success" all end
    // in an empty code, which GetCountryCode replaces with the device's own.
    if (!platform::ParseJson(body, json, "country lookup") || !json.is_object()) return {};
    const CountryCodeData data{platform::JsonString(json, "country"), platform::JsonString(json, "countryCode"),
                               platform::JsonString(json, "status")};
    return data.status == "success" ? data.countryCode : std::string();
}

void InitScreen::SetCountryCode(const std::string& code) {
    GameConfig::adConfig.countryCode = code;
    // A player without interstitials is not offered their removal. The tables live for the whole
    // run, so the entry is taken out once, however often the title screen runs.
    if (_bNoAdsRemoved || GameConfig::adConfig.IsOn(ADConfig::Enum_Reward::INTERSTITIAL)) return;
    Table_shop_list* table = TableManager::Instance()->Getshop_list();
    Table_shop_listRow* row = nullptr;
    if (table)
        for (Table_shop_listRow* candidate : table->dicshop_listRow.MutableRows())
            if (candidate->id == "13") row = candidate;
    if (!row) {
        Debug::LogError("InitScreen: shop row 13 is missing; its no-ads entry stays as it is");
        return;
    }
    // The two lists are read as pairs, so the shorter one sets the limit and the index is valid in
    // both.
    const size_t count = std::min(row->product_type.size(), row->product_value.size());
    for (size_t i = 0; i < count; ++i) {
        if (row->product_type[i] != static_cast<int>(GoodsIcon::E_Type::NO_ADS)) continue;
        // Both lists lose the same index, so the remaining pairs stay aligned: removing entry 1 of
        // three leaves the old entries 0 and 2 as 0 and 1. The method returns right after, since
        // the erase has shifted the positions the loop counts by.
        row->product_type.erase(row->product_type.begin() + static_cast<std::ptrdiff_t>(i));
        row->product_value.erase(row->product_value.begin() + static_cast<std::ptrdiff_t>(i));
        _bNoAdsRemoved = true;
        return;
    }
}

void InitScreen::GetCountryCode() {
    SetStep(E_Step::GET_COUNTRY_CODE);
    // The client is made on the first lookup and kept as a member, because the request has to
    // outlive this call.
    if (!_http) {
        _http = std::make_unique<platform::HttpClient>();
        _http->PollEachFrame(rt::Engine::Current().mainThread());
    }
    const std::string url = geoLookupUrl + "/json/?fields=49155&key=" + geoLookupKey;
    const rt::Handle<InitScreen> self(this);
    _http->Get(url, [self](const platform::HttpResponse& response) {
        if (!self) return;
        std::string code = response.ok() ? ReadCountryCode(response.body) : std::string();
        // A timeout after five seconds, a failed request and a refused lookup all arrive here with
        // an empty code. The device's country then takes its place, so the start does not depend
        // on the service.
        if (code.empty()) code = NativeManager::GetCountryCode();
        SetCountryCode(code);
        self->CheckResourceDownload();
    }, std::chrono::duration_cast<std::chrono::milliseconds>(kCountryTimeout));
}

// Chooses two numbers for later steps. enterEpisode is the episode the lobby opens, where 0 stands
// for the player's current one; downloadEpisodeAfterEnterEpisode is the one
// Container::OnSequenceNotice may offer to download after the click.
void InitScreen::CheckResourceDownload() {
    SetStep(E_Step::CHECK_PATCH);
    UserData& user = UserData::Instance();
    const int highest = user.commonData().highestEpisode;
    const rt::Handle<InitScreen> self(this);
    auto next = [self] {
        if (self) self->StartRoutine(self->SetInitEpisode());
    };
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::FIRST_LAUNCH_AFTER_INSTALL, 0) == 0) {
        PlayerPrefsManager::SetInt(PlayerPrefsManager::FIRST_LAUNCH_AFTER_INSTALL, 1);
        // The first run enters episode 3 at the latest, so play can begin before a later episode
        // is downloaded: a highest episode of 7 gives 3 and 7, a highest episode of 2 gives 2 and
        // 2.
        user.enterEpisode = highest > 3 ? 3 : highest;
        user.downloadEpisodeAfterEnterEpisode = highest;
        next();
        return;
    }
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    // Episodes before the first bundled one need no bundle, so the player's own episode opens with
    // nothing to patch or download.
    if (highest < AssetBundleManager::kFirstBundledEpisode) {
        user.enterEpisode = 0;
        user.downloadEpisodeAfterEnterEpisode = 0;
        next();
    } else if (bundles->resourceAssets() &&
               bundles->resourceAssets()->IsDownloadedAssetBundle(AssetBundleManager::GetEpisodeToString(highest))) {
        user.enterEpisode = 0;
        user.downloadEpisodeAfterEnterEpisode = 0;
        // A failed patch keeps the stored bundles, which still serve the episode.
        bundles->Patch(highest, [next](bool) { next(); });
    } else {
        // The bundle of the highest episode is not on the device, so the lobby opens episode 3 in
        // the meantime. With a highest episode of 7, the container's move popup then downloads
        // episode 7.
        user.enterEpisode = 3;
        user.downloadEpisodeAfterEnterEpisode = highest;
        next();
    }
}

rt::Routine InitScreen::SetInitEpisode() {
    SetStep(E_Step::INIT_EPISODE);
    Funnel("02. Loading Resources Started");
    UserData& user = UserData::Instance();
    // A value of 0 from CheckResourceDownload selects the episode stored in the user data.
    const int episode = user.enterEpisode < 1 ? user.episode : user.enterEpisode;
    // The chain waits for the lobby to finish its episode, so the start button appears only when
    // there is something behind it.
    if (Lobby::HasInstance()) (void)co_await Lobby::Instance()->SetEpisode(episode);
    else Debug::LogError("InitScreen: no lobby to set up its episode");
    Funnel("03. Loading Resources Finished");
    AppEventManager::InitialBrimAppEvent(2);
    OnCompleteInitScreen();
}

void InitScreen::OnCompleteInitScreen() {
    // The second argument lets the bar run to its end and then hides the gauge, whose place the
    // start button takes.
    SetStep(E_Step::COMPLETE, true);
    SetShown(textPercentage, false);
    SetShown(textContent, false);
    SetShown(buttonStart, true);
    const GameSpec& option = GameConfig::option;
    // The life timer and the level loader start only here, so they take their limits from the
    // options as they stand after the login.
    LifeManager::Instance()->StartTimer(option.MAX_LIFE, static_cast<float>(option.LIFE_CHARGE_SECOND));
    LifeManager::Instance()->SetLifeAndRefreshSeconds();
    LevelDataLoader::Instance()->Init({option.LEVEL_TABLE_VERSION, option.MAX_LEVEL, option.MAX_LEVEL_SPECIAL});
    if (aniStart) AnimationPlayer::PlayLegacy(aniStart.Get(), kStartClip);
}

void InitScreen::OnClickStart() {
    PlayButtonClick();
    // Hidden before the callback runs, so a second tap finds no button.
    SetShown(buttonStart, false);
    // The member is emptied before the call, so the function runs once for each StartScreen, and
    // it may destroy this screen without pulling the function away from under itself.
    if (auto run = std::exchange(onClickStart, nullptr)) run();
}

void RegisterInitScreenTemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate("InitScreen", [](rt::Transform* parent) {
        rt::RectTransform* root = rt::RectTransform::Create("InitScreen", parent);
        // Anchors at the parent's opposite corners with a size delta of zero stretch the screen
        // over the whole canvas.
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        // The screen stays hidden until Container::BrimAwake shows it.
        root->gameObject()->SetActive(false);
        root->gameObject()->AddComponent<rt::Image>()->color = {0.96f, 0.86f, 0.70f, 1};
        const rt::Color ink{0.25f, 0.18f, 0.12f, 1};
        CreateTemplateLabel("Title", root, {480, 120}, {0, 220}, 64, ink)->SetText("Brimlet");
        rt::RectTransform* gauge = rt::RectTransform::Create("Gauge", root);
        gauge->SetSizeDelta({420, 40});
        gauge->SetAnchoredPosition({0, -260});
        gauge->gameObject()->AddComponent<rt::Image>()->color = {0.55f, 0.45f, 0.35f, 1};
        rt::RectTransform* fill = rt::RectTransform::Create("Fill", gauge);
        fill->SetSizeDelta({420, 40});
        auto* fillImage = fill->gameObject()->AddComponent<rt::Image>();
        fillImage->color = {0.98f, 0.62f, 0.25f, 1};
        // A filled image draws only the share given by fillAmount: at 0.5, 210 of the 420 units
        // are seen. It starts at 0, and SetStep moves it.
        fillImage->type = rt::Image::Type::Filled;
        fillImage->fillMethod = rt::Image::FillMethod::Horizontal;
        fillImage->fillAmount = 0;
        CreateTemplateLabel("TextPercentage", gauge, {420, 40}, {0, 0}, 28, ink);
        CreateTemplateLabel("TextContent", root, {480, 50}, {0, -310}, 26, ink);
        rt::RectTransform* start = rt::RectTransform::Create("ButtonStart", root);
        start->SetSizeDelta({260, 90});
        // The same position as the gauge, which is hidden when the button comes up at the end.
        start->SetAnchoredPosition({0, -260});
        start->gameObject()->AddComponent<rt::Image>()->color = {0.30f, 0.62f, 0.36f, 1};
        start->gameObject()->AddComponent<rt::Button>();
        CreateTemplateLabel("Label", start, {260, 90}, {0, 0}, 36, ink)->SetText("START");
        // Added after the children, because BrimAwake looks them up by path.
        root->gameObject()->AddComponent<InitScreen>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
