// One shared wait object per duration, for routines that wait across frames. A wait only
// carries its duration, so any number of routines await the same one at once.
#pragma once

#include <unordered_map>

#include "runtime/Routine.h"

namespace Brimlet {

class YieldInstructionCache {
public:
    /// The wait of exactly that many seconds of scaled game time; 0.1 and 0.1000001 are two.
    static const rt::WaitForSeconds& WaitForSeconds(float seconds) {
        static std::unordered_map<float, rt::WaitForSeconds> _timeInterval;
        return _timeInterval.try_emplace(seconds, rt::WaitForSeconds{seconds}).first->second;
    }
};

}  // namespace Brimlet
