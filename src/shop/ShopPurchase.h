// What every shop shares: the one jewel spending with its affordability test, the answer to a
// shortfall and the grant of a product through the reward popup.
#pragma once

#include <string>
#include <vector>

#include "userdata/StatisticsData.h"

namespace rt {
class Transform;
}

namespace Brimlet {

class Table_shop_listRow;

/// A price from the tables or the server's options: never below zero (logged).
bool IsValidPrice(int price, const std::string& strWhat);
/// The one affordability test of jewel prices; an invalid price is never affordable.
bool CanSpendJewels(int price, const std::string& strWhat);
/// Takes `price` jewels when the test passes and refreshes the jewel labels; false otherwise.
/// With an analytics category the spending or the shortfall is reported under it.
bool SpendJewels(int price, const std::string& strCategory);
/// The answer to too few jewels: the button shakes and the negative sound plays.
void ShakeShortfall(rt::Transform* button);
/// A product bought: the player becomes a buyer and the reward popup grants the row's goods.
/// Entries with a kind outside the catalogue or an amount below zero are dropped (logged).
void GrantProduct(const Table_shop_listRow& row);
/// The goods of a row that may be granted.
std::vector<RewardInfo> ValidProductGoods(const Table_shop_listRow& row);

}  // namespace Brimlet
