// Fitting a picture of a fixed aspect into an area: the window into the display's usable area,
// and the game's screen into the window (letterboxed).
#pragma once

namespace rt {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

/// The largest rectangle of the aspect `aspectW` : `aspectH` inside `area`, centred in it; the
/// area itself when either aspect side is not positive.
PixelRect FitAspect(PixelRect area, int aspectW, int aspectH);

}  // namespace rt
