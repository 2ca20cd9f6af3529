// Level records from the level-data service, by level number and table.
#pragma once

#include <functional>

#include "network/NetPackets.h"

namespace Brimlet {

class NetRequestLevelData {
public:
    /// Gets the answer (nullptr when it could not be read); not called when the command fails.
    using Callback = std::function<void(const ResPacketLevelData*)>;

    static void Request(int level, bool isSpecial, Callback callback, std::function<bool()> ownerAlive = {});
    /// Levels levelFrom to levelTo, both included.
    static void RequestLevels(int levelFrom, int levelTo, bool isSpecial, Callback callback,
                              std::function<bool()> ownerAlive = {});
};

}  // namespace Brimlet
