/*
 * Adds granted seconds to what is left of a statistics goal and stores the clamped sum.
 */
#include "userdata/GoalPeriod.h"

#include <algorithm>
#include <climits>

#include "userdata/ClampToInt.h"
#include "userdata/UserData.h"

namespace Brimlet::detail {

int ExtendGoalPeriod(const std::string& key, int seconds) {
    StatisticsData& statistics = UserData::Instance().statistics();
    const int remain = statistics.GetRemainGoalTimeByServer(key);
    // A negative remainder is dropped, so -30 left and a grant of 600 give 600, not 570; the
    // 64-bit sum cannot overflow.
    const int64_t period = remain < 0 ? int64_t{seconds} : int64_t{seconds} + remain;
    const int clamped = ClampToInt(period);
    statistics.SetGoalTimeByServer(key, clamped);
    return clamped;
}

}  // namespace Brimlet::detail
