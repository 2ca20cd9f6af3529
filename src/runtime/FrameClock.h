// The engine's clocks in integer nanoseconds, so that fixed steps and waits never drift.
#pragma once

#include <cstdint>

namespace rt {

struct FrameClock {
    int64_t frame = 0;         ///< frames started so far; the first frame is 1
    int64_t scaledNs = 0;      ///< game time, scaled by the time scale
    int64_t unscaledNs = 0;    ///< time since start, unaffected by the time scale
    int64_t fixedNs = 0;       ///< game time at the start of the current or last fixed step
};

}  // namespace rt
