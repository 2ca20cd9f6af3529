/*
 * Turns UTF-8 text into positioned glyph quads. Build decodes the text, splits it into style runs
 * and measures one Item per character or newline; BreakParagraph then cuts the items into lines,
 * which refer to them by index. Line heights place the block in the box, and a last pass walks the
 * visible lines with a whole-pixel pen, taking glyphs from the atlas. The atlas is flushed once at
 * the end, when all the glyphs are in its pages.
 */
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/Log.h"
#include "runtime/render/Graphics.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/GlyphAtlas.h"
#include "runtime/text/RichText.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

// Scripts written without spaces between words (and Hangul, which the game breaks the same
// way): a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// A no-break space (U+00A0) is not counted, so it neither allows a break nor is trimmed from a
// line's end.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000; }

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
float Snap(float v) { return std::floor(v + 0.5f); }

struct Item {
    char32_t codepoint = 0;
    FontId font;      // the run's font: its metrics size the line
    FontId glyphFont; // the font that has the glyph (a fallback family for missing ones)
    int advance = 0;
    int kern = 0;     // to the previous item, when both use one font
    Color color;
    bool newline = false;
    bool space = false;
    bool anywhere = false;
};

// Trailing spaces stay inside [begin, end) although width leaves them out; an empty line has begin
// == end.
struct Line {
    size_t begin = 0, end = 0;  // items; end excludes the newline
    int width = 0;              // without trailing spaces
    FontMetrics metrics;
    float height = 0;
};

// Pen width of items [begin, end) with trailing spaces left out.
int Width(const std::vector<Item>& items, size_t begin, size_t end) {
    while (end > begin && items[end - 1].space) --end;
    // The first item's kern relates to a character on the previous line, so it is skipped.
    // Advances 10 and 8 with a kern of -1 give 17.
    int pen = 0;
    for (size_t i = begin; i < end; ++i) pen += (i > begin ? items[i].kern : 0) + items[i].advance;
    return pen;
}

