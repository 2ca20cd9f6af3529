#include "runtime/ui/SkeletonGraphic.h"

#include "runtime/GameObject.h"
#include "runtime/animation/UiSkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/SpriteUvs.h"
#include "runtime/ui/CanvasPainter.h"

namespace rt {

void SkeletonGraphic::LateUpdate() {
    if (const auto* ui = gameObject()->GetComponent<UiSkeletonAnimation>()) raycastTarget = ui->raycastTarget;
}

void SkeletonGraphic::Paint(CanvasPainter& painter) const {
    const auto* skeleton = gameObject()->GetComponent<SkeletonAnimation>();
    if (!skeleton) return;
    AssetLoader& assets = AssetLoader::Current();
    for (const SkeletonDrawItem& item : skeleton->drawList()) {
        const SpriteQuad quad = SpriteQuadOf(painter.textures(), *assets.LoadSprite(item.sprite));
        const float hw = item.width * 0.5f, hh = item.height * 0.5f;
        const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        const Affine2D& p = item.placement;
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {p.a * local[i].x + p.b * local[i].y + p.tx, p.c * local[i].x + p.d * local[i].y + p.ty};
        painter.AddQuad(*this, quad.texture, corners, quad.uvs, item.color * color);
    }
}

}  // namespace rt
