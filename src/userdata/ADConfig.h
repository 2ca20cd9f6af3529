// The ad rules: one rule record per ad kind, the built-in ones replaced by the game server's list
// at login, and the player's country. Asked before any ad is offered or shown.
#pragma once

#include <functional>
#include <string>
#include <utility>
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
    /// A view limit of this value means no limit.
    static constexpr int kNoViewLimit = 255;

    /// Element k is the rule of ad kind k + 1.
    std::vector<GameSpecAd> optionAd;
    std::string countryCode;
    /// Levels started since the app started, counted by the puzzle, which registers this; none
    /// while it has not.
    static inline std::function<int()> playCountInSession;

    /// The kind's member name, the key of its per-day view count ("COIN_PLUS"); empty for none.
    static const char* Name(Enum_Reward kind);

    /// The six built-in rules in place of the current ones.
    void SetDefaultValue();
    /// The server's rules as they come; kinds past the list's end are off.
    void Initialize(std::vector<GameSpecAd> rules) { optionAd = std::move(rules); }
    void SetCountryCode(std::string code) { countryCode = std::move(code); }

    /// The rule of `kind`; nullptr when the list has none.
    const GameSpecAd* GetGameSpecAd(Enum_Reward kind) const {
        const int k = static_cast<int>(kind);
        if (k < 1 || static_cast<size_t>(k) > optionAd.size()) return nullptr;
        return &optionAd[static_cast<size_t>(k) - 1];
    }
    /// The rule exists, is switched on, and the player's country is not excluded. An empty
    /// country code is found in every exclusion text, so every kind is then off.
    bool IsOn(Enum_Reward kind) const;
    /// Switched on, and the player's level, days since install, today's views and purchases allow it.
    bool IsAvailable(Enum_Reward kind) const;
    /// A rewarded video of `kind` may be offered now: also enough levels started this run.
    /// Asking it for the interstitial is a programming error: logged, false.
    bool IsAvailableReward(Enum_Reward kind) const;
    /// The interstitial may be shown now; with `bCheckPlayCount`, only on every play-count-th
    /// level start of the run (a play count of 0 passes only before the first start).
    bool IsAvailableInterstitial(bool bCheckPlayCount) const;
};

}  // namespace Brimlet
