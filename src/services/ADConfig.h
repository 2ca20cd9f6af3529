// The ad rules: one rule record per ad kind, the built-in ones replaced by the game server's list
// at login, and the player's country. For now the records and whether a kind is switched on;
// the level, day, view and purchase rules come with the ads.
#pragma once

#include <string>
#include <vector>

namespace Brimlet {

/// One ad rule; the field names are the keys of the server's records.
struct GameSpecAd {
    int id = 0;
    int ad_type = 0;
    int ad_activation = 0;
    int is_reward_ad = 0;
    int unlock_level = 0;
    int reg_since_after = 0;
    int view_limit = 0;
    int play_count = 0;
    std::string exclude_country;
    int shown_to_payer = 0;
};

class ADConfig {
public:
    /// The ad kinds.
    enum class Enum_Reward { LIFE_PLUS = 1, COIN_PLUS = 2, DAILY_BONUS = 3, MOVE_PLUS_AT_START = 4, MOVE_PLUS_AT_FAIL = 5, INTERSTITIAL = 6 };

    /// Element k is the rule of ad kind k + 1.
    std::vector<GameSpecAd> optionAd;
    std::string countryCode;

    /// The rule of `kind`; nullptr when the list has none.
    const GameSpecAd* GetGameSpecAd(Enum_Reward kind) const {
        const auto index = static_cast<size_t>(kind) - 1;
        return index < optionAd.size() ? &optionAd[index] : nullptr;
    }
    /// The rewarded ad of `kind` may be offered: for now, its rule is there and switched on.
    bool IsAvailableReward(Enum_Reward kind) const {
        const GameSpecAd* rule = GetGameSpecAd(kind);
        return rule && rule->ad_activation != 0;
    }
};


}  // namespace Brimlet
