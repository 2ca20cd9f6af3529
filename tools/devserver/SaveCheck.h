// The ranges a save's values must keep before the server stores it: the balances, the level and
// the episodes the game can reach, and the types the game's records read.
#pragma once

#include <cstdint>
#include <string>

#include "JsonBody.h"

namespace devserver {

/// The game option that bounds a save: the server's own MAX_LEVEL.
struct SaveLimits {
    std::int64_t maxLevel = 200;
};

/// Empty when the save data holds only values in range; otherwise the first bad field and why.
std::string CheckSave(const Json& saveData, const SaveLimits& limits);

}  // namespace devserver
