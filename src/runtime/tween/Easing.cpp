/*
 * Computes easing curves and maps them to and from their names. Evaluate clamps the progress and
 * then selects a formula; most families are written once as an in-curve, from which the out and
 * in-out forms are derived by mirroring. Bounce goes the other way and starts from its out-curve.
 * The helpers count on the clamp in Evaluate and do little checking of their own.
 */
#include "runtime/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;           // about a 10% overshoot
// InOut halves its curve, so the larger constant makes the dip about 0.2 before halving and about
// 0.1 after it, like InBack.
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out curves are the in-curve over the first half and its mirror over the second.
template <class In>
float InOut(float t, In in) {
    // With a square as the in-curve, t = 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 -
    // 0.125 = 0.875. Both halves reach 0.5 in the middle, so the curve has no jump.
    return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 - 2 * t) * 0.5f;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
// Needs t no greater than 1, or the root is taken of a negative number and yields NaN.
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
// Negative until t passes about 0.63, which is the pull backwards: t = 0.5 gives about -0.088.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float InElastic(float t) {
    // The formula leaves a small remainder at 0, so both ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}

// Indexed by the value of Ease, so the order must match the enum; a new curve needs its entry at
// the same position in both.
constexpr std::string_view kNames[kEaseCount] = {
    "Linear",
    "InSine",    "OutSine",    "InOutSine",
    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",
    "InCirc",    "OutCirc",    "InOutCirc",
    "InBack",    "OutBack",    "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) t = 0;  // also NaN
    if (t > 1) t = 1;
    // Turns an in-curve around both axes: for OutQuad, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    auto out = [t](auto in) { return 1 - in(1 - t); };
    auto power = [](int n) { return [n](float x) { return Power(x, n); }; };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return out(power(2));
        case Ease::InOutQuad: return InOut(t, power(2));
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return out(power(3));
        case Ease::InOutCubic: return InOut(t, power(3));
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return out(power(4));
        case Ease::InOutQuart: return InOut(t, power(4));
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return out(power(5));
        case Ease::InOutQuint: return InOut(t, power(5));
        // The exponential curves are exact at both ends rather than off by 2^-10.
        case Ease::InExpo: return t >= 1 ? 1 : InExpo(t);
        case Ease::OutExpo: return t >= 1 ? 1 : out(InExpo);
        case Ease::InOutExpo: return t >= 1 ? 1 : InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return out(InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return out(InBack);
        case Ease::InOutBack:
            return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return out(InElastic);
        case Ease::InOutElastic: return InOut(t, InElastic);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enum, which then behaves as Linear, as it does in
    // EaseName.
    return t;
}

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view("Linear");
}

// Needs an exact match, case included; out is left untouched when there is none.
bool ParseEase(std::string_view name, Ease& out) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace rt
