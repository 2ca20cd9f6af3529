// The ad controllers over a scripted ad network and over the desktop's simulated one: the start,
// rewarded videos watched, closed early, not ready and failing to display, interstitials, load
// retries with growing delays, the music around each ad, and the analytics of each step.
#include "services/ADManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SimulatedAdNetwork.h"
#include "platform/doubles/ScriptedServices.h"
#include "services/AnalyticsSdkManager.h"
#include "sound/SoundFixture.h"
#include "support/PopupCanvas.h"
#include "ui/PopupManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
using platform::AdKind;
using K = ADConfig::Enum_Reward;

// Runs the static ad and analytics managers against recording doubles owned by the fixture.
// Start() brings up the controllers, after which a test raises the network's events by hand and
// reads back the grants, loads, popups and analytics.
class ADManagerTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        UserData::NewInstance();
        UserData::Instance().Initialize();
        // The service must be in place before Initialize, and its start answered, before a test
        // can count on events being recorded.
        AnalyticsSdkManager::analytics = &analytics;
        AnalyticsSdkManager::Initialize(nullptr);
        analytics.AnswerStart(true);
        brimtest::CreatePopupCanvas(engine().assets());
        manager().CreateLobbySound(nullptr);
        AdvanceFrames(2);
        ADManager::NewInstance();
        ADManager::sdkKey = "key";
        ADManager::rewardedUnitId = "rewarded-unit";
        ADManager::interstitialUnitId = "interstitial-unit";
    }
    // The managers' static pointers refer to members of this fixture, so they are cleared before
    // those members are destroyed.
    void TearDown() override {
        ADManager::NewInstance();  // the old controllers never hear from this test's network again
        ADManager::network = nullptr;
        AnalyticsSdkManager::analytics = nullptr;
        AnalyticsSdkManager::Reset();
        SoundFixture::TearDown();
    }
    // Starts the controllers over `network`.
    void Start(platform::AdNetwork& network) {
        ADManager::network = &network;
        ADManager::Initialize(nullptr);
        // The scripted network starts only when its event is raised; another network gets two
        // frames to report by itself.
        if (&network == &ads) ads.initialized.Raise();
        else AdvanceFrames(2);
        ASSERT_NE(ADManager::Instance().reward(), nullptr);
    }
    // Usable only after Start(), since the controllers are null until the network has started.
    RewardAD& reward() { return *ADManager::Instance().reward(); }
    InterstitialAD& interstitial() { return *ADManager::Instance().interstitial(); }
    // The ad events as "name:category:type".
    std::vector<std::string> AdEvents() const {
        // A parameter that was not sent adds nothing, while an empty one still adds its colon. An
        // event with an empty category therefore reads "name::type".
        std::vector<std::string> out;
        for (const auto& e : analytics.events) {
            if (e.name.find("AD_WATCHING") == std::string::npos) continue;
            std::string line = e.name;
            for (const auto& [key, value] : e.params)
                if (key == "CATEGORY" || key == "TYPE") line += ":" + value;
            out.push_back(line);
        }
        return out;
    }
    // A popup may stay in the map while hidden, so being listed is not enough: it must also be
    // active.
    bool MessageShown() {
        if (!PopupManager::HasInstance()) return false;
        for (const auto& [name, popup] : PopupManager::Instance()->popups())
            if (name == "PopupCommon" && popup && popup->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    // Counts load requests, whether or not they succeeded.
    size_t Loads(AdKind kind) const {
        size_t n = 0;
        for (const auto& [k, unit] : ads.loads) n += k == kind;
        return n;
    }

    platform::ScriptedAdNetwork ads;
    platform::RecordingAnalytics analytics;
    int grants = 0;
    // Handed to ShowAD as the watched callback. The count runs on through the whole test, so later
    // checks include earlier grants.
    ADUnitBase::Callback grant = [this] { ++grants; };
};

// Covers both ways the boot can go on: after the network's start event, or at once when there is
// no network. Controllers exist only in the first case.
TEST_F(ADManagerTest, TheBootGoesOnAsSoonAsTheNetworkStartsThenEachKindLoads) {
    bool done = false;
    ADManager::network = &ads;
    ADManager::Initialize([&] { done = true; });
    EXPECT_EQ(ads.initializeKeys, std::vector<std::string>{"key"});
    EXPECT_FALSE(done);
    EXPECT_EQ(ADManager::Instance().reward(), nullptr) << "none before the start";
    ads.initialized.Raise();
    EXPECT_TRUE(done);
    ASSERT_NE(ADManager::Instance().interstitial(), nullptr);
    using Load = std::pair<AdKind, std::string>;
    // The order matters here: the interstitial is requested before the rewarded video.
    EXPECT_EQ(ads.loads, (std::vector<Load>{{AdKind::Interstitial, "interstitial-unit"}, {AdKind::Rewarded, "rewarded-unit"}}));

    ADManager::NewInstance();
    ADManager::network = nullptr;
    bool offline = false;
    ADManager::Initialize([&] { offline = true; });
    EXPECT_TRUE(offline) << "without a network the boot still goes on";
    EXPECT_EQ(ADManager::Instance().reward(), nullptr);
}

TEST_F(ADManagerTest, AWatchedVideoGrantsOnceCountsTheViewAndBringsTheMusicBack) {
    Start(ads);
    ads.rewardedReady = true;
    reward().ShowAD(K::LIFE_PLUS, "Life Popup", grant, nullptr);
    EXPECT_TRUE(manager().bgmMute()) << "muted during the video";
    EXPECT_EQ(ads.shows, std::vector<AdKind>{AdKind::Rewarded});
    ads.rewardReceived.Raise(AdKind::Rewarded, "coins", 500);
    // The network may report the same reward twice; the second report must not pay again.
    ads.rewardReceived.Raise(AdKind::Rewarded, "coins", 500);
    ads.hidden.Raise(AdKind::Rewarded);
    Advance(1.0);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(manager().bgmMute());
    // Counted under the reward's name, the same key the daily view limit uses.
    EXPECT_EQ(UserData::Instance().statistics().GetWatchADCount("LIFE_PLUS"), 1);
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"REWARD_AD_WATCHING_STARTED:Life Popup:AD Start",
                                                    "REWARD_AD_WATCHING_COMPLETED:Life Popup"}));
    // One load came with the start and one after this video was used.
    EXPECT_EQ(Loads(AdKind::Rewarded), 2u) << "the next ad";

    // Music the player switched off stays off.
    manager().SetBgmMute(true);
    // The music is already muted when this video starts, so the controller must restore the
    // earlier state instead of simply unmuting.
    reward().ShowAD(K::COIN_PLUS, "+50% Coin", grant, nullptr);
    ads.rewardReceived.Raise(AdKind::Rewarded, "coins", 1);
    // No close was raised for this video: the reward report alone grants.
    EXPECT_EQ(grants, 2);
    EXPECT_TRUE(manager().bgmMute());
}

