// The unlimited-lives period: the server-clock goal "unlimitedLife" of the statistics record.
#pragma once

#include <string>

namespace Brimlet {

class UnlimitedLifeSystem {
public:
    static std::string GetKey() { return "unlimitedLife"; }
    /// Extends the period by the seconds, or starts one from now when it has run out.
    static void AddTime(int additionalTime);
    static bool IsAvailable() { return GetRemainSeconds() > 0; }
    static int GetRemainSeconds();
};

}  // namespace Brimlet
