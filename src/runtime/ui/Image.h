// A sprite drawn over its rect: stretched (simple), nine-sliced by the sprite's borders, or
// partly filled (a bar or a clock-like sweep). Without a sprite it is a plain coloured quad.
#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/ui/Graphic.h"

namespace rt {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    /// Radial360 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    SpriteRef sprite;
    SpriteRef overrideSprite;  ///< drawn in place of `sprite` while set (a button's pressed look)
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;         ///< 0..1
    bool preserveAspect = false;  ///< simple images keep the sprite's shape inside the rect

    /// The sprite drawn now.
    const SpriteRef& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    void Paint(CanvasPainter& painter) const override;
    std::optional<Vec2> preferredSize() const override;
};

}  // namespace rt
