// Masks: the children of a masked object are drawn, and hit by pointers, only inside its rect.
#pragma once

#include "runtime/Component.h"

namespace rt {

/// Clips the children to this object's rectangle.
class RectMask : public Component {};

/// A mask shaped by its object's graphic. Shapes are taken as their rectangle, which is what the
/// interface's masks are; the graphic itself is drawn only when asked.
class Mask : public RectMask {
public:
    bool showMaskGraphic = true;
};

}  // namespace rt
