#include "userdata/UnlimitedLifeSystem.h"

#include "userdata/GoalPeriod.h"
#include "userdata/UserData.h"

namespace Brimlet {

void UnlimitedLifeSystem::AddTime(int additionalTime) { detail::ExtendGoalPeriod(GetKey(), additionalTime); }

int UnlimitedLifeSystem::GetRemainSeconds() { return UserData::Instance().statistics().GetRemainGoalTimeByServer(GetKey()); }

}  // namespace Brimlet
