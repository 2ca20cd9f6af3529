// The engine's clocks in integer nanoseconds, so that fixed steps and waits never drift.
#pragma once

#include <cmath>
#include <cstdint>

namespace rt {

struct FrameClock {
    int64_t frame = 0;         ///< frames started so far; the first frame is 1
    int64_t scaledNs = 0;      ///< game time, scaled by the time scale
    int64_t unscaledNs = 0;    ///< time since start, unaffected by the time scale
    int64_t fixedNs = 0;       ///< game time at the start of the current or last fixed step
};

/// Seconds given as a float, to nanoseconds rounded to the microsecond: 0.05f is a little above
/// 0.05, and counting its excess nanoseconds would make 20 steps of it outlast one second.
inline int64_t SecondsToNs(float seconds) {
    return std::llround(static_cast<double>(seconds) * 1e6) * 1000;
}

}  // namespace rt
