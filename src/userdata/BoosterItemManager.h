// Periods of unlimited use of the three start boosters: the server-clock goals "item0" to
// "item2" of the statistics record.
#pragma once

#include <string>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace Brimlet {

class BoosterItemManager : public SingletonForGameObject<BoosterItemManager> {
public:
    /// Becomes ready once the persistent timers are.
    void StartTimer();
    bool isReady() const { return _bInitialize; }

    static std::string GetKey(int index) { return "item" + std::to_string(index); }
    /// Extends booster `index`'s period by the seconds, or starts one from now when it has run
    /// out; the booster's item_time becomes the period. The item record is not saved here.
    static void AddUnlimitedTime(int index, int nDelaySecond);
    /// Seconds left of the period; negative once passed or never granted.
    static float GetUnlimitedRemainTime(int index);
    static bool IsUnlimitedBoosterItem(int index) { return GetUnlimitedRemainTime(index) > 0.0f; }
    static bool CheckBoosterItemAvailable(int index) { return IsUnlimitedBoosterItem(index); }
    static void SetUnlimitedBoosterItem(int index, int time) { SetUnlimitedGoalEpochTime(index, time); }
    static void SetUnlimitedGoalEpochTime(int index, int time);
    /// The booster's item_time when it is set and not before now (seconds since 1970 UTC);
    /// otherwise item_time becomes now.
    static int GetUnlimitedGoalEpochTime(int index);

private:
    static rt::Routine WaitForTimers(rt::Handle<BoosterItemManager> self);

    bool _bInitialize = false;
};

}  // namespace Brimlet
