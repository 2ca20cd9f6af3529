/*
 * Turns a layout's quads into textured triangles for a draw context. Both DrawTextLayout overloads
 * end in AddQuads, which maps each corner to the pass's pixels, tints the colour and batches
 * neighbouring quads that share an atlas page.
 */
#include "runtime/text/TextDraw.h"

#include <vector>

#include "runtime/render/DrawContext.h"
#include "runtime/text/TextLayout.h"

namespace rt {
namespace {

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// One command per run of quads on the same page, in order, so overlaps draw as laid out.
void AddQuads(DrawContext& context, const std::vector<GlyphQuad>& quads, const std::function<Vec2(Vec2)>& toPixels,
              Color tint, const Component* source, const std::string& text) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    TextureId texture;
    // Sends what was gathered under the current `texture`, so it has to run before that variable
    // moves on to the next quad's page.
    const auto flush = [&] {
        context.AddTriangles(texture, vertices, indices, source, text);
        vertices.clear();
        indices.clear();
    };
    for (const GlyphQuad& q : quads) {
        if (q.texture != texture && !vertices.empty()) flush();
        texture = q.texture;
        const Color color = Tinted(q.color, tint);
        // Indices count from the start of the batch: the second quad has base 4 and adds 4, 5, 6
        // and 4, 6, 7.
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        const Rect& r = q.rect;
        // Rects have y up while v runs down the page, so the lower corners take uvBottomRight.y.
        vertices.push_back({toPixels({r.x, r.y}), color, {q.uvTopLeft.x, q.uvBottomRight.y}});
        vertices.push_back({toPixels({r.xMax(), r.y}), color, q.uvBottomRight});
        vertices.push_back({toPixels({r.xMax(), r.yMax()}), color, {q.uvBottomRight.x, q.uvTopLeft.y}});
        vertices.push_back({toPixels({r.x, r.yMax()}), color, q.uvTopLeft});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    if (!vertices.empty()) flush();
}

}  // namespace

void DrawTextLayout(DrawContext& context, const TextLayout& layout, const Rect& box, Color tint,
                    const Component* source) {
    const Vec2 origin{box.x, box.y};
    DrawTextLayout(context, layout, [origin](Vec2 p) { return p + origin; }, tint, source);
}

void DrawTextLayout(DrawContext& context, const TextLayout& layout, const std::function<Vec2(Vec2)>& toPixels,
                    Color tint, const Component* source) {
    // All outlines go first, so one glyph's outline cannot cover its neighbour's face.
    AddQuads(context, layout.outlines, toPixels, tint, source, layout.plainText);
    AddQuads(context, layout.glyphs, toPixels, tint, source, layout.plainText);
}

}  // namespace rt
