#include "runtime/render/SpriteRenderer.h"

#include "runtime/Transform.h"
#include "runtime/render/DrawContext.h"
#include "runtime/render/Texture.h"

namespace rt {

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || !context.camera()) return;
    const Sprite& s = *sprite;
    const TextureInfo* info = context.textures().Info(s.texture);
    const TextureId texture = info ? s.texture : context.textures().Placeholder();
    const Vec2 size = s.size();
    const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    const Mat4& world = transform()->localToWorldMatrix();
    const Vec3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = context.Project(world.MultiplyPoint(local[i]));
        corners[i] = {p.x, p.y};
    }
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (info) {
        const float w = static_cast<float>(info->width), h = static_cast<float>(info->height);
        u0 = s.rect.x / w;
        u1 = s.rect.xMax() / w;
        vTop = 1.0f - s.rect.yMax() / h;
        vBottom = 1.0f - s.rect.y / h;
    }
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    context.AddQuad(texture, corners, uvs, color, this);
}

}  // namespace rt
