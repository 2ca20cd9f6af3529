/*
 * Appends geometry to a pass's shared vertex and index arrays, with one command per call marking
 * its run of indices. AddQuad goes through AddTriangles, which lets Begin open the command and
 * then fills in its index count and bounds. The clip stack is read when a command opens, so a clip
 * has to be pushed before the geometry it limits.
 */
#include "runtime/render/DrawContext.h"

#include <algorithm>

#include "runtime/GameObject.h"

namespace rt {

DrawCommand& DrawContext::Begin(TextureId texture, const Component* source, std::string_view text) {
    DrawCommand& c = pass_.commands.emplace_back();
    c.texture = texture;
    // Must be read before the new indices are appended, as it marks where this command's run
    // starts.
    c.firstIndex = static_cast<uint32_t>(pass_.indices.size());
    if (!clips_.empty()) c.clip = clips_.back();
    if (source) {
        c.source = source->gameObject()->InstanceId();
        c.objectName = source->gameObject()->name();
    }
    c.text = text;
    return c;
}

void DrawContext::AddQuad(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                          const Component* source, std::string_view text) {
    const Vertex v[4] = {{corners[0], color, uvs[0]}, {corners[1], color, uvs[1]}, {corners[2], color, uvs[2]},
                         {corners[3], color, uvs[3]}};
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, v, kQuad, source, text);
}

void DrawContext::AddTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               const Component* source, std::string_view text) {
    if (vertices.empty() || indices.empty()) return;
    DrawCommand& c = Begin(texture, source, text);
    // Callers number their vertices from 0, so indices are shifted past those already in the pass:
    // a second quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    const uint32_t base = static_cast<uint32_t>(pass_.vertices.size());
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (const Vertex& v : vertices) {
        pass_.vertices.push_back(v);
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    for (uint32_t i : indices) pass_.indices.push_back(base + i);
    c.indexCount = static_cast<uint32_t>(indices.size());
    c.bounds = Rect::MinMax(x0, y0, x1, y1);
}

void DrawContext::PushClip(const Rect& pixels) {
    // Storing the intersection means the top entry alone is the full clip.
    clips_.push_back(clips_.empty() ? pixels : Rect::Intersect(clips_.back(), pixels));
}

void DrawContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace rt
