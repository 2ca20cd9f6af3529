// Records keep 32-bit balances, counters and clocks; sums are made in 64 bits and brought back
// here, so a large grant, a bad server value or a long-lived counter saturates instead of wrapping.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Brimlet {

inline int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

/// A counter raised by one; it stays at the largest int instead of wrapping.
inline int CountUp(int counter) { return counter < INT_MAX ? counter + 1 : counter; }

}  // namespace Brimlet
