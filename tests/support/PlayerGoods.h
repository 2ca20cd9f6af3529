// What the player owns and how far the player got, read from the player's records, for tests
// that compare the player's state across stops and starts.
#pragma once

#include <map>
#include <ostream>
#include <set>

#include "userdata/BoosterItemManager.h"
#include "userdata/UnlimitedLifeSystem.h"
#include "userdata/UserData.h"

namespace brimtest {

struct Goods {
    int coin = 0;
    int jewel = 0;
    std::map<int, int> items;
    std::set<int> timed;  ///< 0 unlimited lives, 1 to 3 unlimited boosters, while they run
    int bank = 0;         ///< jewels in the piggy bank
    int level = 0;
    size_t doneTasks = 0;
    size_t clearedSpecialLevels = 0;
    bool operator==(const Goods&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Goods& g) {
    out << "coin " << g.coin << ", jewel " << g.jewel << ", bank " << g.bank << ", level " << g.level << ", done " << g.doneTasks
        << ", special levels " << g.clearedSpecialLevels << ", items";
    for (const auto& [idx, count] : g.items) out << " " << idx << "x" << count;
    out << ", timed";
    for (int kind : g.timed) out << " " << kind;
    return out;
}

inline Goods ReadGoods() {
    Brimlet::UserData& user = Brimlet::UserData::Instance();
    Goods g;
    g.coin = user.commonData().coin();
    g.jewel = user.commonData().jewel();
    for (int idx : {11, 12, 21, 22, 23})
        if (const Brimlet::ItemUserDataSpec* spec = user.itemUserData().GetItemUserDatatSpecByIDX(idx)) g.items[idx] = spec->item_cnt;
    if (Brimlet::UnlimitedLifeSystem::GetRemainSeconds() > 0) g.timed.insert(0);
    for (int k = 0; k < 3; ++k)
        if (Brimlet::BoosterItemManager::GetUnlimitedRemainTime(k) > 0) g.timed.insert(k + 1);
    g.bank = user.PiggyBankData().GetCurrentCollectedJewels();
    g.level = user.commonData().level;
    for (const auto& [episode, dic] : user.taskData().doneTaskList) g.doneTasks += dic.size();
    for (const auto& [episode, levels] : user.specialTaskData().specialLevelDic) g.clearedSpecialLevels += levels.size();
    return g;
}

}  // namespace brimtest
