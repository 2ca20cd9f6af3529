// The game's one uniform random source, owned by the current engine. Unseeded in play; tests
// and --seed fix it so that every run replays exactly.
#pragma once

#include <cstdint>

#include "runtime/Engine.h"

namespace rt {

class Random {
public:
    static void InitState(uint32_t seed) { Engine::Current().random().InitState(seed); }
    /// min inclusive, max exclusive; min when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        return Engine::Current().random().Range(minInclusive, maxExclusive);
    }
    /// Both ends inclusive.
    static float Range(float minInclusive, float maxInclusive) {
        return Engine::Current().random().Range(minInclusive, maxInclusive);
    }
    /// In [0, 1], both ends inclusive.
    static float value() { return Engine::Current().random().Value(); }
    template <class It>
    static void Shuffle(It first, It last) {
        Engine::Current().random().Shuffle(first, last);
    }
};

}  // namespace rt
