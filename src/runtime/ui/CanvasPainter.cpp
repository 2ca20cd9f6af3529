/*
 * Turns graphics in local units into screen-pixel triangles, text and clips on the DrawContext: a
 * point goes through the graphic's world matrix, then through the canvas. The alpha set last
 * applies to whatever is added next, so it has to be set before a graphic paints.
 */
#include "runtime/ui/CanvasPainter.h"

#include <algorithm>

#include "runtime/Transform.h"
#include "runtime/render/DrawContext.h"
#include "runtime/text/TextDraw.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

const TextureStore& CanvasPainter::textures() const { return context_.textures(); }

void CanvasPainter::Add(const Graphic& graphic, TextureId texture, std::span<const Vertex> local,
                        std::span<const uint32_t> indices, std::string_view text) {
    const Mat4& world = graphic.transform()->localToWorldMatrix();
    const Color tint = graphic.tint();
    // The buffer is reused between calls to spare allocations, and the caller's vertices stay
    // untouched. A vertex alpha of 0.8 with a tint alpha of 0.5 and a group alpha of 0.5 ends at
    // 0.2.
    scratch_.assign(local.begin(), local.end());
    for (Vertex& v : scratch_) {
        v.position = canvas_.WorldToScreen(world.MultiplyPoint({v.position.x, v.position.y, 0}));
        v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a * alpha_};
    }
    context_.AddTriangles(texture, scratch_, indices, &graphic, text);
}

void CanvasPainter::AddQuad(const Graphic& graphic, TextureId texture, const Vec2 (&corners)[4],
                            const Vec2 (&uvs)[4], Color color, std::string_view text) {
    const Vertex v[4] = {{corners[0], color, uvs[0]}, {corners[1], color, uvs[1]}, {corners[2], color, uvs[2]},
                         {corners[3], color, uvs[3]}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    Add(graphic, texture, v, kQuad, text);
}

void CanvasPainter::AddText(const Graphic& graphic, const TextLayout& layout, const Rect& box) {
    const Mat4& world = graphic.transform()->localToWorldMatrix();
    const Canvas& canvas = canvas_;
    // Layout points are relative to the box, so its origin is added before the world matrix
    // applies.
    const auto toPixels = [&](Vec2 p) { return canvas.WorldToScreen(world.MultiplyPoint({box.x + p.x, box.y + p.y, 0})); };
    const Color tint = graphic.tint();
    DrawTextLayout(context_, layout, toPixels, tint.WithAlpha(tint.a * alpha_), &graphic);
}

// Clips to the upright box around the projected corners: a square 100 pixels wide, turned by 45
// degrees, clips to about 141 x 141.
void CanvasPainter::PushClip(const RectTransform& rect) {
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    Vec2 lo = canvas_.WorldToScreen(corners[0]), hi = lo;
    for (const Vec3& c : corners) {
        const Vec2 p = canvas_.WorldToScreen(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    context_.PushClip(Rect::MinMax(lo.x, lo.y, hi.x, hi.y));
}

void CanvasPainter::PopClip() { context_.PopClip(); }

}  // namespace rt
