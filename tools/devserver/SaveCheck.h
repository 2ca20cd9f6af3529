// The ranges a save's values must keep before the server stores it: the balances, the level and
// the episodes the game can reach, and the types the game's records read.
#pragma once

#include <cstdint>
#include <string>

#include "JsonBody.h"

namespace devserver {

/// The game options that bound a save: the server's own MAX_LEVEL and MAX_STAGE.
struct SaveLimits {
    std::int64_t maxLevel = 200;
    std::int64_t maxStage = 3;
    std::int64_t maxLevelSpecial = 18;
};

/// The largest coin, jewel, cash or item count the server keeps.
constexpr std::int64_t kMaxBalance = 999'999'999;

/// Empty when the save data holds only values in range; otherwise the first bad field and why.
std::string CheckSave(const Json& saveData, const SaveLimits& limits);

}  // namespace devserver
