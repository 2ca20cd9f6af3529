#include "characters/DressRoomBackground.h"

#include <cmath>

#include "characters/CharacterManager.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/MeshRenderer.h"

namespace Brimlet {

void DressRoomBackground::Start() {
    rt::Camera* view = camera ? camera.Get() : CharacterManager::HasInstance() ? CharacterManager::Instance()->camera.Get() : nullptr;
    if (!view || !sr) return;
    const rt::Rect pixels = view->pixelRect();
    // The camera looks at the plane z = 0 from its own z, so that is how deep the corner lies.
    const float depth = std::fabs(view->transform()->position().z);
    const rt::Vec3 corner = view->ScreenToWorldPoint({pixels.width, pixels.height, depth});
    const rt::Vec3 size = sr->bounds().size();
    const rt::Vec3 scale = transform()->localScale();
    const float width = size.x / (scale.x == 0 ? 1 : scale.x), height = size.y / (scale.y == 0 ? 1 : scale.y);
    if (width <= 0 || height <= 0) return;
    transform()->SetLocalScale({2 * std::fabs(corner.x) / width * MARGIN_X, 2 * std::fabs(corner.y) / height * MARGIN_Y, 1});
}

}  // namespace Brimlet
