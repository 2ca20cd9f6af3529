/*
 * Checks when the rating popup may be offered, what opening it and pressing OK leave behind, and
 * how the country code falls back. IsValidCondition reads shared state: the game options, the
 * player's statistics, a stored preference and the current move count. SetUp therefore puts the
 * options and the level at values that just pass, and a recording store page stands in for the
 * real one.
 */
#include "lobby/PopupRateUs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/doubles/RecordingDevice.h"
#include "puzzle/engine/GameState.h"
#include "runtime/ui/Button.h"
#include "services/NativeManager.h"
#include "shop/ShopFixture.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
using Check = PopupRateUs::E_CheckType;

class PopupRateUsTest : public brimtest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        RegisterServicesTemplates(engine().assets());
        GameConfig::storePage = &store;
        GameSpec& o = GameConfig::option;
        o.REVIEW_ON = 1;
        // Level 11 is the exact threshold, so the player's level of 11 passes and 10 does not.
        o.REVIEW_LEVEL = 11;
        o.REVIEW_CLEAR_COUNT = 3;
        // With this value the popup shows _goA and keeps _goB hidden, as the opening test expects.
        o.REVIEW_AB = 1;
        Common().level = 11;
    }
    void TearDown() override {
        GameConfig::storePage = nullptr;
        ShopFixture::TearDown();
    }
    platform::RecordingStorePage store;

public:
    static CommonData& Common() { return UserData::Instance().commonData(); }
    static StatisticsData& Statistics() { return UserData::Instance().statistics(); }
};

TEST_F(PopupRateUsTest, OfferedOnlyWhenSwitchedOnNotAskedBeforeAndPlayedEnough) {
    // A case changes the passing state through set and names the moment of asking. The clear count
    // matters to PLAY_LEVEL alone: the episode and group cases pass with 0 clears.
    struct Case {
        const char* name;
        std::function<void(PopupRateUsTest&)> set;
        Check type;
        bool valid;
    };
    const std::vector<Case> cases{
        {"episode done", [](PopupRateUsTest&) {}, Check::COMPLETE_EPISODE, true},
        {"group done", [](PopupRateUsTest&) {}, Check::COMPLETE_GROUP, true},
        {"switched off", [](PopupRateUsTest&) { GameConfig::option.REVIEW_ON = 0; }, Check::COMPLETE_EPISODE, false},
        {"asked before", [](PopupRateUsTest& t) { t.Statistics().isShowRatePopup = true; }, Check::COMPLETE_EPISODE, false},
        {"level too low", [](PopupRateUsTest& t) { t.Common().level = 10; }, Check::COMPLETE_GROUP, false},
        {"went to the store", [](PopupRateUsTest&) { PlayerPrefsManager::SetInt(PlayerPrefsManager::LIKE_RATE_US_POPUP, 1); },
         Check::COMPLETE_GROUP, false},
        {"too few clears", [](PopupRateUsTest& t) { t.Statistics().LastLevelClearCountVolatile = 2; }, Check::PLAY_LEVEL, false},
        {"enough clears", [](PopupRateUsTest& t) { t.Statistics().LastLevelClearCountVolatile = 3; }, Check::PLAY_LEVEL, true},
        {"a clear on the last move",
         [](PopupRateUsTest& t) {
             // One clear is below the required 3, but with no moves left it is enough. The case
             // without a clear shows that running out of moves does not suffice by itself.
             t.Statistics().LastLevelClearCountVolatile = 1;
             GameState::Instance()->SetCurrentMove(0);
         },
         Check::PLAY_LEVEL, true},
        {"no clear, no moves left", [](PopupRateUsTest&) { GameState::Instance()->SetCurrentMove(0); }, Check::PLAY_LEVEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is shared and outlives a case, so all that a case may change is put back
        // before set runs.
        GameConfig::option.REVIEW_ON = 1;
        Statistics().isShowRatePopup = false;
        Statistics().LastLevelClearCountVolatile = 0;
        Common().level = 11;
        PlayerPrefsManager::SetInt(PlayerPrefsManager::LIKE_RATE_US_POPUP, 0);
        GameState::Instance()->SetCurrentMove(5);
        c.set(*this);
        EXPECT_EQ(PopupRateUs::IsValidCondition(c.type), c.valid);
    }
}

TEST_F(PopupRateUsTest, ShownOnceAndOkSendsThePlayerToTheStoreForGood) {
    int hidden = 0;
    // The flag is set during the call, before any frame has opened the popup, so a second offer is
    // already refused.
    PopupRateUs::ShowPopup([&] { ++hidden; });
    EXPECT_TRUE(Statistics().isShowRatePopup) << "marked before it opens";
    EXPECT_FALSE(PopupRateUs::IsValidCondition(Check::COMPLETE_EPISODE));
    AdvanceFrames(3);
    const rt::Handle<PopupRateUs> popup = Loaded<PopupRateUs>();
    ASSERT_TRUE(popup && popup->isShow());
    EXPECT_TRUE(popup->_goA->activeSelf());
    EXPECT_FALSE(popup->_goB->activeSelf());

    ASSERT_TRUE(Press(popup->buttonOK));
    // The callback belongs to the closing, which needs time to finish.
    Advance(1.0);
    EXPECT_EQ(hidden, 1);
    ASSERT_EQ(store.opened.size(), 1u);
    // The preference is a second lock beside the shown flag: with the flag cleared below, it still
    // refuses the offer.
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::LIKE_RATE_US_POPUP, 0), 1);
    Statistics().isShowRatePopup = false;  // the shown-flag lost
    EXPECT_FALSE(PopupRateUs::IsValidCondition(Check::COMPLETE_GROUP));
}

TEST_F(PopupRateUsTest, APopupThatCannotOpenStillLetsTheCallerGoOn) {
    // This template has no PopupRateUs component, so the popup cannot be obtained. The callback
    // must still run, exactly once, or a caller waiting for it would be stuck.
    engine().assets().RegisterTemplate("PopupRateUs", [](rt::Transform* parent) { return rt::GameObject::Create("Broken", parent); });
    int hidden = 0;
    PopupRateUs::ShowPopup([&] { ++hidden; });
    AdvanceFrames(3);
    EXPECT_EQ(hidden, 1);
}

TEST(NativeManagerTest, TheCountryIsNoneWhenTheDeviceCannotTellIt) {
    platform::FixedDeviceInfo device;
    // No device and an empty code both give "none", so callers never have to handle an empty
    // string here.
    NativeManager::device = nullptr;
    EXPECT_EQ(NativeManager::GetCountryCode(), "none");
    NativeManager::device = &device;
    device.countryCode = "";
    EXPECT_EQ(NativeManager::GetCountryCode(), "none");
    device.countryCode = "DE";
    EXPECT_EQ(NativeManager::GetCountryCode(), "DE");
    // The device is a local object, so the static pointer must not outlive it.
    NativeManager::device = nullptr;
}

}  // namespace
