/*
 * Maps animated properties to and from their text names through one table, and samples a curve by
 * holding its end values and blending the two keys around a time in between.
 */
#include "runtime/animation/AnimationClip.h"

#include <algorithm>

namespace rt {
namespace {
// Indexed by the enum's value, so the order must match AnimatedProperty.
constexpr std::string_view kNames[] = {"PositionX", "PositionY", "PositionZ", "RotationX", "RotationY", "RotationZ",
                                       "ScaleX",    "ScaleY",    "ScaleZ",    "Active",    "Custom"};
}  // namespace

std::string_view PropertyName(AnimatedProperty property) { return kNames[static_cast<int>(property)]; }

bool ParseProperty(std::string_view name, AnimatedProperty& out) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) {
            out = static_cast<AnimatedProperty>(i);
            return true;
        }
    return false;
}

float AnimationCurve::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave next neither begin nor end, so both keys exist. Keys (0, 10) and (2,
    // 20) at 0.5 give 10 + 10 * 0.25 = 12.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == AnimatedProperty::Active || b.time <= a.time) return a.value;
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

}  // namespace rt
