/*
 * Lays out text with real fonts and checks line breaks, measured sizes, glyph positions,
 * alignment, overflow, outlines and font fallback. Expected values are mostly derived from other
 * layouts, such as the width of a shorter string, so they do not depend on exact font metrics.
 * Settings gives a common starting point, the Lay overloads build from it, and Width supplies box
 * widths for the wrapping cases. Coordinates start at the box's lower left corner with y pointing
 * up, so later lines have smaller y values.
 */
#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "runtime/render/Graphics.h"
#include "runtime/text/FontLibrary.h"
#include "support/HeadlessFixture.h"

namespace {

struct TextLayoutTest : brimtest::HeadlessFixture {
    rt::FontLibrary fonts;

    // The default box is roomy enough for the short strings used here, and wrapping stays off
    // until a test turns it on.
    rt::TextSettings Settings(float width = 400, float height = 200) {
        rt::TextSettings s;
        s.family = "DejaVu Sans";
        s.size = 20;
        s.boxWidth = width;
        s.boxHeight = height;
        return s;
    }
    rt::TextLayout Lay(std::string_view text, const rt::TextSettings& s) {
        return rt::TextLayout::Build(text, s, fonts, rt::Graphics::Current().textures());
    }
    rt::TextLayout Lay(std::string_view text) { return Lay(text, Settings()); }
    // Preferred width ignores wrapping, so it can serve as the exact box width at which a string
    // just fits.
    float Width(std::string_view text) { return Lay(text).preferredWidth; }
};

// The rectangle covering all glyph quads.
rt::Rect Bounds(const std::vector<rt::GlyphQuad>& quads) {
    // The extremes start inverted so that the first quad replaces all four. An empty list would
    // return an inverted rectangle, so pass at least one quad.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const rt::GlyphQuad& q : quads) {
        x0 = std::min(x0, q.rect.x), y0 = std::min(y0, q.rect.y);
        x1 = std::max(x1, q.rect.xMax()), y1 = std::max(y1, q.rect.yMax());
    }
    return rt::Rect::MinMax(x0, y0, x1, y1);
}

TEST_F(TextLayoutTest, MeasuresGrowWithTextAndLines) {
    EXPECT_GT(Width("ab"), Width("a"));
    EXPECT_GT(Width("a"), 0);
    const rt::TextLayout one = Lay("ab"), two = Lay("ab\nab");
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_EQ(two.preferredWidth, one.preferredWidth);
    // Exact equality holds because both lines use the same font and size; a line's height does not
    // depend on its letters.
    EXPECT_EQ(two.preferredHeight, 2 * one.preferredHeight);
    EXPECT_EQ(two.plainText, "ab\nab");
    // The line break stays in the plain text but gets no quad.
    EXPECT_EQ(two.glyphs.size(), 4u);
    // Trailing spaces do not widen a line; a trailing line break adds an empty line.
    EXPECT_EQ(Width("ab  "), one.preferredWidth);
    EXPECT_EQ(Lay("ab\n").lineCount, 2);
    EXPECT_TRUE(problems().empty());
}

TEST_F(TextLayoutTest, EmptyAndBlankTextDrawNothing) {
    const rt::TextLayout empty = Lay("");
    // Empty text has no line at all, while blank text below still has one line with a height. Code
    // that sizes a box from the text sees the difference.
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(empty.preferredWidth, 0);
    EXPECT_EQ(empty.preferredHeight, 0);
    EXPECT_TRUE(empty.glyphs.empty());
    // Spaces, a tab, a carriage return and a control character: none of them draws anything or
    // starts a new line.
    const rt::TextLayout blank = Lay("  \t\r\x01");
    EXPECT_EQ(blank.lineCount, 1);
    EXPECT_TRUE(blank.glyphs.empty());
    EXPECT_GT(blank.preferredHeight, 0);
}

