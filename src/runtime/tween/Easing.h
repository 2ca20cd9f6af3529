// The easing curves of tweens: how the progress of a tween (0 at its start, 1 at its end) maps to
// how far its value has moved. Each curve starts at 0 and ends at 1; back and elastic curves
// overshoot in between.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The curve's value at progress t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

/// "OutQuad", "InOutBack", ...: for logs and data files.
std::string_view EaseName(Ease ease);
/// The curve with that name; false when there is none.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace rt