TEST_F(ADManagerTest, AVideoThatDoesNotPayOutGrantsNothingAndTheMusicComesBack) {
    Start(ads);
    // The outcome plays the network's reports after ShowAD; the rest is what they must leave
    // behind.
    struct Case {
        const char* name;
        bool ready;
        std::function<void(platform::ScriptedAdNetwork&)> outcome;
        std::vector<std::string> events;
        bool message;
    };
    const Case cases[] = {
        {"closed early", true, [](auto& n) { n.hidden.Raise(AdKind::Rewarded); },
         {"REWARD_AD_WATCHING_STARTED:3 move Popup:AD Start", "REWARD_AD_WATCHING_STARTED:3 move Popup:AD to game"}, false},
        {"not ready", false, [](auto&) {}, {"REWARD_AD_WATCHING_STARTED:3 move Popup:AD Not Ready"}, true},
        {"failed to display", true,
         [](auto& n) {
             n.failedToDisplay.Raise(AdKind::Rewarded, -3);
             // The failure has already ended the showing, so this report must find no grant
             // waiting.
             n.rewardReceived.Raise(AdKind::Rewarded, "late", 1);  // a stray report after the failure
         },
         {"REWARD_AD_WATCHING_STARTED:3 move Popup:AD Start"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.events.clear();
        // A message left over from the previous case would otherwise be taken for this one's.
        if (PopupManager::HasInstance() && PopupManager::Instance()->currentPopup()) PopupManager::Instance()->currentPopup()->Hide();
        Advance(1.0);
        ads.rewardedReady = c.ready;
        const size_t loads = Loads(AdKind::Rewarded);
        reward().ShowAD(K::MOVE_PLUS_AT_FAIL, "3 move Popup", grant, nullptr);
        c.outcome(ads);
        // Checked before time advances, so the music must be back as soon as the outcome is in.
        EXPECT_FALSE(manager().bgmMute());
        Advance(1.0);
        EXPECT_EQ(grants, 0);
        EXPECT_EQ(UserData::Instance().statistics().GetWatchADCount("MOVE_PLUS_AT_FAIL"), 0);
        EXPECT_EQ(AdEvents(), c.events);
        EXPECT_EQ(MessageShown(), c.message);
        // An ad that was not ready was never used, so that case asks for no new load.
        EXPECT_EQ(Loads(AdKind::Rewarded), loads + (c.ready ? 1 : 0)) << "a new ad after one was used";
    }
}

TEST_F(ADManagerTest, FailedLoadsRetryAfterTwoFourAndEightSecondsAndStartOverAfterALoad) {
    Start(ads);
    // Fails one load and brackets the retry: for 2 seconds there must be no request at 1.9 and
    // exactly one at 2.1. Each call raises the attempt count, so the order of the checks below
    // matters.
    auto retriesAfter = [&](double seconds) {
        const size_t before = Loads(AdKind::Rewarded);
        ads.loadFailed.Raise(AdKind::Rewarded, -1);
        Advance(seconds - 0.1);
        const bool early = Loads(AdKind::Rewarded) != before;
        Advance(0.2);
        return !early && Loads(AdKind::Rewarded) == before + 1;
    };
    EXPECT_TRUE(retriesAfter(2));
    EXPECT_TRUE(retriesAfter(4));
    EXPECT_TRUE(retriesAfter(8));
    EXPECT_EQ(reward().retryAttempt, 3);
    ads.loaded.Raise(AdKind::Rewarded);
    // A successful load clears the count, which is why the next failure waits 2 seconds again and
    // not 16.
    EXPECT_EQ(reward().retryAttempt, 0);
    EXPECT_TRUE(retriesAfter(2));
    // One event for each of the four failures, with an empty category because no popup asked for
    // the ad.
    EXPECT_EQ(AdEvents(), std::vector<std::string>(4, "REWARD_AD_WATCHING_STARTED::AD Loading fail"));

    // The interstitial keeps its own count; the delay stops growing at 64 seconds.
    for (int i = 0; i < 6; ++i) ads.loadFailed.Raise(AdKind::Interstitial, -1);
    EXPECT_EQ(interstitial().retryAttempt, 6);
    // The delay doubles with each attempt: 2 for the first, 2 to the 6th = 64 for the sixth, and
    // still 64 for the fortieth.
    EXPECT_EQ(ADUnitBase::RetryDelay(6), 64.0f);
    EXPECT_EQ(ADUnitBase::RetryDelay(40), 64.0f);
    EXPECT_EQ(ADUnitBase::RetryDelay(1), 2.0f);
}

// The game waits on one of these two callbacks to continue. None would leave it stuck and two
// would run the next step twice.
TEST_F(ADManagerTest, AnInterstitialAlwaysLetsTheFlowGoOnOnce) {
    Start(ads);
    int watched = 0, notReady = 0;
    auto show = [&] {
        interstitial().ShowAD(K::INTERSTITIAL, "Clear count", [&] { ++watched; }, [&] { ++notReady; });
    };
    show();
    EXPECT_EQ(notReady, 1) << "not ready: at once";
    // An ad that is not ready is never passed to the network.
    EXPECT_TRUE(ads.shows.empty());
    ads.hidden.Raise(AdKind::Interstitial);
    EXPECT_EQ(watched, 0) << "a stray close does not run the flow again";

    ads.interstitialReady = true;
    show();
    EXPECT_FALSE(manager().bgmMute()) << "the music is left as it is";
    ads.hidden.Raise(AdKind::Interstitial);
    // The second close must find the callback already spent.
    ads.hidden.Raise(AdKind::Interstitial);
    EXPECT_EQ(watched, 1);

    show();
    ads.failedToDisplay.Raise(AdKind::Interstitial, -3);
    ads.hidden.Raise(AdKind::Interstitial);
    // One not ready, one watched and one display failure make 3. The sum leaves open which
    // callback the failure uses and only asks that it be one, once.
    EXPECT_EQ(watched + notReady, 3) << "a display failure goes on once";
    // Only the two shows with a ready ad are logged, and without a type.
    EXPECT_EQ(AdEvents(), (std::vector<std::string>(2, "INTERSTITIAL_AD_WATCHING_STARTED:Clear count")));
}

// Here nothing is raised by hand: the simulated network loads, shows and closes its ads as engine
// time advances.
TEST_F(ADManagerTest, TheDesktopAdNetworkPaysOutOnlyForAShownVideo) {
    platform::SimulatedAdNetwork desktop(engine(), {});
    Start(desktop);
    Advance(1.0);  // the first ads load
    reward().ShowAD(K::COIN_PLUS, "+50% Coin", grant, nullptr);
    Advance(4.0);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(manager().bgmMute());

    // The setting is changed on the running network and applies to both shows that follow.
    desktop.settings().failToDisplay = true;
    Advance(1.0);
    reward().ShowAD(K::COIN_PLUS, "+50% Coin", grant, nullptr);
    Advance(4.0);
    // Still the one grant from the first video.
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(manager().bgmMute());
    EXPECT_TRUE(MessageShown());

    int goneOn = 0;
    // Both callbacks feed one counter, since with display failing the test only needs the flow to
    // go on exactly once.
    interstitial().ShowAD(K::INTERSTITIAL, "Episode Clear", [&] { ++goneOn; }, [&] { ++goneOn; });
    Advance(4.0);
    EXPECT_EQ(goneOn, 1);
}

}  // namespace
