// Skeletons and animators in the engine's JSON formats, written from recipes
// (content/anim/*.anim). A skeleton has one bone "body" under "root" and one slot "body":
//   skeleton NAME
//   skin NAME sprite=SPRITE          a skin whose "body" attachment shows SPRITE
//   attach SPRITE                    an attachment named SPRITE in the default skin
//   anim NAME length=S [motion=M] [show=SPRITE]
//   animator NAME
//   state NAME length=S [motion=M] [loop=yes]
// Motions are canned key sets scaled to the length: still, pulse, breathe, pop, grow, bounce,
// wobble, spin, shake, flash, fade, sweepx, sweepy.
#pragma once

#include <string>
#include <vector>

#include "Recipe.h"

namespace contentgen {

struct SpriteUse {
    std::string sprite;
    std::string where;
};

struct AnimationFile {
    std::string name;
    std::string where;
    bool skeleton = true;  ///< else an animator controller
    std::string json;
    std::vector<SpriteUse> sprites;  ///< sprites the file shows; each must be drawn
};

std::vector<AnimationFile> BuildAnimations(const std::vector<Statement>& statements);

}  // namespace contentgen
