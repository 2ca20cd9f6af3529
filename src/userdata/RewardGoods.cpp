/*
 * Pairs two parallel lists by index into rewards, dropping bad entries one at a time so the rest
 * of the row still counts.
 */
#include "userdata/RewardGoods.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"

namespace Brimlet {

std::vector<RewardInfo> ValidRewardGoods(const std::vector<int>& kinds, const std::vector<int>& amounts, const std::string& strWhat) {
    if (kinds.size() != amounts.size())
        Debug::LogError(Format("{0} has {1} kinds for {2} amounts", strWhat, kinds.size(), amounts.size()));
    std::vector<RewardInfo> goods;
    // Kinds {1, 2} with amounts {5} give one reward, kind 1 x5.
    for (size_t i = 0; i < kinds.size() && i < amounts.size(); ++i) {
        const int kind = kinds[i], amount = amounts[i];
        // The range is tested before the cast to GoodsType; an amount of 0 is kept.
        if (kind < 1 || kind > kGoodsTypeCount || amount < 0) {
            Debug::LogError(Format("{0} skips kind {1} x{2}", strWhat, kind, amount));
            continue;
        }
        goods.push_back({static_cast<GoodsType>(kind), amount});
    }
    return goods;
}

}  // namespace Brimlet
