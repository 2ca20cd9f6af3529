// Equality and hash of effect values, for dictionaries keyed by effect.
#pragma once

#include <cstddef>
#include <functional>

#include "sound/SoundEnums.h"

namespace Brimlet {

struct SFXCompareKey {
    bool Equals(E_SFX x, E_SFX y) const { return static_cast<int>(x) == static_cast<int>(y); }
    size_t GetHashCode(E_SFX obj) const { return std::hash<int>{}(static_cast<int>(obj)); }

    /// Serves as both the hash and the key equality of an unordered map.
    size_t operator()(E_SFX obj) const { return GetHashCode(obj); }
    bool operator()(E_SFX x, E_SFX y) const { return Equals(x, y); }
};

}  // namespace Brimlet
