// The unlimited-lives period: the server-clock goal "unlimitedLife" of the statistics record.
// Older versions kept it as a persistent timer, which is taken over when found.
#pragma once

#include <string>

namespace Brimlet {

class UnlimitedLifeSystem {
public:
    /// The persistent timer of the older form of the period.
    static constexpr int TIMER_ID_UNLIMITED_LIFE = 1999999996;

    static std::string GetKey() { return "unlimitedLife"; }
    /// Extends the period by the seconds, or starts one from now when it has run out.
    static void AddTime(int additionalTime);
    static bool IsAvailable();
    /// Seconds left of the period; 0 once it has passed.
    static int GetRemainSeconds();
    /// Moves the seconds left on the older timer into the goal and removes the timer.
    static void CheckRemainLocalTime();
};

}  // namespace Brimlet
