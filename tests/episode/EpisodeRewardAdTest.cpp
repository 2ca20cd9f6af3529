// The way back to the lobby from an episode's reward: an interstitial first when the ad rules
// allow one, without the play-count test.
#include <gtest/gtest.h>

#include <vector>

#include "EpisodeFixture.h"
#include "platform/doubles/ScriptedServices.h"
#include "runtime/PlayerPrefs.h"
#include "services/ADManager.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/StatisticsData.h"

namespace {

using Brimlet::GameConfig;

class EpisodeRewardAdTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        // A player the interstitial rules reach: level 30, a month after the first launch.
        GameConfig::adConfig.SetDefaultValue();
        GameConfig::adConfig.SetCountryCode("KR");
        User().commonData().level = 30;
        rt::PlayerPrefs::SetInt(Brimlet::PlayerPrefsManager::FIRST_LAUNCH_TIME, Brimlet::StatisticsData::GetNowFrom1970_1_1() - 30);
        Brimlet::ADManager::NewInstance();
        Brimlet::ADManager::network = &ads;
        Brimlet::ADManager::Initialize(nullptr);
        ads.initialized.Raise();
        ads.interstitialReady = true;
    }
    void TearDown() override {
        Brimlet::ADManager::NewInstance();
        Brimlet::ADManager::network = nullptr;
        GameConfig::adConfig.optionAd.clear();
        GameConfig::adConfig.countryCode.clear();
        EpisodeFixture::TearDown();
    }
    platform::ScriptedAdNetwork ads;
};

TEST_F(EpisodeRewardAdTest, TheRewardLeadsThroughAnInterstitialWhenTheRulesAllowOne) {
    Brimlet::StructureEpisode* episode = OpenEpisode(1);
    episode->OnReceiveEpisodeReward();
    EXPECT_EQ(ads.shows, std::vector<platform::AdKind>{platform::AdKind::Interstitial}) << "whatever the levels played";

    // Below the rules' level the lobby comes back at once.
    User().commonData().level = 5;
    episode->OnReceiveEpisodeReward();
    EXPECT_EQ(ads.shows.size(), 1u);
}

}  // namespace
