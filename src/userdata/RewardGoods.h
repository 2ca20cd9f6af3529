// The goods of a reward-list or shop row that may be granted.
#pragma once

#include <string>
#include <vector>

#include "userdata/StatisticsData.h"

namespace Brimlet {

/// The rewards of parallel kind and amount lists; a kind outside the catalogue or an amount
/// below zero is dropped, and lists of different lengths keep their common part, each logged
/// with `strWhat` naming the row.
std::vector<RewardInfo> ValidRewardGoods(const std::vector<int>& kinds, const std::vector<int>& amounts, const std::string& strWhat);

}  // namespace Brimlet
