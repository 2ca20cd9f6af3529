// The ad rules: one rule record per ad kind, the built-in ones replaced by the game server's list
// at login, and the player's country. For now only the records; the rules that read them come
// with the ads.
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
    /// Element k is the rule of ad kind k + 1.
    std::vector<GameSpecAd> optionAd;
    std::string countryCode;
};

}  // namespace Brimlet
