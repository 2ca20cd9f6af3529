/*
 * Draws skeletons and particle systems by turning their items into textured quads in pixels. Both
 * renderers read the animation or simulation component on their own game object, take points
 * through the object's world matrix and the pass's camera, and pass the result to AddQuad. They
 * draw nothing without that component or in a pass that has no camera.
 */
#include "runtime/render/SkeletonRenderer.h"

#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/DrawContext.h"
#include "runtime/render/SpriteUvs.h"

namespace rt {
// Gives the corners in the skeleton's space, in the order AddQuad expects. An item without a
// positive width or height takes the sprite's own. A 2 by 1 item placed at (3, 0) without rotation
// or scale spans x 2 to 4 and y -0.5 to 0.5.
void SkeletonItemCorners(const SkeletonDrawItem& item, const Sprite& sprite, Vec2 (&corners)[4]) {
    const Vec2 size = sprite.size();
    const float hw = (item.width > 0 ? item.width : size.x) * 0.5f;
    const float hh = (item.height > 0 ? item.height : size.y) * 0.5f;
    const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const Affine2D& p = item.placement;
    for (int i = 0; i < 4; ++i)
        corners[i] = {p.a * local[i].x + p.b * local[i].y + p.tx, p.c * local[i].x + p.d * local[i].y + p.ty};
}

void SkeletonRenderer::Draw(DrawContext& context) {
    const auto* skeleton = gameObject()->GetComponent<SkeletonAnimation>();
    if (!skeleton || !context.camera()) return;
    const Mat4& world = transform()->localToWorldMatrix();
    AssetLoader& assets = AssetLoader::Current();
    // Quads are added in the list's order, so later items cover earlier ones.
    for (const SkeletonDrawItem& item : skeleton->drawList()) {
        const SpriteRef sprite = assets.LoadSprite(item.sprite);
        const SpriteQuad quad = SpriteQuadOf(context.textures(), *sprite);
        Vec2 corners[4];
        SkeletonItemCorners(item, *sprite, corners);
        for (Vec2& corner : corners) {
            // Corners are projected one by one, so the object's rotation and scale shape the quad.
            const Vec3 screen = context.Project(world.MultiplyPoint({corner.x, corner.y, 0}));
            corner = {screen.x, screen.y};
        }
        context.AddQuad(quad.texture, corners, quad.uvs, item.color * color, this);
    }
}

void ParticleRenderer::Draw(DrawContext& context) {
    const auto* system = gameObject()->GetComponent<ParticleSystem>();
    if (!system || !context.camera() || system->particles().empty()) return;
    // v runs from the texture's top row, so the lower corners take v = 1.
    SpriteQuad quad{context.textures().White(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    if (!spriteName.empty()) quad = SpriteQuadOf(context.textures(), *AssetLoader::Current().LoadSprite(spriteName));
    const Mat4& world = transform()->localToWorldMatrix();
    // Sizes are world units; the scale of a projected unit is measured once for the system.
    const Vec3 origin = context.Project(world.MultiplyPoint({0, 0, 0}));
    const Vec3 unitX = context.Project(world.MultiplyPoint({1, 0, 0}));
    // Length in pixels of the system's local x unit at its origin. An orthographic size of 5 on a
    // 960-pixel-high viewport gives 96 for an unscaled system facing the camera, so a particle of
    // size 0.5 gets a half side of 24. Under perspective, particles nearer or farther than the
    // origin still use its scale.
    const float pixelsPerUnit = std::sqrt((unitX.x - origin.x) * (unitX.x - origin.x) + (unitX.y - origin.y) * (unitX.y - origin.y));
    for (const Particle& particle : system->particles()) {
        const Vec3 centre = context.Project(world.MultiplyPoint(particle.position));
        const float half = particle.size * pixelsPerUnit * 0.5f;
        // Built around the projected centre, so particles stay upright squares on screen however
        // the system is turned.
        const Vec2 corners[4] = {{centre.x - half, centre.y - half}, {centre.x + half, centre.y - half},
                                 {centre.x + half, centre.y + half}, {centre.x - half, centre.y + half}};
        context.AddQuad(quad.texture, corners, quad.uvs, particle.color, this);
    }
}

}  // namespace rt
