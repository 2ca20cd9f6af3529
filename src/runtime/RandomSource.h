// The game's one uniform random source. For a given seed it yields the same sequence on every
// machine and compiler: the generator is PCG32 (XSH-RR, 64-bit state, 32-bit output) and every
// mapping to a range is our own, never a standard-library distribution, whose algorithms differ
// between implementations.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace rt {

class RandomSource {
public:
    /// Seeded from the operating system, for play; replays and tests pass a seed.
    RandomSource();
    explicit RandomSource(uint32_t seed);

    /// Restarts the sequence that `seed` defines.
    void InitState(uint32_t seed);

    uint32_t NextUInt();

    /// Uniform in [minInclusive, maxExclusive), without modulo bias; returns minInclusive when
    /// the range is empty or inverted. Any pair of ints is accepted, INT_MIN..INT_MAX included.
    int Range(int minInclusive, int maxExclusive);

    /// Uniform between the two ends, both reachable. An inverted pair still interpolates from
    /// the first towards the second.
    float Range(float minInclusive, float maxInclusive);

    /// Uniform in [0, 1], both ends reachable, at a resolution of 2^24 - 1 steps.
    float Value();

    /// Fisher-Yates; the order depends only on the seed and the number of elements.
    template <std::random_access_iterator It>
    void Shuffle(It first, It last) {
        auto count = last - first;
        for (auto i = count - 1; i > 0; --i) {
            auto j = Range(0, static_cast<int>(i) + 1);
            using std::swap;
            swap(first[i], first[j]);
        }
    }

private:
    uint64_t state_ = 0;
};

}  // namespace rt
