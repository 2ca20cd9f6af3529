// The ad rules with the built-in records and with server lists: level, days since install, views
// per day, purchases, country exclusions and the play count of the run.
#include "userdata/ADConfig.h"

#include <gtest/gtest.h>

#include "puzzle/engine/GameState.h"
#include "runtime/PlayerPrefs.h"
#include "support/HeadlessFixture.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
using K = ADConfig::Enum_Reward;

// Each test starts from new user data, the built-in rules and the country KR, then changes only
// the facts its rule looks at.
class ADConfigTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        PlayerPrefsManager::SetUID("uid");
        UserData::NewInstance();
        UserData::Instance().Initialize();
        rules.SetDefaultValue();
        rules.SetCountryCode("KR");
    }
    // First launch is stored as a day number, so an install age is set by counting back from
    // today: days = 7 stores today minus 7.
    void Player(int level, int days, bool purchased = false) {
        UserData::Instance().commonData().level = level;
        UserData::Instance().commonData().isPurchased = purchased;
        rt::PlayerPrefs::SetInt(PlayerPrefsManager::FIRST_LAUNCH_TIME, StatisticsData::GetNowFrom1970_1_1() - days);
    }
    // Sets the run's count directly, without playing a level.
    void LevelStarts(int count) { GameState::Instance()->playCountInSession = count; }

    ADConfig rules;
};

// The cases mostly come in pairs that differ in one value, so each pair pins one threshold from
// both sides.
TEST_F(ADConfigTest, TheBuiltInRulesFollowLevelDaysAndPurchases) {
    struct Case {
        int level, days;
        bool purchased;
        K kind;
        bool offered;
    };
    LevelStarts(1);  // the daily bonus wants one level started this run
    for (const Case& c : {
             // LIFE_PLUS needs a level above 20 and at least 7 days: level 20 fails on day 30,
             // level 21 fails on day 6 and passes on day 7. COIN_PLUS has neither bar at level 20
             // on day 0. A purchase takes away MOVE_PLUS_AT_FAIL but leaves the other rewards.
             Case{20, 30, false, K::LIFE_PLUS, false}, Case{20, 0, false, K::COIN_PLUS, true},
             Case{21, 6, false, K::LIFE_PLUS, false}, Case{21, 7, false, K::LIFE_PLUS, true},
             Case{16, 2, false, K::MOVE_PLUS_AT_START, false}, Case{16, 3, false, K::MOVE_PLUS_AT_START, true},
             Case{16, 7, false, K::MOVE_PLUS_AT_FAIL, true}, Case{16, 7, true, K::MOVE_PLUS_AT_FAIL, false},
             Case{30, 30, true, K::LIFE_PLUS, true}, Case{30, 30, true, K::COIN_PLUS, true},
             Case{30, 30, true, K::DAILY_BONUS, true}, Case{30, 30, true, K::MOVE_PLUS_AT_START, true},
         }) {
        Player(c.level, c.days, c.purchased);
        EXPECT_EQ(rules.IsAvailableReward(c.kind), c.offered)
            << ADConfig::Name(c.kind) << " at level " << c.level << ", day " << c.days << (c.purchased ? ", payer" : "");
    }
    // Level, days and the third start would all let an interstitial through, so the purchase is
    // what refuses it.
    Player(30, 30, true);
    LevelStarts(3);
    EXPECT_FALSE(rules.IsAvailableInterstitial(true)) << "never for a payer with the built-in rules";
}

TEST_F(ADConfigTest, ViewsAreCountedPerKindAndPerDay) {
    Player(30, 30);
    StatisticsData& statistics = UserData::Instance().statistics();
    // Views are recorded under the kind's name. Nine leave one of the ten daily views, and the
    // next one uses it up.
    for (int i = 0; i < 9; ++i) statistics.AddWatchRewardAD("COIN_PLUS");
    EXPECT_TRUE(rules.IsAvailableReward(K::COIN_PLUS));
    statistics.AddWatchRewardAD("COIN_PLUS");
    EXPECT_FALSE(rules.IsAvailableReward(K::COIN_PLUS)) << "ten views a day";
    for (int i = 0; i < 50; ++i) statistics.AddWatchRewardAD("LIFE_PLUS");
    EXPECT_TRUE(rules.IsAvailableReward(K::LIFE_PLUS)) << "no limit";
    // Clearing the counts stands in for the change of day.
    statistics.ClearWatchRewardAD();
    EXPECT_TRUE(rules.IsAvailableReward(K::COIN_PLUS)) << "a new day";
}

