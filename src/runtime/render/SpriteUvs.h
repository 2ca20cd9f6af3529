// Where a sprite's region lies in its texture, as the uvs of a quad's four corners.
#pragma once

#include "runtime/Math.h"
#include "runtime/render/Sprite.h"

namespace rt {

class TextureStore;

struct SpriteQuad {
    TextureId texture;  ///< the placeholder when the sprite's texture is gone
    Vec2 uvs[4];        ///< lower left, lower right, upper right, upper left
};

SpriteQuad SpriteQuadOf(const TextureStore& textures, const Sprite& sprite, bool flipX = false, bool flipY = false);

}  // namespace rt