TEST_F(TextLayoutTest, WrapsLatinAtSpacesAndLongWordsByCharacter) {
    const float full = Width("hello hello");
    rt::TextSettings s = Settings(full - 1);
    EXPECT_EQ(Lay("hello hello", s).lineCount, 1);  // wrapping is off
    s.wrap = true;
    // From just one word (the space hangs past the edge) to all but the last letter, the break
    // is at the space: the second word starts the second line at the left edge.
    for (float width : {Width("hello"), Width("hello h"), full - 1}) {
        SCOPED_TRACE(width);
        s.boxWidth = width;
        const rt::TextLayout wrapped = Lay("hello hello", s);
        EXPECT_EQ(wrapped.lineCount, 2);
        EXPECT_EQ(wrapped.preferredWidth, full);  // preferred width stays unwrapped
        EXPECT_EQ(wrapped.preferredHeight, 2 * Lay("hello").preferredHeight);
        ASSERT_EQ(wrapped.glyphs.size(), 10u);
        // The space has no quad, so index 5 is the "h" of the second word. It must sit wholly
        // below the "o" at index 4, and share its left edge with index 0.
        EXPECT_LT(wrapped.glyphs[5].rect.yMax(), wrapped.glyphs[4].rect.y);
        EXPECT_EQ(wrapped.glyphs[5].rect.x, wrapped.glyphs[0].rect.x);
    }
    s.boxWidth = full;  // a box as wide as the text fits it
    EXPECT_EQ(Lay("hello hello", s).lineCount, 1);

    // Ten letters at four to a line make lines of 4, 4 and 2. No letter is lost at the breaks.
    s.boxWidth = Width("mmmm");
    const rt::TextLayout word = Lay("mmmmmmmmmm", s);
    EXPECT_EQ(word.lineCount, 3);
    EXPECT_EQ(word.glyphs.size(), 10u);

    s.boxWidth = 0;  // nothing fits: one character per line, never an endless loop
    EXPECT_EQ(Lay("abc", s).lineCount, 3);
}

TEST_F(TextLayoutTest, WrapsCjkBetweenAnyTwoCharacters) {
    rt::TextSettings s = Settings();
    s.wrap = true;
    for (const auto& [text, firstLine] : {std::pair{"안녕하세요", "안녕하"}, {"こんにちは", "こんに"}, {"漢字漢字漢", "漢字漢"}}) {
        SCOPED_TRACE(text);
        // The box is exactly as wide as the first three characters, so the five split into 3 and 2
        // although there is no space to break at.
        s.boxWidth = Width(firstLine);
        const rt::TextLayout layout = Lay(text, s);
        EXPECT_EQ(layout.lineCount, 2);
        EXPECT_EQ(layout.glyphs.size(), 5u);
    }
    // After Latin words, CJK fills the line before breaking, rather than moving down whole.
    s.boxWidth = Width("ab 안녕하");
    const rt::TextLayout mixed = Lay("ab 안녕하세요", s);
    // Without the space the quads are a, b and then five Hangul syllables, so index 2 is the first
    // syllable and index 5 the fourth.
    ASSERT_EQ(mixed.glyphs.size(), 7u);
    EXPECT_EQ(mixed.lineCount, 2);
    EXPECT_GT(mixed.glyphs[2].rect.x, 10);  // "안" stays on the first line
    EXPECT_LT(mixed.glyphs[5].rect.x, 4);   // "세" starts the second
    // Latin glued to CJK may break at the script change; Russian words break at spaces only.
    s.boxWidth = Width("abc");
    EXPECT_EQ(Lay("abc안", s).lineCount, 2);
    s.boxWidth = Width("Привет");
    EXPECT_EQ(Lay("Привет мир", s).lineCount, 2);
    EXPECT_TRUE(problems().empty());
}

