#include "runtime/render/SpriteUvs.h"

#include <utility>

#include "runtime/render/Texture.h"

namespace rt {

SpriteQuad SpriteQuadOf(const TextureStore& textures, const Sprite& sprite, bool flipX, bool flipY) {
    const TextureInfo* info = textures.Info(sprite.texture);
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (info) {
        // Sprite rects count rows from the texture's bottom; uvs count them from its top.
        const float w = static_cast<float>(info->width), h = static_cast<float>(info->height);
        u0 = sprite.rect.x / w;
        u1 = sprite.rect.xMax() / w;
        vTop = 1.0f - sprite.rect.yMax() / h;
        vBottom = 1.0f - sprite.rect.y / h;
    }
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    return {info ? sprite.texture : textures.Placeholder(), {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}}};
}

}  // namespace rt
