// Base of everything a canvas draws: a colour, whether it takes pointers, and its geometry in the
// local units of its rect transform.
#pragma once

#include <optional>

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Math.h"

namespace rt {

class CanvasPainter;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;  ///< false: pointers pass through to what lies below

    /// Adds this graphic's triangles; called by the canvas in draw order.
    virtual void Paint(CanvasPainter& painter) const = 0;
    /// The size a layout group gives it when it controls the size: none leaves it to the rect.
    virtual std::optional<Vec2> preferredSize() const { return std::nullopt; }

    RectTransform* rectTransform() const;
    /// A colour multiplied into `color` at draw time; buttons tint their target with it.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

private:
    Color tint_ = Color::White();
};

}  // namespace rt
