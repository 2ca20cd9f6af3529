// The server's save data is outside input: before a first launch takes it in place of the
// device's records, every value is checked against the range the game can play with.
#pragma once

#include <string>

#include "userdata/SaveData.h"

namespace Brimlet {

/// Empty when every value lies in its range, else the first one out of range, named.
std::string CheckSaveDataRanges(const SaveData& save, int maxLevel);

}  // namespace Brimlet
