/*
 * Drives ads through the network's events. At the start, the controller waits for the network's
 * report, then makes one unit per ad kind, and each unit subscribes its handlers and requests its
 * first load. A show stores the caller's callbacks in the unit, and a later network event takes
 * them out and runs them, so a callback is cleared before it is called. Closes and failures
 * request the next load, a failed load after a growing delay. Handlers and delayed actions hold a
 * weak pointer to the unit's self_ cell and do nothing once the unit is gone.
 */
#include "services/ADManager.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "platform/AdNetwork.h"
#include "runtime/Routine.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "foundation/BrimSDK.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

using platform::AdKind;

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first wait.
rt::Routine Delayed(float seconds, std::weak_ptr<ADUnitBase*> unit, std::function<void(ADUnitBase&)> action) {
    // Real time: a paused game still retries its loads and closes its ads.
    co_await rt::WaitForSecondsRealtime{seconds};
    // The cell holds a raw pointer to the unit, hence the double dereference. Its one lasting
    // owner is the unit's own self_, so the lock fails as soon as the unit is destroyed.
    if (const auto alive = unit.lock()) action(**alive);
}

// Subscribes `handler` to `event` for the unit behind `self`, so a raise after the unit is gone
// does nothing.
template <class Unit, class... Rest, class F>
void Listen(rt::Event<AdKind, Rest...>& event, AdKind kind, const std::shared_ptr<ADUnitBase*>& self, F handler) {
    // Only a weak pointer is captured; a shared one would keep the cell alive and defeat the check
    // that the unit still exists.
    event.Subscribe([weak = std::weak_ptr<ADUnitBase*>(self), kind, handler](AdKind k, Rest... rest) {
        // Rewarded and interstitial units subscribe to the same network events, so each handler
        // has to drop the other kind's reports.
        if (k != kind) return;
        // The cast is unchecked: Unit must be the real type of the object that owns `self`.
        if (const auto alive = weak.lock()) handler(static_cast<Unit&>(**alive), rest...);
    });
}

}  // namespace

float ADUnitBase::RetryDelay(int attempt) {
    static constexpr float kDelays[] = {1, 2, 4, 8, 16, 32, 64};
    // Callers raise the count before asking, so the first failure waits 2 seconds and the third 8.
    // From the sixth on the clamp holds the wait at 64, however high the count climbs.
    return kDelays[std::clamp(attempt, 0, 6)];
}

void ADUnitBase::After(float seconds, std::function<void(ADUnitBase&)> action) {
    BrimSDK::Instance()->StartRoutine(Delayed(seconds, self_, std::move(action)));
}

// ---- rewarded video ----

void RewardAD::Initialize() {
    // The handlers are subscribed before the first load is requested, so its answer cannot arrive
    // unheard.
    Listen<RewardAD>(network_.loaded, AdKind::Rewarded, self_, [](RewardAD& u) { u.OnRewardedAdLoadedEvent(); });
    Listen<RewardAD>(network_.loadFailed, AdKind::Rewarded, self_, [](RewardAD& u, int code) { u.OnRewardedAdFailedEvent(code); });
    Listen<RewardAD>(network_.failedToDisplay, AdKind::Rewarded, self_,
                     [](RewardAD& u, int code) { u.OnRewardedAdFailedToDisplayEvent(code); });
    Listen<RewardAD>(network_.displayed, AdKind::Rewarded, self_, [](RewardAD& u) { u.OnRewardedAdDisplayedEvent(); });
    Listen<RewardAD>(network_.hidden, AdKind::Rewarded, self_, [](RewardAD& u) { u.OnRewardedAdDismissedEvent(); });
    Listen<RewardAD>(network_.rewardReceived, AdKind::Rewarded, self_,
                     [](RewardAD& u, const std::string& label, int amount) { u.OnRewardedAdReceivedRewardEvent(label, amount); });
    LoadRewardedAd();
}

void RewardAD::LoadRewardedAd() { network_.Load(AdKind::Rewarded, unitId_); }

// The last callback is ignored: a rewarded caller is not told that no ad was ready, the player
// sees the popup instead.
void RewardAD::ShowAD(ADConfig::Enum_Reward kind, std::string category, Callback onWatched, Callback) {
    enumReward = kind;
    strCategory = std::move(category);
    _onWatched = std::move(onWatched);
    SoundManager& sound = *SoundManager::Instance();
    // The mute state has to be read before the next line changes it; otherwise RestoreBGM would
    // never bring the music back.
    _bPlayBGM = !sound.bgmMute();
    sound.SetBgmMute(true);
    if (!network_.IsReady(AdKind::Rewarded)) {
        // Nothing to watch: nothing is granted later, and the music comes back at once.
        _onWatched = nullptr;
        RestoreBGM();
        ShowWarningPopup();
        AppEventManager::REWARD_AD_WATCHING_STARTED(strCategory, "AD Not Ready");
        return;
    }
    AppEventManager::REWARD_AD_WATCHING_STARTED(strCategory, "AD Start");
    network_.Show(AdKind::Rewarded);
}

