/*
 * Applies a place, and optionally a rotation, to its own object and a sprite to the renderer that
 * Awake looked up; without a renderer only the transform changes.
 */
#include "ui/Outline.h"

#include <utility>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/SpriteRenderer.h"

namespace Brimlet {

void Outline::Awake() { sprite = gameObject()->GetComponent<rt::SpriteRenderer>(); }

void Outline::SetOutline(rt::SpriteRef spriteRef, rt::Vec3 localPosition, rt::Quat localRotation) {
    transform()->SetLocalRotation(localRotation);
    SetOutline(std::move(spriteRef), localPosition);
}

void Outline::SetOutline(rt::SpriteRef spriteRef, rt::Vec3 localPosition) {
    transform()->SetLocalPosition(localPosition);
    if (sprite) sprite->sprite = std::move(spriteRef);
}

}  // namespace Brimlet
