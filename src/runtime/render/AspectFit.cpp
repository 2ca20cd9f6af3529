#include "runtime/render/AspectFit.h"

#include <cstdint>

namespace rt {

PixelRect FitAspect(PixelRect area, int aspectW, int aspectH) {
    if (aspectW <= 0 || aspectH <= 0 || area.w <= 0 || area.h <= 0) return area;
    // Cross products in 64 bits: a display's pixels times an aspect side can pass 2^31.
    const int64_t w = area.w, h = area.h;
    PixelRect fit = area;
    if (w * aspectH <= h * aspectW) fit.h = static_cast<int>(w * aspectH / aspectW);
    else fit.w = static_cast<int>(h * aspectW / aspectH);
    fit.x = area.x + (area.w - fit.w) / 2;
    fit.y = area.y + (area.h - fit.h) / 2;
    return fit;
}

}  // namespace rt
