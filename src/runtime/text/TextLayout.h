// Lays out a label's text in a box: fonts, rich-text runs, line breaks and word wrap, alignment
// and vertical overflow. The result is glyph quads in pixels relative to the box, ready for
// DrawTextLayout, plus the sizes that layout groups and size fitters ask for. Measures come from
// whole-pixel font advances, so the same fonts give the same layout on every machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/render/Texture.h"

namespace rt {

class FontLibrary;

/// Where the text block sits in its box.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class VerticalOverflow {
    Overflow,  ///< every line is shown, past the box if need be
    Truncate,  ///< only the lines that fit wholly in the box's height are shown
};

struct TextSettings {
    std::string family;  ///< installed family name; empty: the library's default family
    int size = 16;       ///< pixels
    bool bold = false;
    bool italic = false;
    Color color;                ///< the text's colour where markup does not set one
    float lineSpacing = 1.0f;   ///< multiple of each line's height
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = false;          ///< break lines to fit boxWidth
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool richText = true;
    int outline = 0;            ///< outline width in pixels, drawn beneath the glyphs; 0: none
    Color outlineColor = Color::Black();
    float boxWidth = 0;
    float boxHeight = 0;
};

/// One glyph to draw: a rectangle of an atlas page.
struct GlyphQuad {
    Rect rect;                      ///< pixels from the box's lower-left corner, y up
    Vec2 uvTopLeft, uvBottomRight;  ///< v = 0 is the page's top row
    TextureId texture;
    Color color;
};

class TextLayout {
public:
    /// Lays out `text` (UTF-8; invalid bytes show U+FFFD) with glyphs from `fonts` kept in
    /// `textures`. Never fails: unknown families fall back (logged by the library).
    static TextLayout Build(std::string_view text, const TextSettings& settings, FontLibrary& fonts,
                            TextureStore& textures);
    /// The same with the shared library and the current engine's textures.
    static TextLayout Build(std::string_view text, const TextSettings& settings);

    std::vector<GlyphQuad> glyphs;    ///< in reading order
    std::vector<GlyphQuad> outlines;  ///< drawn first, beneath the glyphs; empty without outline
    std::string plainText;            ///< the text as read, markup removed
    int lineCount = 0;                ///< lines after breaking and wrapping
    int visibleLineCount = 0;         ///< lines shown (fewer than lineCount when truncated)
    float preferredWidth = 0;         ///< widest line without wrapping (trailing spaces not counted)
    float preferredHeight = 0;        ///< height of all lines as laid out (wrapped if wrapping)
};

}  // namespace rt
