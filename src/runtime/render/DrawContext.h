// Collects the triangles of one pass; renderers add their geometry through it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/render/Camera.h"
#include "runtime/render/DrawList.h"

namespace rt {

class Component;
class TextureStore;

class DrawContext {
public:
    DrawContext(DrawPass& pass, const Camera* camera, const TextureStore& textures)
        : pass_(pass), camera_(camera), textures_(textures) {
        if (camera) projection_ = camera->Projection();
    }

    /// The camera of this pass; none for screen-space overlays.
    const Camera* camera() const { return camera_; }
    /// World point to pixels of this pass through its camera (x, y), with the depth as z.
    Vec3 Project(Vec3 world) const { return projection_.Project(world); }
    const TextureStore& textures() const { return textures_; }
    int width() const { return pass_.width; }
    int height() const { return pass_.height; }

    /// Four corners in pixels (lower left, lower right, upper right, upper left) with their uvs.
    void AddQuad(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                 const Component* source, std::string_view text = {});
    /// Triangles in pixels, three indices each, into `vertices`.
    void AddTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                      const Component* source, std::string_view text = {});

    /// Nothing added until the matching PopClip is drawn outside `pixels` (nested clips intersect).
    void PushClip(const Rect& pixels);
    void PopClip();

private:
    DrawCommand& Begin(TextureId texture, const Component* source, std::string_view text);

    DrawPass& pass_;
    const Camera* camera_;
    CameraProjection projection_;
    const TextureStore& textures_;
    std::vector<Rect> clips_;
};

}  // namespace rt