void RewardAD::ShowWarningPopup() {
    // The popup arrives later, and the handle can be empty when it could not be loaded. The lambda
    // captures nothing of the unit, so it does not matter whether the unit still exists by then.
    PopupManager::Instance()->Show<PopupCommon>().Then([](rt::Handle<PopupCommon> box) {
        if (box) box->OneButtonWithStringtable("130001");
        else Debug::LogError("RewardAD: the message popup did not load");
    });
}

void RewardAD::RestoreBGM() {
    // A player who had muted the music before the ad keeps it muted. Repeated calls do no harm, so
    // both the reward and the close may call this.
    if (_bPlayBGM) SoundManager::Instance()->SetBgmMute(false);
}

void RewardAD::OnRewardedAdReceivedRewardEvent(const std::string&, int) {
    // The screen grants its own reward; the network's label and amount are not used.
    if (!_onWatched) return;
    RestoreBGM();
    UserData::Instance().statistics().AddWatchRewardAD(ADConfig::Name(enumReward));
    // The member is emptied before the call, so a second reward report finds nothing to grant, and
    // a callback that starts another ad does not have its new callback wiped afterwards.
    const Callback onWatched = std::move(_onWatched);
    _onWatched = nullptr;
    onWatched();
    AppEventManager::REWARD_AD_WATCHING_COMPLETED(strCategory);
}

void RewardAD::OnRewardedAdDismissedEvent() {
    // Closed before its end the video grants nothing; the music comes back either way.
    RestoreBGM();
    // The reward report may come shortly after the close. The half second lets it arrive and clear
    // _onWatched; a callback still pending then means the video was left early, which is logged as
    // "AD to game". The close itself does not clear it, so a late reward still counts.
    After(0.5f, [](ADUnitBase& unit) {
        auto& self = static_cast<RewardAD&>(unit);
        if (self._onWatched) AppEventManager::REWARD_AD_WATCHING_STARTED(self.strCategory, "AD to game");
    });
    LoadRewardedAd();
}

void RewardAD::OnRewardedAdLoadedEvent() { retryAttempt = 0; }

void RewardAD::OnRewardedAdFailedEvent(int errorCode) {
    ++retryAttempt;
    const float delay = RetryDelay(retryAttempt);
    Debug::LogWarning(Format("RewardAD: the load failed ({0}); again in {1} s", errorCode, delay));
    After(delay, [](ADUnitBase& unit) { static_cast<RewardAD&>(unit).LoadRewardedAd(); });
    // Loads run in the background, so the category here is the one left by the latest ShowAD, not
    // a screen waiting for this load.
    AppEventManager::REWARD_AD_WATCHING_STARTED(strCategory, "AD Loading fail");
}

void RewardAD::OnRewardedAdFailedToDisplayEvent(int errorCode) {
    // A video that never showed grants nothing, even if the network later reports a reward;
    // the player is told as when none is ready, and the music comes back.
    Debug::LogWarning(Format("RewardAD: the ad failed to display ({0})", errorCode));
    // With no callback pending, no player is waiting for a video, so the popup and the music are
    // left alone; the next load is requested either way.
    if (_onWatched) {
        _onWatched = nullptr;
        RestoreBGM();
        ShowWarningPopup();
    }
    LoadRewardedAd();
}

// ---- interstitial ----

void InterstitialAD::Initialize() {
    Listen<InterstitialAD>(network_.loaded, AdKind::Interstitial, self_, [](InterstitialAD& u) { u.OnInterstitialLoadedEvent(); });
    Listen<InterstitialAD>(network_.loadFailed, AdKind::Interstitial, self_,
                           [](InterstitialAD& u, int code) { u.OnInterstitialFailedEvent(code); });
    Listen<InterstitialAD>(network_.failedToDisplay, AdKind::Interstitial, self_,
                           [](InterstitialAD& u, int code) { u.InterstitialFailedToDisplayEvent(code); });
    Listen<InterstitialAD>(network_.hidden, AdKind::Interstitial, self_, [](InterstitialAD& u) { u.OnInterstitialDismissedEvent(); });
    LoadInterstitial();
}

void InterstitialAD::LoadInterstitial() { network_.Load(AdKind::Interstitial, unitId_); }

