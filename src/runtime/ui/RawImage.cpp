/*
 * Draws a texture, or a plain colour, as a single tinted quad over the object's rectangle.
 */
#include "runtime/ui/RawImage.h"

#include "runtime/ui/CanvasPainter.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

void RawImage::Paint(CanvasPainter& painter) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    const TextureStore& textures = painter.textures();
    // Unset means white, so the colour alone shows; an id the store has no info for gets the
    // placeholder.
    const TextureId shown = !texture ? textures.White() : textures.Info(texture) ? texture : textures.Placeholder();
    const Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    // Texture rows run from the top, the uv rect from the bottom.
    const float u0 = uvRect.x, u1 = uvRect.xMax(), vBottom = 1 - uvRect.y, vTop = 1 - uvRect.yMax();
    // For the upper half, a uv rect with y 0.5 and height 0.5, vBottom is 0.5 and vTop is 0.
    const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    painter.AddQuad(*this, shown, corners, uvs, color);
}

}  // namespace rt
