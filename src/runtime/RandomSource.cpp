#include "runtime/RandomSource.h"

#include <cmath>
#include <random>

namespace rt {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// One fixed stream for every seed; the seed chooses the position in it. Stream 54 is the one
// of the generator's published test vector, so the unit test can check the output against it.
constexpr uint64_t kIncrement = (54ULL << 1) | 1ULL;

constexpr uint32_t kUnitSteps = 0xFFFFFFu;  // 2^24 - 1: a float holds every step exactly

float UnitFromBits(uint32_t bits) {
    return static_cast<float>(bits >> 8) / static_cast<float>(kUnitSteps);
}

}  // namespace

RandomSource::RandomSource() : RandomSource(std::random_device{}()) {}

RandomSource::RandomSource(uint32_t seed) { InitState(seed); }

void RandomSource::InitState(uint32_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t RandomSource::NextUInt() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    auto rot = static_cast<uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The width of any non-empty int range fits in 32 unsigned bits.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift: the high word is the draw, low words below the threshold are
    // the few that would bias it and are redrawn.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    uint32_t bits = NextUInt();
    // The top end must come out exact, whatever the rounding of the interpolation.
    if ((bits >> 8) == kUnitSteps) return maxInclusive;
    // Doubles keep the width of extreme float ranges finite; the explicit fused multiply-add
    // rounds once by definition, so the result cannot depend on whether a compiler contracts.
    double span = static_cast<double>(maxInclusive) - static_cast<double>(minInclusive);
    double value = std::fma(span, static_cast<double>(UnitFromBits(bits)), static_cast<double>(minInclusive));
    return static_cast<float>(value);
}

float RandomSource::Value() { return UnitFromBits(NextUInt()); }

}  // namespace rt
