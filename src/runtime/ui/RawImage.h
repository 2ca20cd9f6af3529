// A texture drawn over its rect through a uv rectangle: render textures, downloaded pictures.
#pragma once

#include "runtime/Math.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Graphic.h"

namespace rt {

class RawImage : public Graphic {
public:
    TextureId texture;          ///< none: a plain coloured quad
    Rect uvRect{0, 0, 1, 1};    ///< the part shown, 0..1 with y up from the bottom row

    void Paint(CanvasPainter& painter) const override;
};

}  // namespace rt