TEST_F(TextLayoutTest, RichSizeMakesTheLineTallerAndMarkupIsNotDrawn) {
    const rt::TextLayout plain = Lay("Big");
    const rt::TextLayout big = Lay("<size=40>Big</size>");
    EXPECT_GT(big.preferredHeight, plain.preferredHeight);
    EXPECT_GT(big.preferredWidth, plain.preferredWidth);
    EXPECT_EQ(big.plainText, "Big");
    EXPECT_EQ(big.glyphs.size(), 3u);

    const rt::TextLayout mixed = Lay("a<size=40>b</size>\nc");
    // A line is as tall as its tallest run. The first line takes the height of size 40 despite the
    // small "a", and the second keeps the plain height.
    EXPECT_EQ(mixed.preferredHeight, big.preferredHeight + plain.preferredHeight);

    const rt::TextLayout bad = Lay("<foo>");
    EXPECT_EQ(bad.plainText, "<foo>");
    // An unknown tag is drawn as typed, brackets included: five characters. With rich text off,
    // even the valid tags below are drawn, making eight.
    EXPECT_EQ(bad.glyphs.size(), 5u);
    rt::TextSettings s = Settings();
    s.richText = false;
    EXPECT_EQ(Lay("<b>x</b>", s).glyphs.size(), 8u);
}

TEST_F(TextLayoutTest, MarkupColoursOnlyItsSpan) {
    rt::TextSettings s = Settings();
    s.color = rt::Color{0.5f, 0.5f, 0.5f, 1};
    const rt::TextLayout layout = Lay("a<color=#FF2A00>bc</color>d", s);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[0].color, s.color);
    // Hex 2A is 42, so green is 42/255. The tag replaces the grey base colour instead of
    // multiplying it, and the base returns for "d".
    EXPECT_EQ(layout.glyphs[1].color, (rt::Color{1, 42 / 255.0f, 0, 1}));
    EXPECT_EQ(layout.glyphs[2].color, layout.glyphs[1].color);
    EXPECT_EQ(layout.glyphs[3].color, s.color);
}

