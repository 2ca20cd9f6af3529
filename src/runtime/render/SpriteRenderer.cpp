/*
 * Builds a sprite's quad around its pivot in local space, carries the corners through the world
 * matrix and the camera's projection, and queues them with matching uvs.
 */
#include "runtime/render/SpriteRenderer.h"

#include "runtime/Transform.h"
#include "runtime/render/DrawContext.h"
#include "runtime/render/SpriteUvs.h"

namespace rt {

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || !context.camera()) return;
    const Sprite& s = *sprite;
    const Vec2 size = s.size();
    // The pivot lands on the local origin: size 100 with pivot 0.25 spans -25 to 75.
    const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    const Mat4& world = transform()->localToWorldMatrix();
    const Vec3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = context.Project(world.MultiplyPoint(local[i]));
        corners[i] = {p.x, p.y};
    }
    const SpriteQuad quad = SpriteQuadOf(context.textures(), s, flipX, flipY);
    context.AddQuad(quad.texture, corners, quad.uvs, color, this);
}

}  // namespace rt
