// Draws the skeleton animation on its object inside a canvas, the skeleton's origin at the rect
// transform's pivot. A UI skeleton that ignores pointer ray casts makes this graphic ignore them.
#pragma once

#include "runtime/ui/Graphic.h"

namespace rt {

class SkeletonGraphic : public Graphic {
public:
    void Paint(CanvasPainter& painter) const override;
    void LateUpdate() override;
};

}  // namespace rt
