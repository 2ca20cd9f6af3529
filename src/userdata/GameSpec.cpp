/*
 * Supplies the built-in game options and converts the options to and from JSON. The three field
 * lists pair each option with its key, and WriteJson and ReadJson walk the same lists, so an
 * option added to one of them is both written and read. Reading overwrites every listed option, so
 * built-in values do not survive for keys the JSON lacks.
 */
#include "userdata/GameSpec.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"

namespace Brimlet {
namespace {

// Every int field by its server name, in the server's order; the bools are handled apart.
template <class Spec, class F>
void ForEachIntField(Spec& s, F&& f) {
    f("INITIAL_LIFE", s.INITIAL_LIFE);
    f("LIFE_CHARGE_SECOND", s.LIFE_CHARGE_SECOND);
    f("INITIAL_BOOSTER", s.INITIAL_BOOSTER);
    // Keys are matched letter for letter; with another spelling here, existing data would read as
    // 0 for this option.
    f("INTIAL_INGAME_ITEM", s.INTIAL_INGAME_ITEM);
    f("PURCHASED_BOOSTER_COUNT", s.PURCHASED_BOOSTER_COUNT);
    f("PURCHASED_INGAME_ITEM_COUNT", s.PURCHASED_INGAME_ITEM_COUNT);
    f("BOOSTER_1_PRICE", s.BOOSTER_1_PRICE);
    f("BOOSTER_2_PRICE", s.BOOSTER_2_PRICE);
    f("BOOSTER_3_PRICE", s.BOOSTER_3_PRICE);
    f("INGAME_ITEM_1_PRICE", s.INGAME_ITEM_1_PRICE);
    f("INGAME_ITEM_2_PRICE", s.INGAME_ITEM_2_PRICE);
    f("MAX_LIFE", s.MAX_LIFE);
    f("MOVE_PLUS_5", s.MOVE_PLUS_5);
    f("MAX_LEVEL", s.MAX_LEVEL);
    f("MAX_LEVEL_SPECIAL", s.MAX_LEVEL_SPECIAL);
    f("MAX_STAGE", s.MAX_STAGE);
    f("LIFE_REFILL", s.LIFE_REFILL);
    f("LOADING_TOOLTIP_SHOW_LEVEL", s.LOADING_TOOLTIP_SHOW_LEVEL);
    f("LEVEL_TABLE_VERSION", s.LEVEL_TABLE_VERSION);
}

// The bools need a list of their own because the reader of the int lists takes an int reference,
// which cannot bind to a bool.
template <class Spec, class F>
void ForEachBoolField(Spec& s, F&& f) {
    f("PIGGY_BANK_STEP_1_ON", s.PIGGY_BANK_STEP_1_ON);
    f("PIGGY_BANK_STEP_2_ON", s.PIGGY_BANK_STEP_2_ON);
    f("PIGGY_BANK_STEP_3_ON", s.PIGGY_BANK_STEP_3_ON);
}

template <class Spec, class F>
void ForEachLaterIntField(Spec& s, F&& f) {
    f("DOWNLOAD_VER", s.DOWNLOAD_VER);
    f("REVIEW_ON", s.REVIEW_ON);
    f("REVIEW_LEVEL", s.REVIEW_LEVEL);
    f("REVIEW_CLEAR_COUNT", s.REVIEW_CLEAR_COUNT);
    f("REVIEW_AB", s.REVIEW_AB);
    f("CROSS_PROMOTION", s.CROSS_PROMOTION);
    f("STARTERPACK_ON", s.STARTERPACK_ON);
    f("STARTERPACK_LEVEL", s.STARTERPACK_LEVEL);
    f("STARTERPACK_SALE_TIME", s.STARTERPACK_SALE_TIME);
    f("STARTERPACK_WAIT_TIME", s.STARTERPACK_WAIT_TIME);
    f("INGAME_END_MORE_COIN", s.INGAME_END_MORE_COIN);
}

// Reads in 64 bits so that an oversized number is noticed before narrowing. It becomes 0 instead
// of being clamped: 3000000000 gives 0 and an error. For the options guarded in
// GameConfig::ReplaceOption, 0 lies below the minimum of 1, so the value in force is kept.
int ReadInt(const platform::Json& j, const char* key) {
    const std::int64_t v = platform::JsonInt(j, key, 0);
    if (v < INT_MIN || v > INT_MAX) {
        Debug::LogError(Format("Game option {0} is out of range: {1}", key, v));
        return 0;
    }
    return static_cast<int>(v);
}

}  // namespace

// The piggy bank switches are not assigned here and keep the values they had.
void GameSpec::DummyGameSpec() {
    INITIAL_LIFE = 5;
    // At 1200 seconds a life, refilling all 5 takes 6000 seconds, or 100 minutes.
    LIFE_CHARGE_SECOND = 1200;
    INITIAL_BOOSTER = 3;
    INTIAL_INGAME_ITEM = 3;
    PURCHASED_BOOSTER_COUNT = 3;
    PURCHASED_INGAME_ITEM_COUNT = 3;
    BOOSTER_1_PRICE = 160;
    BOOSTER_2_PRICE = 160;
    BOOSTER_3_PRICE = 160;
    INGAME_ITEM_1_PRICE = 220;
    INGAME_ITEM_2_PRICE = 330;
    MAX_LIFE = 5;
    MOVE_PLUS_5 = 100;
    MAX_LEVEL = 200;
    MAX_LEVEL_SPECIAL = 18;
    MAX_STAGE = 3;
    LIFE_REFILL = 16;
    LOADING_TOOLTIP_SHOW_LEVEL = 30;
    LEVEL_TABLE_VERSION = 0;
    DOWNLOAD_VER = 1;
    REVIEW_ON = 0;
    REVIEW_LEVEL = 11;
    REVIEW_CLEAR_COUNT = 3;
    REVIEW_AB = 1;
    CROSS_PROMOTION = 0;
    STARTERPACK_ON = 1;
    STARTERPACK_LEVEL = 11;
    // The sale lasts one hour and the wait is 48 hours, both in seconds.
    STARTERPACK_SALE_TIME = 3600;
    STARTERPACK_WAIT_TIME = 172800;
    INGAME_END_MORE_COIN = 10;
}

void GameSpec::WriteJson(platform::Json& j) const {
    // The generic parameter lets one writer serve both the int and the bool lists.
    auto write = [&](const char* key, const auto& v) { j[key] = v; };
    ForEachIntField(*this, write);
    ForEachBoolField(*this, write);
    ForEachLaterIntField(*this, write);
}

void GameSpec::ReadJson(const platform::Json& j) {
    // A missing key gives 0, not the earlier value, unlike the fallbacks in CommonData::ReadJson.
    auto readInt = [&](const char* key, int& v) { v = ReadInt(j, key); };
    ForEachIntField(*this, readInt);
    ForEachBoolField(*this, [&](const char* key, bool& v) { v = platform::JsonBool(j, key, false); });
    ForEachLaterIntField(*this, readInt);
}

}  // namespace Brimlet
