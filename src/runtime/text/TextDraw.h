// Adds a laid-out text to a draw pass: outlines first, then glyphs, one command per atlas page,
// each recording the text shown so tests can find it.
#pragma once

#include <functional>

#include "runtime/Color.h"
#include "runtime/Math.h"

namespace rt {

class Component;
class DrawContext;
class TextLayout;

/// Draws `layout` in `box` (the pass's pixels; the layout's box size is assumed), each glyph's
/// colour multiplied by `tint`.
void DrawTextLayout(DrawContext& context, const TextLayout& layout, const Rect& box, Color tint,
                    const Component* source);
/// The same, with each corner mapped from box pixels (origin lower left) to the pass's pixels,
/// for rotated or world-space text.
void DrawTextLayout(DrawContext& context, const TextLayout& layout, const std::function<Vec2(Vec2)>& toPixels,
                    Color tint, const Component* source);

}  // namespace rt
