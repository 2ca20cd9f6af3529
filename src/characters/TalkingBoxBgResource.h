// The sprites of the narrative's talk boxes and name plates, one look per line style; held by
// the script player and set up with its layer.
#pragma once

#include "runtime/render/Sprite.h"

namespace Brimlet {

struct TalkingBoxBgResource {
    rt::SpriteRef spriteDefaultBg;
    rt::SpriteRef spriteAngryBg;
    rt::SpriteRef spriteInsideBg;
    rt::SpriteRef spriteDefaultNameBg;
    rt::SpriteRef spriteInsideNameBg;
};

}  // namespace Brimlet
