// The quit question and the fail popup's retry board: one answer per showing whatever else is
// pressed after it, the game state they leave for the scene, and the interstitial before the
// board ends when one is due.
#include <gtest/gtest.h>

#include "platform/doubles/ScriptedServices.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "runtime/PlayerPrefs.h"
#include "services/ADManager.h"
#include "support/HeadlessFixture.h"
#include "support/PopupCanvas.h"
#include "ui/PopupManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

class LevelEndPopupsTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        PlayerPrefsManager::SetUID("uid");
        UserData::NewInstance();
        UserData::Instance().Initialize();
        rt::AssetLoader& loader = engine().assets();
        RegisterGameQuitTemplate(loader);
        RegisterGameFailTemplate(loader);
        brimtest::CreatePopupCanvas(loader);
        ADManager::NewInstance();
        GameConfig::adConfig.SetDefaultValue();
        GameConfig::adConfig.SetCountryCode("KR");
    }
    void TearDown() override {
        ADManager::NewInstance();
        ADManager::network = nullptr;
        GameConfig::adConfig.optionAd.clear();
        GameConfig::adConfig.countryCode.clear();
        HeadlessFixture::TearDown();
    }
    template <class T>
    rt::Handle<T> Open() {
        rt::Handle<T> popup;
        PopupManager::Instance()->Show<T>().Then([&](rt::Handle<T> p) { popup = p; });
        Advance(1.0);
        return popup;
    }
    // A fail popup open with its close counted.
    rt::Handle<PopupGameFail> OpenFail() {
        rt::Handle<PopupGameFail> fail = Open<PopupGameFail>();
        if (fail) fail->Set([this] { ++closes; });
        return fail;
    }
    // Interstitials due now: a player past the rule's level and days, on the third level start.
    void InterstitialDue() {
        UserData::Instance().commonData().level = 30;
        rt::PlayerPrefs::SetInt(PlayerPrefsManager::FIRST_LAUNCH_TIME, StatisticsData::GetNowFrom1970_1_1() - 30);
        GameState::Instance()->playCountInSession = 3;
        ADManager::network = &ads;
        ADManager::Initialize(nullptr);
        ads.initialized.Raise();
        ads.interstitialReady = true;
    }

    platform::ScriptedAdNetwork ads;
    int closes = 0;
};

TEST_F(LevelEndPopupsTest, TheQuitQuestionTakesOneAnswer) {
    struct Case {
        const char* name;
        void (PopupGameQuit::*first)();
        bool quits;
    };
    for (const Case& c : {Case{"quit", &PopupGameQuit::OnBtnQuit, true}, Case{"resume", &PopupGameQuit::OnBtnClose, false},
                          Case{"back key", &PopupGameQuit::AndroidBackButton, false}}) {
        SCOPED_TRACE(c.name);
        GameState::Instance()->isQuitRequested = false;
        const rt::Handle<PopupGameQuit> quit = Open<PopupGameQuit>();
        ASSERT_TRUE(quit);
        int hidden = 0;
        quit->delegateOnHide = [&] { ++hidden; };
        ((*quit).*c.first)();
        quit->AndroidBackButton();
        quit->OnBtnQuit();
        Advance(1.0);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(GameState::Instance()->isQuitRequested, c.quits);
    }
}

TEST_F(LevelEndPopupsTest, RetryAndCancelEachEndTheBoardOnceAndLeaveTheDecisionInTheGameState) {
    GameState& state = *GameState::Instance();
    struct Case {
        const char* name;
        void (*press)(PopupGameFail&);
        bool retry;
    };
    for (const Case& c : {Case{"retry", [](PopupGameFail& f) { f.retryBoard->OnClickRety(); }, true},
                          Case{"cancel", [](PopupGameFail& f) { f.retryBoard->OnClickCancel(); }, false},
                          Case{"back key", [](PopupGameFail& f) { f.AndroidBackButton(); }, false}}) {
        SCOPED_TRACE(c.name);
        closes = 0;
        state.isRetryRequested = false;
        state.boosterFlag = 5;  // the previous attempt's boosters
        state.extraMove = true;  // a pending two-move reward of the start popup
        const rt::Handle<PopupGameFail> fail = OpenFail();
        ASSERT_TRUE(fail && fail->retryBoard);
        EXPECT_FALSE(state.extraMove) << "dropped when the board opens";
        c.press(*fail);
        fail->AndroidBackButton();
        fail->retryBoard->OnClickRety();
        fail->retryBoard->OnClickCancel();
        Advance(1.0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(state.isRetryRequested, c.retry);
        EXPECT_EQ(state.boosterFlag, c.retry ? 0 : 5) << "Retry without boosters replaces the flag";
    }
}

TEST_F(LevelEndPopupsTest, ADueInterstitialPlaysBeforeTheBoardEndsButNotForTheBackKey) {
    InterstitialDue();
    rt::Handle<PopupGameFail> fail = OpenFail();
    fail->retryBoard->OnClickCancel();
    Advance(1.0);
    EXPECT_EQ(ads.shows, std::vector<platform::AdKind>{platform::AdKind::Interstitial});
    EXPECT_EQ(closes, 0) << "waits for the ad";
    ads.hidden.Raise(platform::AdKind::Interstitial);
    Advance(1.0);
    EXPECT_EQ(closes, 1);

    // An ad that fails to display lets the board end all the same.
    fail = OpenFail();
    fail->retryBoard->OnClickRety();
    ads.failedToDisplay.Raise(platform::AdKind::Interstitial, -3);
    Advance(1.0);
    EXPECT_EQ(closes, 2);

    fail = OpenFail();
    fail->AndroidBackButton();
    Advance(1.0);
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(ads.shows.size(), 2u) << "no ad for the back key";
}

}  // namespace
