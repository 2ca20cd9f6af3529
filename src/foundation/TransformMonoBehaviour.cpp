/*
 * Reaches the object's transform through a handle filled at set-up, and changes z alone in local
 * or world space.
 */
#include "foundation/TransformMonoBehaviour.h"

namespace Brimlet {

void TransformMonoBehaviour::BrimAwake() { _trans = transform(); }

rt::Transform* TransformMonoBehaviour::cachedTransform() {
    // Fetching here makes this accessor usable before BrimAwake; the two setters read the handle
    // directly.
    if (!_trans) _trans = transform();
    return _trans.Get();
}

void TransformMonoBehaviour::SetLocalZ(float nZ_) {
    const rt::Vec3 p = _trans->localPosition();
    _trans->SetLocalPosition({p.x, p.y, nZ_});
}

void TransformMonoBehaviour::SetZ(int nZ_) {
    const rt::Vec3 p = _trans->position();
    _trans->SetPosition({p.x, p.y, static_cast<float>(nZ_)});
}

}  // namespace Brimlet
