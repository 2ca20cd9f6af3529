// The popups due on the way back from a level, one after another.
#include "lobby/LobbySequenceChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/LobbyFixture.h"
#include "lobby/PopupCrossPromotion.h"
#include "lobby/PopupRateUs.h"
#include "services/TF_CrossPromotionBase.h"
#include "shop/PopupDailyBonus.h"
#include "shop/PopupStarterPack.h"
#include "userdata/GameConfig.h"

namespace {

using namespace Brimlet;

// Each test sets what is due through process-wide state (ad rules, options, player records), calls
// StartScene on the lobby, then reads which popups stand on screen. One second of game time after
// each step gives the queue time to act.
class LobbySequenceCheckerTest : public brimtest::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        PopupCrossPromotion::isReserveShow = false;
        // Six default entries give EverythingDue a slot to write to, as it indexes the list
        // without a bounds check. This state is static, so TearDown empties it again for the tests
        // that follow.
        GameConfig::adConfig.optionAd.assign(6, GameSpecAd{});
    }
    void TearDown() override {
        GameConfig::adConfig.optionAd.clear();
        PopupCrossPromotion::isReserveShow = false;
        LobbyFixture::TearDown();
    }
    // Everything due: the daily bonus by the ad rules, the question never asked, the starter
    // pack on sale after a cleared level, a cross-promotion reserved.
    void EverythingDue() {
        // Reward values count from 1 and list slots from 0, so the entry for value n is at n - 1.
        GameSpecAd& dailyBonus = GameConfig::adConfig.optionAd[static_cast<size_t>(ADConfig::Enum_Reward::DAILY_BONUS) - 1];
        dailyBonus.ad_activation = 1;
        dailyBonus.view_limit = ADConfig::kNoViewLimit;
        GameConfig::adConfig.SetCountryCode("KR");
        GameConfig::option.STARTERPACK_ON = 1;
        UserData& user = UserData::Instance();
        user.commonData().level = GameConfig::option.STARTERPACK_LEVEL;
        user.statistics().SetStarterPackTime();
        user.statistics().LastLevelClearCountVolatile = 1;
        GameConfig::option.REVIEW_ON = 1;
        GameConfig::option.REVIEW_LEVEL = 1;
        GameConfig::option.REVIEW_CLEAR_COUNT = 1;
        PopupCrossPromotion::isReserveShow = true;
        TF_CrossPromotionBase::Instance().currentCrossPromotionData = CrosspromotionData{};
        ASSERT_TRUE(PopupStarterPack::IsAvailable());
    }
    // The entry popup on screen, by name; empty when none.
    std::string OnScreen() {
        // Names are joined with "+", so two popups showing at once read as "A+B" and fail the
        // comparisons with a single name. PopupGameStart is left out and may stand open without
        // counting.
        std::string shown;
        for (const auto& [name, popup] : PopupManager::Instance()->popups())
            if (popup && popup->gameObject()->activeInHierarchy() && name != "PopupGameStart") shown += (shown.empty() ? "" : "+") + name;
        return shown;
    }
    // Hides the current popup, then runs a second so that the next one in the queue can be up
    // before OnScreen is read again.
    void CloseTop() {
        PopupManager::Instance()->currentPopup()->Hide();
        Advance(1.0);
    }
};

TEST_F(LobbySequenceCheckerTest, BackFromALevelTheDuePopupsComeOneAfterAnotherInTheirOrder) {
    EverythingDue();
    lobby().StartScene();
    Advance(1.0);
    EXPECT_TRUE(UserData::Instance().statistics().isShowDailyBonus()) << "set when queued";
    EXPECT_FALSE(UserData::Instance().commonData().isShowStarterPack) << "set only when its turn comes";
    std::vector<std::string> seen;
    // Four popups are expected; the two spare rounds let an unexpected extra one land in the list,
    // and the bound ends the loop if a popup refuses to close.
    for (int i = 0; i < 6 && !OnScreen().empty(); ++i) {
        seen.push_back(OnScreen());
        CloseTop();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"PopupDailyBonus", "PopupRateUs", "PopupStarterPack", "PopupCrossPromotion"}));
    EXPECT_TRUE(UserData::Instance().commonData().isShowStarterPack);
    EXPECT_FALSE(PopupCrossPromotion::isReserveShow);
    EXPECT_EQ(lobby().lobbySequenceChecker()->queued(), 0u);

    // The next return: everything has had its turn.
    UserData::Instance().statistics().LastLevelClearCountVolatile = 2;
    // The clear count is above zero again, so the silence here comes from the popups having had
    // their turn and not from a failed level.
    lobby().StartScene();
    Advance(1.0);
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(LobbySequenceCheckerTest, AfterAFailedLevelTheStarterPackWaitsAndWithNothingDueNothingShows) {
    EverythingDue();
    UserData::Instance().statistics().LastLevelClearCountVolatile = 0;
    UserData::Instance().statistics().isShowRatePopup = true;
    PopupCrossPromotion::isReserveShow = false;
    // Must follow EverythingDue, which writes into this list. With it empty, no ad rule is left
    // for the daily bonus.
    GameConfig::adConfig.optionAd.clear();
    lobby().StartScene();
    Advance(1.0);
    EXPECT_EQ(OnScreen(), "");
    EXPECT_EQ(lobby().lobbySequenceChecker()->queued(), 0u);
    EXPECT_FALSE(UserData::Instance().commonData().isShowStarterPack);
}

TEST_F(LobbySequenceCheckerTest, APopupThatCannotLoadIsLoggedAndTheNextOneComes) {
    EverythingDue();
    // With the starter pack and the rating question ruled out, the cross-promotion is the next
    // popup due after the daily bonus.
    UserData::Instance().statistics().LastLevelClearCountVolatile = 0;
    UserData::Instance().statistics().isShowRatePopup = true;
    // The replacement builds a bare object without the popup's component, so the template is found
    // but yields no usable popup.
    engine().assets().RegisterTemplate("PopupDailyBonus", [](rt::Transform* parent) { return rt::GameObject::Create("Broken", parent); });
    // Counted here so that problems logged during the setup cannot satisfy the check below.
    const size_t before = problems().size();
    lobby().StartScene();
    Advance(1.0);
    EXPECT_GT(problems().size(), before);
    EXPECT_EQ(OnScreen(), "PopupCrossPromotion");
    CloseTop();
    EXPECT_EQ(lobby().lobbySequenceChecker()->queued(), 0u) << "nothing stale waits for the next return";
}

}  // namespace
