// The ad controllers over the ad network: the start, then one rewarded-video controller and one
// interstitial controller that keep an ad of their kind loaded, retry failed loads with growing
// delays and report each step to the analytics events. Screens ask the ad rules first, then
// ShowAD with their callbacks.
//
// A rewarded video grants only through its on-watched callback, which runs only when the network
// reports the reward; the music muted for the video comes back on every way out of it. An
// interstitial that fails to display lets its caller go on like one that is not ready.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "userdata/ADConfig.h"

namespace platform {
class AdNetwork;
}

namespace Brimlet {

class ADUnitBase {
public:
    using Callback = std::function<void()>;
    virtual ~ADUnitBase() = default;
    ADUnitBase(const ADUnitBase&) = delete;
    ADUnitBase& operator=(const ADUnitBase&) = delete;

    /// Listens to the network's events of this kind and loads the first ad.
    virtual void Initialize() = 0;
    /// Shows an ad of `kind`; `onWatched` runs once when it has been watched.
    virtual void ShowAD(ADConfig::Enum_Reward kind, std::string category, Callback onWatched, Callback onNotReady) = 0;

    /// Failed loads in a row.
    int retryAttempt = 0;
    /// The delay before the next load after `attempt` failures in a row: 2, 4, ... 64 seconds.
    static float RetryDelay(int attempt);

protected:
    ADUnitBase(platform::AdNetwork& network, std::string unitId) : network_(network), unitId_(std::move(unitId)) {}
    /// Runs `action` after `seconds` on the app's facade, unless this unit is gone by then.
    void After(float seconds, std::function<void(ADUnitBase&)> action);

    Callback _onWatched;
    platform::AdNetwork& network_;
    std::string unitId_;
    /// Handlers and delayed calls reach the unit through this, so none outlives it.
    std::shared_ptr<ADUnitBase*> self_ = std::make_shared<ADUnitBase*>(this);
};

class RewardAD : public ADUnitBase {
public:
    RewardAD(platform::AdNetwork& network, std::string unitId) : ADUnitBase(network, std::move(unitId)) {}

    void Initialize() override;
    /// Mutes the music; with no ad ready, the message "130001" instead of the video.
    void ShowAD(ADConfig::Enum_Reward kind, std::string category, Callback onWatched, Callback onNotReady) override;

    void LoadRewardedAd();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(int errorCode);
    void OnRewardedAdFailedToDisplayEvent(int errorCode);
    void OnRewardedAdDisplayedEvent() {}
    void OnRewardedAdClickedEvent() {}
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent(const std::string& label, int amount);

    std::string strCategory;
    ADConfig::Enum_Reward enumReward = ADConfig::Enum_Reward::LIFE_PLUS;
    /// The music was on before the ad.
    bool _bPlayBGM = false;

private:
    void ShowWarningPopup();
    /// The music back as it was before the ad.
    void RestoreBGM();
};

class InterstitialAD : public ADUnitBase {
public:
    InterstitialAD(platform::AdNetwork& network, std::string unitId) : ADUnitBase(network, std::move(unitId)) {}

    void Initialize() override;
    /// Leaves the music as it is; with no ad ready, `onNotReady` at once.
    void ShowAD(ADConfig::Enum_Reward kind, std::string category, Callback onWatched, Callback onNotReady) override;

    void LoadInterstitial();
    void OnInterstitialLoadedEvent() { retryAttempt = 0; }
    void OnInterstitialFailedEvent(int errorCode);
    void InterstitialFailedToDisplayEvent(int errorCode);
    void OnInterstitialDismissedEvent();

private:
    Callback _onNotReady;
};

class AdMediationController {
public:
    AdMediationController(platform::AdNetwork& network, std::string sdkKey, std::string rewardedUnitId,
                          std::string interstitialUnitId);
    AdMediationController(const AdMediationController&) = delete;
    AdMediationController& operator=(const AdMediationController&) = delete;

    /// Starts the network; `onComplete` runs as soon as it has started.
    void Initialize(std::function<void()> onComplete);
    /// The boot sequence goes on first, then the two controllers are made and load their ads.
    void OnSdkInitialized();

    InterstitialAD* interstitial() const { return interstitial_.get(); }
    RewardAD* reward() const { return reward_.get(); }

private:
    platform::AdNetwork& network_;
    std::string sdkKey_, rewardedUnitId_, interstitialUnitId_;
    std::function<void()> _onInitialized;
    std::unique_ptr<InterstitialAD> interstitial_;
    std::unique_ptr<RewardAD> reward_;
    std::shared_ptr<AdMediationController*> self_ = std::make_shared<AdMediationController*>(this);
};

class ADManager : public Singleton<ADManager> {
public:
    /// The network the app installs for the whole run, and its settings.
    static inline platform::AdNetwork* network = nullptr;
    static inline std::string sdkKey, rewardedUnitId, interstitialUnitId;

    /// Starts the ad network, then `onComplete`. Without a network, ads stay off and
    /// `onComplete` runs at once.
    static void Initialize(std::function<void()> onComplete);

    /// None until the network has started.
    RewardAD* reward() const { return controller_ ? controller_->reward() : nullptr; }
    InterstitialAD* interstitial() const { return controller_ ? controller_->interstitial() : nullptr; }
    /// Shows an interstitial under `category` where the ad rules allow one (`bCheckPlayCount`:
    /// counting the levels played), then `then`, which also runs at once when none is shown.
    void ShowInterstitialThen(bool bCheckPlayCount, std::string category, const std::function<void()>& then) const;

private:
    std::unique_ptr<AdMediationController> controller_;
};

}  // namespace Brimlet
