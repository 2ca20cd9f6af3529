// The current engine's screen (the window's drawable area, or the headless screen).
#pragma once

#include "runtime/Math.h"

namespace rt {

struct ScreenMetrics {
    int width = 540;
    int height = 960;
    Rect safeArea{0, 0, 540, 960};  ///< pixels from the lower left, away from notches
    float dpi = 160;
};

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static float dpi();
};

}  // namespace rt