// Breaks the paragraph [begin, end) into lines no wider than `maxWidth` where it can: after
// spaces, around characters that break anywhere, and inside a word too long for a line.
void BreakParagraph(const std::vector<Item>& items, size_t begin, size_t end, bool wrap, float maxWidth,
                    std::vector<Line>& lines) {
    // The loop body runs at least once, so an empty paragraph still yields a line.
    size_t start = begin;
    do {
        size_t stop = end;
        size_t lastBreak = start;
        int pen = 0;
        // With "ab cd", 10 pixels per character and maxWidth 35, the pen is at 30 after the space
        // and lastBreak is 3. The c would end at 40, so the line stops at item 3 with width 20,
        // and "cd" makes the next line.
        for (size_t j = start; j < end; ++j) {
            if (j > start) pen += items[j].kern;
            // Requiring j > start leaves at least one item on each line, so the loop advances even
            // in a box narrower than a glyph. Spaces do not trigger a break; they hang past the
            // edge.
            if (wrap && j > start && !items[j].space && static_cast<float>(pen + items[j].advance) > maxWidth) {
                stop = lastBreak > start ? lastBreak : j;
                break;
            }
            pen += items[j].advance;
            // No break is offered before a space, so spaces stay at the end of the line they
            // follow.
            if (j + 1 < end && !items[j + 1].space &&
                (items[j].space || items[j].anywhere || items[j + 1].anywhere))
                lastBreak = j + 1;
        }
        Line& line = lines.emplace_back();
        line.begin = start;
        line.end = stop;
        line.width = Width(items, start, stop);
        start = stop;
    } while (start < end);
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings) {
    return Build(text, settings, FontLibrary::Shared(), Graphics::Current().textures());
}

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings, FontLibrary& fonts,
                             TextureStore& textures) {
    TextLayout layout;
    const std::u32string codepoints = DecodeUtf8(text);
    RichStyle base;
    base.size = std::clamp(settings.size, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
    if (base.size != settings.size)
        LogWarning("text: size " + std::to_string(settings.size) + " clamped to " + std::to_string(base.size));
    base.bold = settings.bold;
    base.italic = settings.italic;
    base.color = settings.color;

    std::vector<Item> items;
    std::u32string plain;
    FontId lastFont = fonts.GetFont(settings.family, base.size, base.bold, base.italic);
    for (const RichRun& run : ParseRichText(codepoints, base, settings.richText)) {
        const FontId font = fonts.GetFont(settings.family, run.style.size, run.style.bold, run.style.italic);
        lastFont = font;
        for (char32_t c : run.text) {
            if (c == U'\t') c = U' ';
            if (c == U'\n') {
                Item& item = items.emplace_back();
                item.newline = true;
                item.font = font;
                plain.push_back(c);
                continue;
            }
            // Carriage returns are dropped here, so "\r\n" makes a single line break.
            if (c < 0x20 || c == 0x7F) continue;  // other control characters draw nothing
            plain.push_back(c);
            Item item;
            item.codepoint = c;
            item.font = font;
            item.glyphFont = fonts.ResolveGlyph(font, c);
            item.advance = fonts.Advance(item.glyphFont, c);
            item.color = run.style.color;
            item.space = IsSpace(c);
            item.anywhere = BreaksAnywhere(c);
            // Compares the fonts that hold the glyphs, as kerning exists only within one font; a
            // fallback glyph beside a regular one keeps kern 0.
            if (!items.empty() && !items.back().newline && items.back().glyphFont == item.glyphFont)
                item.kern = fonts.Kerning(item.glyphFont, items.back().codepoint, c);
            items.push_back(item);
        }
    }
    layout.plainText = EncodeUtf8(plain);
    // Empty text keeps zero sizes and counts. A lone newline is an item, so it goes on and gives
    // two lines.
    if (items.empty()) return layout;

    // Lines, paragraph by paragraph; preferred width is the widest paragraph unwrapped.
    std::vector<Line> lines;
    std::vector<Line> unwrapped;
    const float spacing = std::max(0.0f, settings.lineSpacing);
    size_t begin = 0;
    // Running to items.size() inclusive closes the last paragraph as a newline would. "a\n" gives
    // paragraphs [0, 1) and [2, 2), the second an empty line.
    for (size_t i = 0; i <= items.size(); ++i) {
        if (i < items.size() && !items[i].newline) continue;
        const size_t first = lines.size();
        BreakParagraph(items, begin, i, settings.wrap, settings.boxWidth, lines);
        // Without wrapping each paragraph is one line, whose width feeds preferredWidth; when wrap
        // is off, `lines` already serves for that.
        if (settings.wrap) BreakParagraph(items, begin, i, false, 0, unwrapped);
        // An empty line takes the height of the font in force where it stands.
        const FontId emptyFont = i < items.size() ? items[i].font : lastFont;
        for (size_t l = first; l < lines.size(); ++l) {
            Line& line = lines[l];
            bool any = false;
            for (size_t k = line.begin; k < line.end; ++k) {
                const FontMetrics m = fonts.Metrics(items[k].font);
                // The first item seeds the metrics and later ones widen them: ascents 12 and 20
                // give 20, descents -3 and -5 give -5. They come from the run's font, so a
                // fallback glyph does not change the line's height.
                line.metrics.ascent = std::max(any ? line.metrics.ascent : m.ascent, m.ascent);
                line.metrics.descent = std::min(any ? line.metrics.descent : m.descent, m.descent);
                line.metrics.lineSkip = std::max(any ? line.metrics.lineSkip : m.lineSkip, m.lineSkip);
                any = true;
            }
            if (!any) line.metrics = fonts.Metrics(emptyFont);
            line.height = static_cast<float>(line.metrics.lineSkip) * spacing;
        }
        begin = i + 1;
    }
    for (const Line& line : settings.wrap ? unwrapped : lines)
        layout.preferredWidth = std::max(layout.preferredWidth, static_cast<float>(line.width));
    for (const Line& line : lines) layout.preferredHeight += line.height;
    layout.lineCount = static_cast<int>(lines.size());

    size_t visible = lines.size();
    float blockHeight = layout.preferredHeight;
    // Stops at the first line that does not fit, even if a later one would. Three lines of 20 in a
    // box of 50 show two, while preferredHeight stays 60.
    if (settings.verticalOverflow == VerticalOverflow::Truncate) {
        visible = 0;
        blockHeight = 0;
        // A small tolerance keeps a line that fits exactly from dropping on rounding.
        while (visible < lines.size() && blockHeight + lines[visible].height <= settings.boxHeight + 0.01f)
            blockHeight += lines[visible++].height;
    }
    layout.visibleLineCount = static_cast<int>(visible);

    // Depends on the order of TextAlignment: MiddleRight is 5, so column 2 (right) and row 1
    // (middle).
    const int column = static_cast<int>(settings.alignment) % 3;  // left, center, right
    const int row = static_cast<int>(settings.alignment) / 3;     // upper, middle, lower
    // Y runs up from the box's bottom. For a box of 100 and a block of 40, the block's top is at
    // 100, 70 or 40 for upper, middle and lower.
    float top = settings.boxHeight;
    if (row == 1) top = (settings.boxHeight + blockHeight) * 0.5f;
    if (row == 2) top = blockHeight;

    GlyphAtlas& atlas = fonts.AtlasFor(textures);
    const auto place = [&](const AtlasGlyph& g, float penX, float baseline, Color color,
                           std::vector<GlyphQuad>& out) {
        if (!g.texture) return;
        // With baseline 80, top 10 and height 12, the quad spans y 78 to 90, reaching 2 pixels
        // below the baseline.
        const float x = penX + static_cast<float>(g.left), yTop = baseline + static_cast<float>(g.top);
        out.push_back({{x, yTop - static_cast<float>(g.height), static_cast<float>(g.width),
                        static_cast<float>(g.height)},
                       g.uvTopLeft, g.uvBottomRight, g.texture, color});
    };
    for (size_t l = 0; l < visible; ++l) {
        const Line& line = lines[l];
        // Negative when the line is wider than the box: at -10 a centred line starts at -5 and
        // overhangs both sides equally.
        const float free = settings.boxWidth - static_cast<float>(line.width);
        const float x0 = Snap(column == 0 ? 0.0f : column == 1 ? free * 0.5f : free);
        // Mixed sizes share one baseline, set by the tallest ascent. Line spacing affects only the
        // step to the next line, not the first baseline.
        const float baseline = Snap(top - static_cast<float>(line.metrics.ascent));
        int pen = 0;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Item& item = items[k];
            if (k > line.begin) pen += item.kern;
            const float penX = x0 + static_cast<float>(pen);
            // Advances before the space check, so spaces take up room without making a quad.
            pen += item.advance;
            if (item.space) continue;
            if (settings.outline > 0) {
                const Color c = settings.outlineColor;
                // The outlined font supplies only the picture; pen and advance are the plain
                // glyph's, so an outline does not change the layout. Its alpha follows the text's,
                // so both fade together.
                place(atlas.Glyph(fonts.Outlined(item.glyphFont, settings.outline), item.codepoint), penX, baseline,
                      c.WithAlpha(c.a * item.color.a), layout.outlines);
            }
            place(atlas.Glyph(item.glyphFont, item.codepoint), penX, baseline, item.color, layout.glyphs);
        }
        top -= line.height;
    }
    atlas.Flush();
    return layout;
}

}  // namespace rt
