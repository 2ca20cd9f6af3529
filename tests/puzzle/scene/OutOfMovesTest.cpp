// The out-of-moves offer: moves for jewels, a shortfall, the video once per level when the ad
// rules allow it, the retry board after both are declined, and the back key at every stage
// closing the popup once with one report.
#include "puzzle/scene/PopupIngameOutOfMoves.h"

#include <gtest/gtest.h>

#include "platform/doubles/ScriptedServices.h"
#include "runtime/PlayerPrefs.h"
#include "services/AnalyticsSdkManager.h"
#include "support/HeadlessFixture.h"
#include "support/PopupCanvas.h"
#include "ui/PopupManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
using Stage = PopupIngameOutOfMoves::Enum_Type;

class OutOfMovesTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        PlayerPrefsManager::SetUID("uid");
        UserData::NewInstance();
        UserData::Instance().Initialize();
        AnalyticsSdkManager::analytics = &analytics;
        AnalyticsSdkManager::Initialize(nullptr);
        analytics.AnswerStart(true);
        rt::AssetLoader& loader = engine().assets();
        RegisterIngameOutOfMovesTemplate(loader);
        brimtest::CreatePopupCanvas(loader);
        GameConfig::option.MOVE_PLUS_5 = 100;
        // The video offered: a player past its level and days, with the ads started.
        GameConfig::adConfig.SetDefaultValue();
        GameConfig::adConfig.SetCountryCode("KR");
        UserData::Instance().commonData().level = 30;
        rt::PlayerPrefs::SetInt(PlayerPrefsManager::FIRST_LAUNCH_TIME, StatisticsData::GetNowFrom1970_1_1() - 30);
        ADManager::NewInstance();
        ADManager::network = &ads;
        ADManager::Initialize(nullptr);
        ads.initialized.Raise();
        ads.rewardedReady = true;
        GameState::Instance()->SetCurrentMove(0);
    }
    void TearDown() override {
        ADManager::NewInstance();
        ADManager::network = nullptr;
        GameConfig::adConfig.optionAd.clear();
        GameConfig::adConfig.countryCode.clear();
        AnalyticsSdkManager::analytics = nullptr;
        AnalyticsSdkManager::Reset();
        HeadlessFixture::TearDown();
    }
    rt::Handle<PopupIngameOutOfMoves> Open() {
        rt::Handle<PopupIngameOutOfMoves> popup;
        PopupManager::Instance()->Show<PopupIngameOutOfMoves>().Then([&](rt::Handle<PopupIngameOutOfMoves> p) { popup = p; });
        Advance(1.0);
        if (popup) popup->Set([this] { ++closes; });
        return popup;
    }
    void Jewels(int n) {
        CommonData& common = UserData::Instance().commonData();
        common.Sum(E_Goods::JEWEL, n - common.jewel());
    }
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : analytics.events) n += e.name == name;
        return n;
    }

    platform::ScriptedAdNetwork ads;
    platform::RecordingAnalytics analytics;
    int closes = 0;
};

TEST_F(OutOfMovesTest, JewelsBuyFiveMovesAndAShortfallKeepsTheOfferOpen) {
    Jewels(150);
    rt::Handle<PopupIngameOutOfMoves> popup = Open();
    ASSERT_TRUE(popup);
    popup->OnClickAddMoves();
    popup->OnClickAddMoves();
    popup->AndroidBackButton();
    Advance(1.0);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 5);
    EXPECT_EQ(UserData::Instance().commonData().jewel(), 50);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Count("MOVE_PURCHASED"), 1u);

    // The next time the moves run out, 50 jewels are too few.
    popup = Open();
    popup->OnClickAddMoves();
    Advance(1.0);
    EXPECT_EQ(closes, 1) << "still open";
    EXPECT_EQ(popup->enumType, Stage::CONTINUE_BY_JEWEL);
    EXPECT_EQ(UserData::Instance().commonData().jewel(), 50);
    EXPECT_EQ(Count("NO_MORE_JEWEL"), 1u);
}

TEST_F(OutOfMovesTest, TheVideoIsOfferedOncePerLevelAndAFailedOneGrantsNothing) {
    Jewels(0);
    rt::Handle<PopupIngameOutOfMoves> popup = Open();
    popup->OnClickCancel();
    Advance(1.0);
    ASSERT_EQ(popup->enumType, Stage::CONTINUE_BY_AD) << "the video after the jewels were declined";
    popup->OnBtnShowAd();
    ads.failedToDisplay.Raise(platform::AdKind::Rewarded, -3);
    ads.rewardReceived.Raise(platform::AdKind::Rewarded, "late", 1);
    Advance(1.0);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 0) << "no moves for a video that never showed";
    EXPECT_EQ(popup->enumType, Stage::CONTINUE_BY_AD);

    popup->OnBtnShowAd();
    ads.rewardReceived.Raise(platform::AdKind::Rewarded, "reward", 1);
    ads.rewardReceived.Raise(platform::AdKind::Rewarded, "reward", 1);
    Advance(1.0);
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 3);
    EXPECT_TRUE(GameState::Instance()->hasGotMoveFromAD);
    EXPECT_EQ(closes, 1);

    // Out of moves again in the same level: declining the jewels goes straight to the board.
    popup = Open();
    popup->OnClickCancel();
    Advance(1.0);
    EXPECT_EQ(popup->enumType, Stage::RETRY);
    EXPECT_TRUE(popup->retryPanel->activeSelf());
}

TEST_F(OutOfMovesTest, AfterBothOffersTheBoardDecidesAndTheBackKeyClosesOnceWithoutARetry) {
    struct Case {
        const char* name;
        void (*decide)(PopupIngameOutOfMoves&);
        bool retry;
    };
    for (const Case& c : {Case{"retry", [](PopupIngameOutOfMoves& p) { p.retryBoard->OnClickRety(); }, true},
                          Case{"cancel", [](PopupIngameOutOfMoves& p) { p.retryBoard->OnClickCancel(); }, false},
                          Case{"back key", [](PopupIngameOutOfMoves& p) { p.AndroidBackButton(); }, false}}) {
        SCOPED_TRACE(c.name);
        closes = 0;
        analytics.events.clear();
        GameState::Instance()->isRetryRequested = false;
        GameState::Instance()->hasGotMoveFromAD = false;
        rt::Handle<PopupIngameOutOfMoves> popup = Open();
        popup->AndroidBackButton();  // declines the jewels
        popup->AndroidBackButton();  // pressed again while it closes
        Advance(1.0);
        popup->AndroidBackButton();  // declines the video
        Advance(1.0);
        ASSERT_EQ(popup->enumType, Stage::RETRY);
        c.decide(*popup);
        popup->AndroidBackButton();
        popup->retryBoard->OnClickRety();
        Advance(1.0);
        popup->AndroidBackButton();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(GameState::Instance()->isRetryRequested, c.retry);
        EXPECT_EQ(Count("MOVE_PURCHASED"), 2u) << "one per declined offer";
    }
}

}  // namespace
