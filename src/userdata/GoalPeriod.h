// A period on the server clock that a grant extends, or starts anew once it has run out.
#pragma once

#include <string>

namespace Brimlet::detail {

/// The new period in seconds, after setting the statistics goal of `key` to it.
int ExtendGoalPeriod(const std::string& key, int seconds);

}  // namespace Brimlet::detail
