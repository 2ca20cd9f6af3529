// A scripted ad network behind the ad controllers, with every rewarded kind switched on by the
// ad rules, and the watch of one video as the network reports it.
#pragma once

#include <vector>

#include "platform/doubles/ScriptedServices.h"
#include "services/ADManager.h"
#include "userdata/GameConfig.h"

namespace brimtest {

class RewardedAdScript {
public:
    RewardedAdScript() {
        Brimlet::ADManager::NewInstance();
        Brimlet::ADManager::network = &network;
        Brimlet::ADManager::Initialize(nullptr);
        network.initialized.Raise();
        network.rewardedReady = true;
        std::vector<Brimlet::GameSpecAd> rules(6);
        for (size_t i = 0; i < rules.size(); ++i) {
            Brimlet::GameSpecAd& rule = rules[i];
            rule.id = static_cast<int>(i) + 1;
            rule.ad_type = 1;
            rule.ad_activation = 1;
            rule.is_reward_ad = 1;
            rule.view_limit = Brimlet::ADConfig::kNoViewLimit;
            rule.shown_to_payer = 1;
        }
        Brimlet::GameConfig::adConfig.Initialize(std::move(rules));
        Brimlet::GameConfig::adConfig.SetCountryCode("KR");
    }
    ~RewardedAdScript() {
        Brimlet::ADManager::NewInstance();
        Brimlet::ADManager::network = nullptr;
    }
    RewardedAdScript(const RewardedAdScript&) = delete;
    RewardedAdScript& operator=(const RewardedAdScript&) = delete;

    /// The rule of that kind on or off.
    static void Switch(Brimlet::ADConfig::Enum_Reward kind, bool on) {
        Brimlet::GameConfig::adConfig.optionAd[static_cast<size_t>(kind) - 1].ad_activation = on ? 1 : 0;
    }
    /// The video shown last is watched to its reward and closed.
    void Watch() {
        network.rewardReceived.Raise(platform::AdKind::Rewarded, "reward", 1);
        network.hidden.Raise(platform::AdKind::Rewarded);
    }
    size_t shown() const { return network.shows.size(); }

    platform::ScriptedAdNetwork network;
};

}  // namespace brimtest
