/*
 * Tests the values of a loaded save against inclusive limits and gives back a text for the first
 * one outside. Sections the save does not have are skipped, so a save with neither section passes.
 */
#include "network/SaveDataRanges.h"

#include <limits>

#include "foundation/Format.h"
#include "userdata/BalanceRange.h"

namespace Brimlet {
namespace {

std::string OutOfRange(const char* name, long long value, long long low, long long high) {
    if (value >= low && value <= high) return {};
    return Format("{0} = {1} lies outside {2} to {3}", name, value, low, high);
}

}  // namespace

std::string CheckSaveDataRanges(const SaveData& save, int maxLevel) {
    std::string why;
    // Once a reason is set, later checks change nothing, so the order of the calls decides which
    // value is reported.
    auto check = [&why](const char* name, long long value, long long low, long long high) {
        if (why.empty()) why = OutOfRange(name, value, low, high);
    };
    // With maxLevel 100 the level may be 1 to 101. Widening before adding one keeps the sum from
    // overflowing an int.
    if (const auto& common = save.CommonData) {
        // The level after the last one is where a player who cleared every level stands.
        check("level", common->level, 1, static_cast<long long>(maxLevel) + 1);
        check("highestEpisode", common->highestEpisode, 1, kBalanceLimit);
        check("coin", common->coin(), 0, kBalanceLimit);
        check("jewel", common->jewel(), 0, kBalanceLimit);
        check("cash", common->cash(), 0, kBalanceLimit);
    }
    if (const auto& items = save.ItemUserData) {
        for (const ItemUserDataSpec& item : items->myItemList) {
            check("item_cnt", item.item_cnt, 0, kBalanceLimit);
            check("item_time", item.item_time, 0, std::numeric_limits<int>::max());
        }
    }
    return why;
}

}  // namespace Brimlet
