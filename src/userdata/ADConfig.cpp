/*
 * Decides whether an ad of a given kind may be offered or shown, by testing its rule record
 * against the player and the session. The checks are layered: the rewarded and interstitial
 * questions first test the levels started in this run, then hand over to IsAvailable, which itself
 * begins with IsOn. Each layer finds its rule by position in optionAd, so the order of that list
 * matters and the ids inside the records are not consulted.
 */
#include "userdata/ADConfig.h"

#include "foundation/Debug.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Levels started since the app started; none while no level has been played.
int PlayCountInSession() { return ADConfig::playCountInSession ? ADConfig::playCountInSession() : 0; }

}  // namespace

const char* ADConfig::Name(Enum_Reward kind) {
    switch (kind) {
        case Enum_Reward::LIFE_PLUS: return "LIFE_PLUS";
        case Enum_Reward::COIN_PLUS: return "COIN_PLUS";
        case Enum_Reward::DAILY_BONUS: return "DAILY_BONUS";
        case Enum_Reward::MOVE_PLUS_AT_START: return "MOVE_PLUS_AT_START";
        case Enum_Reward::MOVE_PLUS_AT_FAIL: return "MOVE_PLUS_AT_FAIL";
        case Enum_Reward::INTERSTITIAL: return "INTERSTITIAL";
    }
    return "";
}

void ADConfig::SetDefaultValue() {
    struct Row {
        int reward, unlock, since, limit, plays, payer;
    };
    // Row order is the ad kind. The second row, COIN_PLUS, is a reward ad from level 16 with at
    // most 10 views; the last, INTERSTITIAL, waits 30 days, is due on every third start and is
    // hidden from payers.
    static constexpr Row kRows[] = {{1, 21, 7, 255, 0, 1}, {1, 16, 0, 10, 0, 1}, {1, 21, 1, 1, 1, 1},
                                    {1, 16, 3, 255, 0, 1}, {1, 16, 7, 5, 0, 0},  {0, 21, 30, 255, 3, 0}};
    optionAd.clear();
    int kind = 1;
    for (const Row& r : kRows) {
        GameSpecAd ad;
        ad.id = ad.ad_type = kind++;
        ad.ad_activation = 1;
        ad.is_reward_ad = r.reward;
        ad.unlock_level = r.unlock;
        ad.reg_since_after = r.since;
        ad.view_limit = r.limit;
        ad.play_count = r.plays;
        ad.shown_to_payer = r.payer;
        optionAd.push_back(ad);
    }
}

bool ADConfig::IsOn(Enum_Reward kind) const {
    const GameSpecAd* rule = GetGameSpecAd(kind);
    // A plain substring search: the text "KR,JP" excludes the code "KR", and an empty text
    // excludes no non-empty code.
    return rule && rule->ad_activation != 0 && rule->exclude_country.find(countryCode) == std::string::npos;
}

bool ADConfig::IsAvailable(Enum_Reward kind) const {
    if (!IsOn(kind)) return false;
    // IsOn returned true, so the rule exists and the pointer can be dereferenced.
    const GameSpecAd& rule = *GetGameSpecAd(kind);
    UserData& user = UserData::Instance();
    if (user.commonData().level < rule.unlock_level) return false;
    if (StatisticsData::GetDaysSinceStartTheApp() < rule.reg_since_after) return false;
    // With a limit of 10, counts 0 to 9 pass and 10 fails; a limit of 0 is already met by a count
    // of 0.
    if (rule.view_limit != kNoViewLimit && user.statistics().GetWatchADCount(Name(kind)) >= rule.view_limit) return false;
    return rule.shown_to_payer != 0 || !user.commonData().isPurchased;
}

bool ADConfig::IsAvailableReward(Enum_Reward kind) const {
    if (kind == Enum_Reward::INTERSTITIAL) {
        Debug::LogError("ADConfig::IsAvailableReward: the interstitial is asked with IsAvailableInterstitial");
        return false;
    }
    const GameSpecAd* rule = GetGameSpecAd(kind);
    if (!rule) return false;
    // This is a minimum, not a remainder as for the interstitial: a play count of 1 fails at 0
    // starts and passes from the first on.
    if (rule->play_count != 0 && PlayCountInSession() < rule->play_count) return false;
    return IsAvailable(kind);
}

bool ADConfig::IsAvailableInterstitial(bool bCheckPlayCount) const {
    const GameSpecAd* rule = GetGameSpecAd(Enum_Reward::INTERSTITIAL);
    if (!rule) return false;
    if (bCheckPlayCount) {
        // With a play count of 3, counts 0, 3 and 6 are due, while 1, 2, 4 and 5 are not.
        const int count = PlayCountInSession();
        // No remainder by zero: a play count of 0 passes only before the first start.
        const bool due = rule->play_count != 0 ? count % rule->play_count == 0 : count == 0;
        if (!due) return false;
    }
    return IsAvailable(Enum_Reward::INTERSTITIAL);
}

}  // namespace Brimlet
