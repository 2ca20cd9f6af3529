// A label: text laid out in its rect by the text engine (installed font by name, size, colour,
// alignment, wrapping, outline, rich-text markup), drawn with the string recorded on its draw
// commands so tests can find it. It asks layout groups for the size of its text.
#pragma once

#include <string>

#include "runtime/text/TextLayout.h"
#include "runtime/ui/Graphic.h"

namespace rt {

class Text : public Graphic {
public:
    std::string font;  ///< installed family name; empty: the default family
    int fontSize = 24;
    bool bold = false;
    bool italic = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;  ///< break lines at the rect's width
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool richText = true;
    float lineSpacing = 1;
    int outline = 0;  ///< pixels; 0: none
    Color outlineColor = Color::Black();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// The layout for the rect as it is now (made again only when something changed).
    const TextLayout& Layout() const;

    void Paint(CanvasPainter& painter) const override;
    /// The unwrapped width of the text, and its height when wrapped at the rect's width.
    std::optional<Vec2> preferredSize() const override;

private:
    TextSettings Settings() const;

    std::string text_;
    // The last layout and what it was made from.
    mutable TextSettings key_;
    mutable std::string keyText_;
    mutable TextLayout layout_;
    mutable bool laidOut_ = false;
};

}  // namespace rt
