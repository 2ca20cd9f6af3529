// Records keep 32-bit balances and clocks; sums are made in 64 bits and brought back here, so a
// large grant or a bad server value saturates instead of wrapping.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Brimlet {

inline int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace Brimlet
