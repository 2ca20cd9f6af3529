// Periods of unlimited use of the three start boosters: the server-clock goals "item0" to
// "item2" of the statistics record.
#pragma once

#include <string>

#include "foundation/SingletonForGameObject.h"

namespace Brimlet {

class BoosterItemManager : public SingletonForGameObject<BoosterItemManager> {
public:
    static std::string GetKey(int index) { return "item" + std::to_string(index); }
    /// Extends booster `index`'s period by the seconds, or starts one from now when it has run
    /// out; the booster's item_time becomes the period. The item record is not saved here.
    void AddUnlimitedTime(int index, int nDelaySecond);
    float GetUnlimitedRemainTime(int index) const;
};

}  // namespace Brimlet
