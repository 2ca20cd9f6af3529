// Draws a sprite in the world at its transform, sized by the sprite's pixels per unit.
#pragma once

#include "runtime/Color.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Sprite.h"

namespace rt {

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawContext& context) override;
};

}  // namespace rt