TEST_F(ADConfigTest, TheDailyBonusWaitsForALevelStartedThisRun) {
    Player(30, 30);
    LevelStarts(0);
    EXPECT_FALSE(rules.IsAvailableReward(K::DAILY_BONUS));
    LevelStarts(1);
    EXPECT_TRUE(rules.IsAvailableReward(K::DAILY_BONUS));
}

// Uses level 21 and day 30, the lowest values that pass, so that a step down in either one is
// refused.
TEST_F(ADConfigTest, InterstitialsComeOnEveryThirdLevelStartFromDayThirty) {
    Player(21, 29);
    LevelStarts(3);
    EXPECT_FALSE(rules.IsAvailableInterstitial(true)) << "day 29";
    Player(21, 30);
    std::string due;
    for (int count = 1; count <= 7; ++count) {
        LevelStarts(count);
        due += rules.IsAvailableInterstitial(true) ? 'x' : '.';
    }
    // Counts 1 to 7 give a mark at 3 and 6, the multiples of three.
    EXPECT_EQ(due, "..x..x.");
    // 4 is not a multiple of three, so a yes here shows that false skips the play-count test. The
    // level rule still holds, as the level 20 check below shows.
    LevelStarts(4);
    EXPECT_TRUE(rules.IsAvailableInterstitial(false)) << "without the play-count test";
    Player(20, 30);
    EXPECT_FALSE(rules.IsAvailableInterstitial(false)) << "level 20";
}

// Feeds the rules lists that are short, empty or oddly filled. A kind without a usable record must
// count as off rather than be read past the end of the list.
TEST_F(ADConfigTest, ServerListsAreOutsideInput) {
    Player(30, 30);
    LevelStarts(2);
    // A list shorter than the kinds: the missing ones are off.
    rules.optionAd.resize(3);
    EXPECT_TRUE(rules.IsAvailableReward(K::COIN_PLUS));
    EXPECT_FALSE(rules.IsAvailableReward(K::MOVE_PLUS_AT_START));
    EXPECT_FALSE(rules.IsAvailableInterstitial(false));
    // 0 is no kind and gets null even though the list still holds three records.
    EXPECT_EQ(rules.GetGameSpecAd(static_cast<K>(0)), nullptr);
    EXPECT_EQ(rules.GetGameSpecAd(static_cast<K>(7)), nullptr);
    // An empty list replaces the defaults, so LIFE_PLUS, which this player would otherwise be
    // offered, goes off.
    rules.Initialize({});
    EXPECT_FALSE(rules.IsAvailableReward(K::LIFE_PLUS));

    // A play count of 0 on the interstitial: no remainder by zero, due only before any start.
    rules.SetDefaultValue();
    rules.optionAd[5].play_count = 0;
    rules.optionAd[5].shown_to_payer = 1;
    LevelStarts(2);
    EXPECT_FALSE(rules.IsAvailableInterstitial(true));
    LevelStarts(0);
    EXPECT_TRUE(rules.IsAvailableInterstitial(true));

    // A switched-off kind, and one excluded for two countries.
    rules.optionAd[1].ad_activation = 0;
    // IsOn covers activation and country only; level, days and views belong to the IsAvailable
    // calls.
    EXPECT_FALSE(rules.IsOn(K::COIN_PLUS));
    // Both orders are tried because the code may stand first or last in the list.
    rules.optionAd[0].exclude_country = "JP,KR";
    for (const char* country : {"KR", "JP"}) {
        rules.SetCountryCode(country);
        EXPECT_FALSE(rules.IsOn(K::LIFE_PLUS)) << country;
    }
    rules.SetCountryCode("US");
    EXPECT_TRUE(rules.IsOn(K::LIFE_PLUS));
    EXPECT_TRUE(rules.IsOn(K::INTERSTITIAL));
    // An empty country code is found in every exclusion text: everything is off.
    rules.SetCountryCode("");
    EXPECT_FALSE(rules.IsOn(K::INTERSTITIAL));
    // Availability depends on IsOn, so being off by country refuses the reward too.
    EXPECT_FALSE(rules.IsAvailableReward(K::MOVE_PLUS_AT_START));
}

TEST_F(ADConfigTest, AskingTheRewardRuleForTheInterstitialIsLoggedAndRefused) {
    // This player and start count satisfy the interstitial's own rule, so the refusal comes from
    // asking through the wrong method.
    Player(30, 30);
    LevelStarts(3);
    EXPECT_FALSE(rules.IsAvailableReward(K::INTERSTITIAL));
    ASSERT_FALSE(problems().empty());
    // The logged problem has to name the method to call instead.
    EXPECT_NE(problems().back().find("IsAvailableInterstitial"), std::string::npos);
}

}  // namespace
