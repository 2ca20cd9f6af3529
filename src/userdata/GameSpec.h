// The game's tuning options: built-in defaults set at start-up, replaced by the server's at
// login. Field names are the server's, as it sends them.
#pragma once

#include "platform/Json.h"

namespace Brimlet {

class GameSpec {
public:
    int INITIAL_LIFE = 0;
    int LIFE_CHARGE_SECOND = 0;
    int INITIAL_BOOSTER = 0;
    int INTIAL_INGAME_ITEM = 0;
    int PURCHASED_BOOSTER_COUNT = 0;
    int PURCHASED_INGAME_ITEM_COUNT = 0;
    int BOOSTER_1_PRICE = 0;
    int BOOSTER_2_PRICE = 0;
    int BOOSTER_3_PRICE = 0;
    int INGAME_ITEM_1_PRICE = 0;
    int INGAME_ITEM_2_PRICE = 0;
    int MAX_LIFE = 0;
    int MOVE_PLUS_5 = 0;
    int MAX_LEVEL = 0;
    int MAX_LEVEL_SPECIAL = 0;
    int MAX_STAGE = 0;
    int LIFE_REFILL = 0;
    int LOADING_TOOLTIP_SHOW_LEVEL = 0;
    int LEVEL_TABLE_VERSION = 0;
    bool PIGGY_BANK_STEP_1_ON = false;
    bool PIGGY_BANK_STEP_2_ON = false;
    bool PIGGY_BANK_STEP_3_ON = false;
    int DOWNLOAD_VER = 0;
    int REVIEW_ON = 0;
    int REVIEW_LEVEL = 0;
    int REVIEW_CLEAR_COUNT = 0;
    int REVIEW_AB = 0;
    int CROSS_PROMOTION = 0;
    int STARTERPACK_ON = 0;
    int STARTERPACK_LEVEL = 0;
    int STARTERPACK_SALE_TIME = 0;
    int STARTERPACK_WAIT_TIME = 0;
    int INGAME_END_MORE_COIN = 0;

    /// Writes the built-in defaults; the three piggy-bank switches are left as they are.
    void DummyGameSpec();

    /// The fields in the server's order.
    void WriteJson(platform::Json& j) const;
    /// Every field from the JSON; an absent one becomes 0 (false), as a whole record replaced.
    void ReadJson(const platform::Json& j);
};

}  // namespace Brimlet
