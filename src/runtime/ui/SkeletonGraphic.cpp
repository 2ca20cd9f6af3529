/*
 * Paints each item of the object's skeleton as a textured quad, in draw list order and tinted by
 * the graphic's colour.
 */
#include "runtime/ui/SkeletonGraphic.h"

#include "runtime/GameObject.h"
#include "runtime/animation/UiSkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/SkeletonRenderer.h"
#include "runtime/render/SpriteUvs.h"
#include "runtime/ui/CanvasPainter.h"

namespace rt {

void SkeletonGraphic::LateUpdate() {
    // Copied each frame, so with a UI skeleton present its flag overrides a value set on this
    // graphic; without one, the graphic's own flag stays.
    if (const auto* ui = gameObject()->GetComponent<UiSkeletonAnimation>()) raycastTarget = ui->raycastTarget;
}

void SkeletonGraphic::Paint(CanvasPainter& painter) const {
    const auto* skeleton = gameObject()->GetComponent<SkeletonAnimation>();
    // Without a skeleton nothing is drawn.
    if (!skeleton) return;
    AssetLoader& assets = AssetLoader::Current();
    for (const SkeletonDrawItem& item : skeleton->drawList()) {
        const SpriteRef sprite = assets.LoadSprite(item.sprite);
        const SpriteQuad quad = SpriteQuadOf(painter.textures(), *sprite);
        Vec2 corners[4];
        SkeletonItemCorners(item, *sprite, corners);
        painter.AddQuad(*this, quad.texture, corners, quad.uvs, item.color * color);
    }
}

}  // namespace rt
