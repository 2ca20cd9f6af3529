// Draws the pose of the skeleton animation on its object: each slot's sprite, back to front.
#pragma once

#include "runtime/render/Renderer.h"

namespace rt {

class SkeletonRenderer : public Renderer {
public:
    void Draw(DrawContext& context) override;
};

/// Draws the live particles of the particle system on its object as sprites, facing the camera.
class ParticleRenderer : public Renderer {
public:
    std::string spriteName;  ///< none: a white square

    void Draw(DrawContext& context) override;
};

}  // namespace rt