// The kind is not used here. At most one of the two callbacks runs for each call.
void InterstitialAD::ShowAD(ADConfig::Enum_Reward, std::string category, Callback onWatched, Callback onNotReady) {
    _onWatched = std::move(onWatched);
    _onNotReady = nullptr;
    if (network_.IsReady(AdKind::Interstitial)) {
        // Stored before Show, so that a display failure finds it even if it is reported during
        // that call.
        _onNotReady = std::move(onNotReady);
        AppEventManager::INTERSTITIAL_AD_WATCHING_STARTED(category);
        network_.Show(AdKind::Interstitial);
        return;
    }
    // The caller goes on now: no later close may run its flow a second time.
    _onWatched = nullptr;
    if (onNotReady) onNotReady();
}

void InterstitialAD::OnInterstitialDismissedEvent() {
    _onNotReady = nullptr;
    // The exchange empties the member before the call, so the callback may start a new show
    // without losing the callbacks it stores.
    if (const Callback onWatched = std::exchange(_onWatched, nullptr)) onWatched();
    LoadInterstitial();
}

void InterstitialAD::OnInterstitialFailedEvent(int errorCode) {
    ++retryAttempt;
    const float delay = RetryDelay(retryAttempt);
    Debug::LogWarning(Format("InterstitialAD: the load failed ({0}); again in {1} s", errorCode, delay));
    // Loading resumes only after this delay; a successful load sets the count back to 0, so the
    // next failure waits 2 seconds again.
    After(delay, [](ADUnitBase& unit) { static_cast<InterstitialAD&>(unit).LoadInterstitial(); });
}

void InterstitialAD::InterstitialFailedToDisplayEvent(int errorCode) {
    // The caller waits for one of its callbacks to go on: it gets the not-ready one, else the
    // watched one, once.
    Debug::LogWarning(Format("InterstitialAD: the ad failed to display ({0})", errorCode));
    // Both members are emptied before either runs. ShowInterstitialThen passes the same function
    // as both, so running the two would carry its flow on twice.
    Callback onNotReady = std::exchange(_onNotReady, nullptr);
    Callback onWatched = std::exchange(_onWatched, nullptr);
    if (onNotReady) onNotReady();
    else if (onWatched) onWatched();
    LoadInterstitial();
}

// ---- start ----

AdMediationController::AdMediationController(platform::AdNetwork& network, std::string sdkKey, std::string rewardedUnitId,
                                             std::string interstitialUnitId)
    : network_(network),
      sdkKey_(std::move(sdkKey)),
      rewardedUnitId_(std::move(rewardedUnitId)),
      interstitialUnitId_(std::move(interstitialUnitId)) {}

void AdMediationController::Initialize(std::function<void()> onComplete) {
    _onInitialized = std::move(onComplete);
    network_.initialized.Subscribe([weak = std::weak_ptr<AdMediationController*>(self_)] {
        if (const auto alive = weak.lock()) (*alive)->OnSdkInitialized();
    });
    network_.Initialize(sdkKey_);
}

void AdMediationController::OnSdkInitialized() {
    // Taken out by the exchange, so a repeated start report cannot run the boot callback again.
    if (const std::function<void()> onInitialized = std::exchange(_onInitialized, nullptr)) onInitialized();
    if (interstitial_) return;  // a second start report changes nothing
    interstitial_ = std::make_unique<InterstitialAD>(network_, interstitialUnitId_);
    interstitial_->Initialize();
    reward_ = std::make_unique<RewardAD>(network_, rewardedUnitId_);
    reward_->Initialize();
}

void ADManager::Initialize(std::function<void()> onComplete) {
    ADManager& self = Instance();
    if (!network) {
        Debug::Log("ADManager: no ad network; ads stay off");
        if (onComplete) onComplete();
        return;
    }
    // The controller exists from here on, but its units do not: reward() and interstitial() still
    // give nullptr until the network reports its start.
    self.controller_ = std::make_unique<AdMediationController>(*network, sdkKey, rewardedUnitId, interstitialUnitId);
    self.controller_->Initialize(std::move(onComplete));
}

void ADManager::ShowInterstitialThen(bool bCheckPlayCount, std::string category, const std::function<void()>& then) const {
    InterstitialAD* ad = interstitial();
    // A missing unit is treated like a refusal by the rules. `then` is called unchecked, so it
    // must hold a function.
    if (!ad || !GameConfig::adConfig.IsAvailableInterstitial(bCheckPlayCount)) {
        then();
        return;
    }
    // Passed as both callbacks, so the caller goes on whether the ad is closed, not ready or fails
    // to display.
    ad->ShowAD(ADConfig::Enum_Reward::INTERSTITIAL, std::move(category), then, then);
}

}  // namespace Brimlet
