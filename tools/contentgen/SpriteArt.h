// Sprites drawn from recipes (content/art/*.art). A recipe file holds sprites, each a canvas in
// pixels with shapes painted back to front:
//   bundle NAME                                  following sprites go to that resource bundle
//   sprite NAME size=W,H [pivot=X,Y] [border=L,B,R,T] [ppu=N]
//   circle|ring|rect|star|diamond|triangle|hexagon|polygon|poly|capsule|glyph ...
// Shape positions are pixels from the canvas centre, y up. Every shape takes fill=#rrggbb[aa],
// fill2= with gradient=vertical|horizontal|radial, outline= with width=, x=, y= and (except
// glyphs) rotate= in degrees counter-clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Recipe.h"

namespace contentgen {

struct SpriteImage {
    std::string name;
    std::string where;   ///< "file:line" of its sprite statement
    std::string bundle;  ///< empty: plain content
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< straight alpha, rows top to bottom
    float pivotX = 0.5f, pivotY = 0.5f;
    std::array<float, 4> border{};  ///< left, bottom, right, top in pixels
    float ppu = 1;
};

std::vector<SpriteImage> RenderSprites(const std::vector<Statement>& statements);

/// The .sprite text that the asset loader reads beside the PNG.
std::string SpriteSidecar(const SpriteImage& image);
/// The PNG file's bytes; throws RecipeError naming the sprite when encoding fails.
std::vector<uint8_t> EncodePng(const SpriteImage& image);

}  // namespace contentgen
