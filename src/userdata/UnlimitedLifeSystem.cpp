/*
 * Reads and extends the period through one statistics goal, after moving over whatever is left on
 * the older timer, so the two forms don't count side by side.
 */
#include "userdata/UnlimitedLifeSystem.h"

#include <algorithm>
#include <cmath>

#include "userdata/ClampToInt.h"
#include "userdata/GoalPeriod.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void UnlimitedLifeSystem::CheckRemainLocalTime() {
    if (!TimerManager::HasInstance()) return;
    TimerManager* timers = TimerManager::Instance();
    const float left = timers->GetRemainSeconds(TIMER_ID_UNLIMITED_LIFE);
    if (left <= 0.0f) return;
    UserData::Instance().statistics().SetGoalTimeByServer(GetKey(), ClampToInt(std::llround(left)));
    // Once the timer is gone, later calls find 0 seconds and leave the goal alone.
    timers->Unregist(TIMER_ID_UNLIMITED_LIFE);
}

void UnlimitedLifeSystem::AddTime(int additionalTime) {
    // Comes first so that the new seconds extend the seconds taken over instead of being
    // overwritten by them.
    CheckRemainLocalTime();
    detail::ExtendGoalPeriod(GetKey(), additionalTime);
}

bool UnlimitedLifeSystem::IsAvailable() {
    CheckRemainLocalTime();
    return UserData::Instance().statistics().GetRemainGoalTimeByServer(GetKey()) > 0;
}

int UnlimitedLifeSystem::GetRemainSeconds() {
    CheckRemainLocalTime();
    return std::max(0, UserData::Instance().statistics().GetRemainGoalTimeByServer(GetKey()));
}

}  // namespace Brimlet
