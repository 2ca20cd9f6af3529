/*
 * Draws finished layouts into a DrawPass and inspects the commands, vertices and recorded text
 * that come out. Lay builds a layout in a 200 by 50 box with red text, and Draw wraps the
 * fixture's pass in a fresh context and places the layout in a box on screen. The pass is never
 * cleared within a test, so commands from several draws add up.
 */
#include "runtime/text/TextDraw.h"

#include <gtest/gtest.h>

#include "runtime/render/DrawContext.h"
#include "runtime/render/Graphics.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/TextLayout.h"
#include "support/HeadlessFixture.h"

namespace {

struct TextDrawTest : brimtest::HeadlessFixture {
    rt::FontLibrary fonts;
    rt::DrawPass pass;

    rt::TextLayout Lay(std::string_view text, int outline = 0) {
        rt::TextSettings s;
        s.family = "DejaVu Sans";
        s.boxWidth = 200;
        s.boxHeight = 50;
        s.outline = outline;
        s.color = rt::Color{1, 0, 0, 1};
        return rt::TextLayout::Build(text, s, fonts, rt::Graphics::Current().textures());
    }
    void Draw(const rt::TextLayout& layout, const rt::Rect& box, rt::Color tint = rt::Color::White()) {
        rt::DrawContext context(pass, nullptr, rt::Graphics::Current().textures());
        rt::DrawTextLayout(context, layout, box, tint, nullptr);
    }
};

TEST_F(TextDrawTest, AddsTheGlyphsInTheBoxRecordingTheShownText) {
    const rt::TextLayout layout = Lay("<b>Hi</b> there");
    Draw(layout, {100, 300, 200, 50}, rt::Color{1, 1, 1, 0.5f});
    ASSERT_EQ(pass.commands.size(), 1u);  // one atlas page, one command
    const rt::DrawCommand& c = pass.commands[0];
    EXPECT_EQ(c.text, "Hi there");
    EXPECT_EQ(c.texture, layout.glyphs[0].texture);
    // A quad is two triangles, so six indices over four vertices. "Hi there" has seven visible
    // letters, which makes 42 indices and 28 vertices; the space has no quad.
    EXPECT_EQ(c.indexCount, 6u * layout.glyphs.size());
    ASSERT_EQ(pass.vertices.size(), 4u * layout.glyphs.size());

    // Corners: lower left, lower right, upper right, upper left, offset by the box; v = 0 on top.
    const rt::GlyphQuad& q = layout.glyphs[0];
    const rt::Vertex* v = &pass.vertices[0];
    EXPECT_EQ(v[0].position, (rt::Vec2{q.rect.x + 100, q.rect.y + 300}));
    EXPECT_EQ(v[2].position, (rt::Vec2{q.rect.xMax() + 100, q.rect.yMax() + 300}));
    EXPECT_EQ(v[0].uv, (rt::Vec2{q.uvTopLeft.x, q.uvBottomRight.y}));
    EXPECT_EQ(v[2].uv, (rt::Vec2{q.uvBottomRight.x, q.uvTopLeft.y}));
    EXPECT_EQ(v[0].color, (rt::Color{1, 0, 0, 0.5f}));  // glyph colour times tint
    EXPECT_GE(c.bounds.x, 100);
    // The box starts at y 300 and is 50 high, so its top edge is 350.
    EXPECT_LE(c.bounds.yMax(), 350);
    EXPECT_NE(rt::DrawList{{pass}}.FindText("Hi there"), nullptr);
}

TEST_F(TextDrawTest, OutlinesAreDrawnBeneathTheGlyphs) {
    const rt::TextLayout layout = Lay("Ab", 2);
    Draw(layout, {0, 0, 200, 50});
    // Outlines and glyphs are separate commands, and the earlier one lies beneath. Both record the
    // same text.
    ASSERT_EQ(pass.commands.size(), 2u);
    EXPECT_EQ(pass.vertices[0].color, rt::Color::Black());
    EXPECT_EQ(pass.vertices[pass.commands[1].firstIndex].color, (rt::Color{1, 0, 0, 1}));
    EXPECT_EQ(pass.commands[0].text, "Ab");
    EXPECT_EQ(pass.commands[1].text, "Ab");
}

TEST_F(TextDrawTest, MappedCornersFollowTheMapping) {
    const rt::TextLayout layout = Lay("A");
    rt::DrawContext context(pass, nullptr, rt::Graphics::Current().textures());
    // A quarter turn anticlockwise: (x, y) becomes (-y, x). Vertex 1 is the lower right corner
    // (xMax, y), so it must land on (-y, xMax).
    rt::DrawTextLayout(context, layout, [](rt::Vec2 p) { return rt::Vec2{-p.y, p.x}; }, rt::Color::White(), nullptr);
    ASSERT_EQ(pass.vertices.size(), 4u);
    const rt::Rect& r = layout.glyphs[0].rect;
    EXPECT_EQ(pass.vertices[1].position, (rt::Vec2{-r.y, r.xMax()}));
}

TEST_F(TextDrawTest, EmptyTextAddsNoCommand) {
    // Empty text has no lines and spaces make a line without quads. Both go into the same pass, so
    // one check covers the two.
    Draw(Lay(""), {0, 0, 200, 50});
    Draw(Lay("   "), {0, 0, 200, 50});
    EXPECT_TRUE(pass.commands.empty());
}

}  // namespace