TEST_F(TextLayoutTest, BoldAndItalicWidenTheText) {
    rt::TextSettings s = Settings();
    const float regular = Lay("Name", s).preferredWidth;
    s.bold = s.italic = true;
    EXPECT_GT(Lay("Name", s).preferredWidth, regular);
    // Bold markup must widen the text just as the setting does, measured against the same regular
    // width.
    EXPECT_GT(Width("<b>Name</b>"), regular);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheBox) {
    const float boxW = 300, boxH = 200;
    // Laid out with the default alignment, upper left, which is why the table below leaves that
    // one out. Every expected position is an offset from this layout.
    const rt::TextLayout reference = Lay("Hi\nthere", Settings(boxW, boxH));
    const float freeX = boxW - reference.preferredWidth, freeY = boxH - reference.preferredHeight;
    const rt::Rect upperLeft = Bounds(reference.glyphs);
    // Skips the two quads of "Hi". The horizontal check follows the widest line, because the
    // shorter one moves further when centred or right aligned.
    const rt::Rect upperLeftWidest = Bounds({reference.glyphs.begin() + 2, reference.glyphs.end()});  // "there"
    struct Case {
        rt::TextAlignment alignment;
        float column, row;  // 0, 0.5 or 1 of the free space, from the left and from the top
    };
    const Case cases[] = {
        {rt::TextAlignment::UpperCenter, 0.5f, 0}, {rt::TextAlignment::UpperRight, 1, 0},
        {rt::TextAlignment::MiddleLeft, 0, 0.5f},  {rt::TextAlignment::MiddleCenter, 0.5f, 0.5f},
        {rt::TextAlignment::MiddleRight, 1, 0.5f}, {rt::TextAlignment::LowerLeft, 0, 1},
        {rt::TextAlignment::LowerCenter, 0.5f, 1}, {rt::TextAlignment::LowerRight, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        rt::TextSettings s = Settings(boxW, boxH);
        s.alignment = c.alignment;
        const rt::TextLayout layout = Lay("Hi\nthere", s);
        // The widest line moves by its share of the free width; the block by its share of the height.
        const rt::Rect widest = Bounds({layout.glyphs.begin() + 2, layout.glyphs.end()});
        // MiddleRight, for example, has column 1 and row 0.5: "there" moves right by all of freeX
        // and the block drops by half of freeY. The tolerance of one unit leaves room for rounding
        // glyph positions.
        EXPECT_NEAR(widest.x - upperLeftWidest.x, c.column * freeX, 1.0f);
        // Moving down lowers yMax, so the reference comes first to keep the difference positive.
        EXPECT_NEAR(upperLeft.yMax() - Bounds(layout.glyphs).yMax(), c.row * freeY, 1.0f);
    }
    EXPECT_LE(upperLeft.yMax(), boxH);
    EXPECT_GE(upperLeft.x, 0);
}

TEST_F(TextLayoutTest, TruncateShowsOnlyTheLinesThatFit) {
    const float lineHeight = Lay("a").preferredHeight;
    // Room for two and a half lines. Overflow draws all three, while truncation drops the third
    // completely, as a partly fitting line does not count.
    rt::TextSettings s = Settings(400, lineHeight * 2.5f);
    const rt::TextLayout overflow = Lay("a\nb\nc", s);
    EXPECT_EQ(overflow.visibleLineCount, 3);
    EXPECT_EQ(overflow.glyphs.size(), 3u);
    EXPECT_LT(Bounds(overflow.glyphs).y, 0);  // past the box's bottom

    s.verticalOverflow = rt::VerticalOverflow::Truncate;
    const rt::TextLayout cut = Lay("a\nb\nc", s);
    // Truncation changes what is visible, not what is measured: lineCount and preferredHeight
    // still describe the whole text.
    EXPECT_EQ(cut.lineCount, 3);
    EXPECT_EQ(cut.visibleLineCount, 2);
    EXPECT_EQ(cut.glyphs.size(), 2u);
    EXPECT_EQ(cut.preferredHeight, overflow.preferredHeight);
    EXPECT_GE(Bounds(cut.glyphs).y, 0);

    // A line that ends exactly on the edge must still count as fitting, so the comparison has to
    // tolerate equality in floating point.
    s.boxHeight = lineHeight * 2;  // exactly two lines
    EXPECT_EQ(Lay("a\nb\nc", s).visibleLineCount, 2);
    // Not even the first line fits, so nothing is drawn.
    s.boxHeight = lineHeight / 2;
    EXPECT_TRUE(Lay("a\nb\nc", s).glyphs.empty());
}

TEST_F(TextLayoutTest, LineSpacingScalesLineHeight) {
    rt::TextSettings s = Settings();
    const float single = Lay("a\nb", s).preferredHeight;
    s.lineSpacing = 2;
    // Spacing scales both line heights, not just the gap between them, so doubling it doubles the
    // total.
    EXPECT_EQ(Lay("a\nb", s).preferredHeight, 2 * single);
    // The height comes out as 0 rather than negative, so negative spacing acts like zero.
    s.lineSpacing = -1;  // bad input: lines stack on one another, nothing breaks
    EXPECT_EQ(Lay("a\nb", s).preferredHeight, 0);
}

TEST_F(TextLayoutTest, OutlineSurroundsEachGlyph) {
    rt::TextSettings s = Settings();
    s.outline = 2;
    s.outlineColor = rt::Color{0, 0, 1, 1};
    const rt::TextLayout layout = Lay("Ok!", s);
    // The two lists run in parallel: the outline at an index belongs to the glyph at the same
    // index.
    ASSERT_EQ(layout.outlines.size(), layout.glyphs.size());
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const rt::Rect& g = layout.glyphs[i].rect;
        const rt::Rect& o = layout.outlines[i].rect;
        // The outline asked for is 2, but growth of 1 on each side is enough to pass.
        EXPECT_LE(o.x, g.x - 1);
        EXPECT_GE(o.xMax(), g.xMax() + 1);
        EXPECT_LE(o.y, g.y - 1);
        EXPECT_GE(o.yMax(), g.yMax() + 1);
        EXPECT_EQ(layout.outlines[i].color, s.outlineColor);
    }
    EXPECT_EQ(layout.preferredWidth, Lay("Ok!").preferredWidth);  // an outline does not change the layout
    EXPECT_TRUE(Lay("Ok!").outlines.empty());
}

