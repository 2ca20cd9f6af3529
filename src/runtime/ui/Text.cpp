/*
 * Draws and measures a string through one cached layout shared by Paint and preferredSize. Layout
 * gathers the current settings and rect size, compares them with those of the cached result and
 * rebuilds only on a difference, so public fields can be changed without any notice.
 */
#include "runtime/ui/Text.h"

#include "runtime/Transform.h"
#include "runtime/ui/CanvasPainter.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

// Every setting filled in by Settings() must be compared here, or a change to it would keep
// showing the old layout.
bool Same(const TextSettings& a, const TextSettings& b) {
    return a.family == b.family && a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.color == b.color &&
           a.lineSpacing == b.lineSpacing && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.verticalOverflow == b.verticalOverflow && a.richText == b.richText && a.outline == b.outline &&
           a.outlineColor == b.outlineColor && a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight;
}

}  // namespace

TextSettings Text::Settings() const {
    TextSettings s;
    s.family = font;
    s.size = fontSize;
    s.bold = bold;
    s.italic = italic;
    s.color = color;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.wrap = wrap;
    s.verticalOverflow = verticalOverflow;
    s.richText = richText;
    s.outline = outline;
    s.outlineColor = outlineColor;
    // Without a rect transform the box keeps its default size.
    if (const RectTransform* rt = rectTransform()) {
        const Rect r = rt->rect();
        s.boxWidth = r.width;
        s.boxHeight = r.height;
    }
    return s;
}

// The reference is to the cache, so a later rebuild changes what it shows.
const TextLayout& Text::Layout() const {
    const TextSettings settings = Settings();
    if (!laidOut_ || keyText_ != text_ || !Same(settings, key_)) {
        layout_ = TextLayout::Build(text_, settings);
        key_ = settings;
        keyText_ = text_;
        laidOut_ = true;
    }
    return layout_;
}

void Text::Paint(CanvasPainter& painter) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    painter.AddText(*this, Layout(), rt->rect());
}

std::optional<Vec2> Text::preferredSize() const {
    const TextLayout& layout = Layout();
    return Vec2{layout.preferredWidth, layout.preferredHeight};
}

}  // namespace rt
