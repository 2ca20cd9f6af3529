// The range every balance of goods stays in: coins, jewels, cash, lives and each owned item.
// Amounts come from tables and from the server, so a grant or a spending of any size keeps the
// balance between 0 and the limit instead of wrapping or going negative.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Brimlet {

/// The largest balance of any goods.
inline constexpr int kBalanceLimit = 999999999;

/// `value` kept between 0 and kBalanceLimit.
inline int ClampBalance(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, kBalanceLimit)); }

/// `balance` + `n`, kept in range.
inline int AddToBalance(int balance, int n) { return ClampBalance(int64_t{balance} + n); }

}  // namespace Brimlet
