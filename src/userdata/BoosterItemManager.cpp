#include "userdata/BoosterItemManager.h"

#include "userdata/GoalPeriod.h"
#include "userdata/UserData.h"

namespace Brimlet {

void BoosterItemManager::AddUnlimitedTime(int index, int nDelaySecond) {
    const int period = detail::ExtendGoalPeriod(GetKey(index), nDelaySecond);
    if (ItemUserDataSpec* spec = UserData::Instance().itemUserData().Find(21 + index)) spec->item_time = period;
}

float BoosterItemManager::GetUnlimitedRemainTime(int index) const {
    return static_cast<float>(UserData::Instance().statistics().GetRemainGoalTimeByServer(GetKey(index)));
}

}  // namespace Brimlet
