// What a graphic draws through: takes triangles in the graphic's local units, maps them to screen
// pixels through the canvas and applies the tint and the alpha of the enclosing canvas groups.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/render/DrawList.h"
#include "runtime/render/Texture.h"

namespace rt {

class Canvas;
class DrawContext;
class Graphic;
class RectTransform;
class TextLayout;
class TextureStore;

class CanvasPainter {
public:
    CanvasPainter(DrawContext& context, const Canvas& canvas) : context_(context), canvas_(canvas) {}

    const TextureStore& textures() const;
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    /// Triangles with positions in `graphic`'s local units; `text` is recorded for tests.
    void Add(const Graphic& graphic, TextureId texture, std::span<const Vertex> local,
             std::span<const uint32_t> indices, std::string_view text = {});
    /// One quad: corners lower left, lower right, upper right, upper left.
    void AddQuad(const Graphic& graphic, TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                 Color color, std::string_view text = {});

    /// A laid-out text whose box is `box` in `graphic`'s local units.
    void AddText(const Graphic& graphic, const TextLayout& layout, const Rect& box);

    /// Limits drawing to the screen bounds of `rect` until the matching PopClip.
    void PushClip(const RectTransform& rect);
    void PopClip();

private:
    DrawContext& context_;
    const Canvas& canvas_;
    float alpha_ = 1;
    std::vector<Vertex> scratch_;
};

}  // namespace rt
