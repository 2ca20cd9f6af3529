// Draws the pose of the skeleton animation on its object: each slot's sprite, back to front.
#pragma once

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/render/Renderer.h"

namespace rt {

struct SkeletonDrawItem;
struct Sprite;

/// The corners of one slot's quad in the skeleton's own space (lower left, lower right, upper
/// right, upper left). An attachment without a size takes its sprite's.
void SkeletonItemCorners(const SkeletonDrawItem& item, const Sprite& sprite, Vec2 (&corners)[4]);

class SkeletonRenderer : public Renderer {
public:
    /// A tint over every slot's own colour: how a whole skeleton fades.
    Color color = Color::White();

    void Draw(DrawContext& context) override;
};

/// Draws the live particles of the particle system on its object as sprites, facing the camera.
class ParticleRenderer : public Renderer {
public:
    std::string spriteName;  ///< none: a white square

    void Draw(DrawContext& context) override;
};

}  // namespace rt