TEST_F(TextLayoutTest, EveryScriptDrawsWhateverFamilyIsAsked) {
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "Noto Sans CJK JP"}) {
        SCOPED_TRACE(family);
        rt::TextSettings s = Settings();
        s.family = family;
        const rt::TextLayout layout = Lay("가나 かな 漢字 Жж Éé", s);
        // Five pairs of characters give ten quads; the four spaces add none. A character missing
        // from the requested family must come from another font, without logging a problem.
        EXPECT_EQ(layout.glyphs.size(), 10u);
    }
    EXPECT_TRUE(problems().empty());
}

TEST_F(TextLayoutTest, MissingFamilyLogsAnErrorAndStillLaysOut) {
    rt::TextSettings s = Settings();
    s.family = "Font That Is Not Installed";
    const rt::TextLayout layout = Lay("Hello 안녕", s);
    // One message for the whole layout, though the text mixes two scripts and several letters look
    // up the missing family.
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("Font That Is Not Installed"), std::string::npos);
    EXPECT_EQ(layout.glyphs.size(), 7u);
    EXPECT_GT(layout.preferredWidth, 0);
    s.family = fonts.DefaultFamily();
    // Equal widths show that a missing family is laid out just as the default family would be.
    EXPECT_EQ(Lay("Hello 안녕", s).preferredWidth, layout.preferredWidth);
}

TEST_F(TextLayoutTest, InvalidBytesShowTheReplacementCharacter) {
    // The lone FF byte and the cut-off pair E2 82 become one replacement character each, so four
    // quads are drawn. The literal is split before "b" because b is a hex digit and would be read
    // as part of the escape.
    const rt::TextLayout layout = Lay("a\xFF" "b\xE2\x82");
    EXPECT_EQ(layout.plainText, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(layout.glyphs.size(), 4u);
}

TEST_F(TextLayoutTest, BadSettingsStillLayOut) {
    rt::TextSettings s = Settings();
    s.size = -5;
    EXPECT_EQ(Lay("ab", s).glyphs.size(), 2u);
    EXPECT_EQ(problems().size(), 1u);  // the size warning

    // Starts again from a valid size, so what follows tests only the box, the outline and the
    // overflow mode. In a box of negative width each letter gets its own line, hence two lines.
    s = Settings(-10, -10);
    s.wrap = true;
    s.outline = 1000;
    s.verticalOverflow = rt::VerticalOverflow::Truncate;
    EXPECT_EQ(Lay("ab", s).lineCount, 2);
    EXPECT_TRUE(Lay("ab", s).glyphs.empty());  // no line fits a negative height
    s.verticalOverflow = rt::VerticalOverflow::Overflow;
    const rt::TextLayout outlined = Lay("ab", s);
    ASSERT_EQ(outlined.outlines.size(), 2u);
    // An uncapped outline of 1000 would add about 2000 to the width. Staying under 40 extra means
    // less than 20 on each side.
    EXPECT_LT(outlined.outlines[0].rect.width, outlined.glyphs[0].rect.width + 40);  // outline width capped
}

TEST_F(TextLayoutTest, SharedLibraryAndCurrentTexturesWork) {
    // The short overload takes neither fonts nor textures. Finding the glyph's texture in the
    // current engine's store shows that it used that store.
    const rt::TextLayout layout = rt::TextLayout::Build("ok", Settings());
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_NE(rt::Graphics::Current().textures().Info(layout.glyphs[0].texture), nullptr);
}

}  // namespace
