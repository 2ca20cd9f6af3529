/*
 * Keeps each booster's unlimited period in two places: a goal time in the statistics record, from
 * which the remaining time is read, and item_time in the owned item's record. AddUnlimitedTime
 * extends the goal first and copies the resulting end to the item. SetUnlimitedGoalEpochTime alone
 * changes just the item, so it does not alter the remaining time.
 */
#include "userdata/BoosterItemManager.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/Utils.h"
#include "foundation/BrimSDK.h"
#include "userdata/GoalPeriod.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

ItemUserDataSpec* Booster(int index) {
    ItemUserDataSpec* spec = UserData::Instance().itemUserData().Find(ItemUserData::GetBoosterIdx(index));
    if (!spec) Debug::LogError(Format("No booster of kind {0} is owned", index));
    return spec;
}

}  // namespace

void BoosterItemManager::StartTimer() { BrimSDK::Instance()->StartRoutine(WaitForTimers(this)); }

// The wait spans frames and the object may be destroyed meanwhile, so the handle is tested in each
// round and once more before the flag is written.
rt::Routine BoosterItemManager::WaitForTimers(rt::Handle<BoosterItemManager> self) {
    while (self && !TimerManager::Instance()->isReady()) co_await rt::NextFrame{};
    if (self) self->_bInitialize = true;
}

void BoosterItemManager::AddUnlimitedTime(int index, int nDelaySecond) {
    SetUnlimitedGoalEpochTime(index, detail::ExtendGoalPeriod(GetKey(index), nDelaySecond));
}

float BoosterItemManager::GetUnlimitedRemainTime(int index) {
    return static_cast<float>(UserData::Instance().statistics().GetRemainGoalTimeByServer(GetKey(index)));
}

void BoosterItemManager::SetUnlimitedGoalEpochTime(int index, int time) {
    if (ItemUserDataSpec* spec = Booster(index)) spec->item_time = time;
}

int BoosterItemManager::GetUnlimitedGoalEpochTime(int index) {
    ItemUserDataSpec* spec = Booster(index);
    const int present = Utils::GetCurrentTimeSecondFromEpoch();
    if (!spec) return present;
    // If now is 1000, an item_time of 1500 is returned, while 900 or 0 is overwritten with 1000.
    if (spec->item_time != 0 && spec->item_time >= present) return spec->item_time;
    spec->item_time = present;
    return present;
}

}  // namespace Brimlet
