// A sprite: a region of a texture with a pivot, a size in world units and, for sliced images,
// borders that keep their size when the image stretches.
#pragma once

#include <memory>
#include <string>

#include "runtime/Math.h"
#include "runtime/render/Texture.h"

namespace rt {

struct Sprite {
    std::string name;
    TextureId texture;
    Rect rect;                   ///< pixels of the texture, y up from the texture's bottom row
    Vec2 pivot{0.5f, 0.5f};      ///< 0..1 within the rect
    float pixelsPerUnit = 1;     ///< world units are pixels of the art: a 100-pixel piece fills a 100-unit cell
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  ///< pixels

    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    bool hasBorder() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace rt
