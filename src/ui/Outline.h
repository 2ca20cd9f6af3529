// One pooled piece of the board's outline: the board places it and picks its sprite and turn.
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/render/Sprite.h"

namespace rt {
class SpriteRenderer;
}

namespace Brimlet {

class Outline : public rt::Component {
public:
    rt::Handle<rt::SpriteRenderer> sprite;

    /// Finds the renderer on its object.
    void Awake() override;
    void SetOutline(rt::SpriteRef spriteRef, rt::Vec3 localPosition, rt::Quat localRotation);
    /// As above; the rotation stays as it was.
    void SetOutline(rt::SpriteRef spriteRef, rt::Vec3 localPosition);
};

}  // namespace Brimlet
