/*
 * Checks that glyphs are rasterised once into shared atlas pages, that uploads happen on flush,
 * and that pages stay tied to the live texture store. A FontLibrary hands out the atlas for a
 * given store, and the tests then read the pages back through that store's info and pixels. The
 * library outlives an engine restart, so the atlas has to be fetched again afterwards.
 */
#include "runtime/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/render/Graphics.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"
#include "support/HeadlessFixture.h"

namespace {

struct GlyphAtlasTest : brimtest::HeadlessFixture {
    rt::FontLibrary fonts;
    // Looked up on each call because Restart replaces the engine; a stored reference would still
    // point at the previous store.
    rt::TextureStore& textures() { return rt::Graphics::Current().textures(); }
};

TEST_F(GlyphAtlasTest, RendersEachGlyphOnceAsWhiteCoverage) {
    rt::GlyphAtlas& atlas = fonts.AtlasFor(textures());
    const rt::FontId font = fonts.GetFont("DejaVu Sans", 24);
    const rt::AtlasGlyph& a = atlas.Glyph(font, U'A');
    ASSERT_TRUE(a.texture);
    // Equal addresses prove a cached entry. The reference is also read after the blank and 'B' are
    // added, so entries must not move as the atlas grows.
    EXPECT_EQ(&atlas.Glyph(font, U'A'), &a);
    EXPECT_FALSE(atlas.Glyph(font, U' ').texture);  // blanks take no space
    const rt::AtlasGlyph& b = atlas.Glyph(font, U'B');
    EXPECT_EQ(b.texture, a.texture);
    EXPECT_NE(b.uvTopLeft, a.uvTopLeft);

    // Copied as a number, since the flush below changes the version it is compared with.
    const uint32_t version = textures().Info(a.texture)->version;
    atlas.Flush();
    EXPECT_GT(textures().Info(a.texture)->version, version);
    atlas.Flush();  // nothing new: no upload
    EXPECT_EQ(textures().Info(a.texture)->version, version + 1);

    // The glyph's texels: white, with some coverage inside its uv rectangle and none outside.
    const rt::TextureInfo& info = *textures().Info(a.texture);
    const std::vector<uint8_t>& px = textures().Pixels(a.texture);
    // Adding 0.5 before the cast rounds to the nearest texel, so a product of 127.9999 gives 128
    // rather than 127.
    const int x0 = static_cast<int>(a.uvTopLeft.x * static_cast<float>(info.width) + 0.5f);
    const int y0 = static_cast<int>(a.uvTopLeft.y * static_cast<float>(info.height) + 0.5f);
    EXPECT_EQ(static_cast<int>(a.uvBottomRight.x * static_cast<float>(info.width) + 0.5f) - x0, a.width);
    int covered = 0;
    for (int y = y0; y < y0 + a.height; ++y)
        for (int x = x0; x < x0 + a.width; ++x) {
            // Texels lie row by row, four bytes apiece, with coverage in the fourth byte.
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(info.width) + static_cast<size_t>(x)) * 4;
            EXPECT_EQ(px[at], 255);
            covered += px[at + 3] > 128;
        }
    EXPECT_GT(covered, a.width * a.height / 8);
    const size_t right = (static_cast<size_t>(y0) * static_cast<size_t>(info.width) + static_cast<size_t>(x0 + a.width)) * 4;
    EXPECT_EQ(px[right + 3], 0);  // the padding column
}

TEST_F(GlyphAtlasTest, FullPagesAddPagesAndKeepEarlierGlyphs) {
    rt::GlyphAtlas& atlas = fonts.AtlasFor(textures());
    const rt::FontId font = fonts.GetFont(fonts.DefaultFamily(), 256);
    // Kept by value, so the later comparison is against what was returned before 40 more large
    // glyphs spilled onto another page.
    const rt::AtlasGlyph first = atlas.Glyph(font, 0x4E00);
    for (char32_t c = 0x4E01; c < 0x4E01 + 40; ++c) atlas.Glyph(font, c);
    atlas.Flush();
    EXPECT_GE(atlas.PageCount(), 2u);
    const rt::AtlasGlyph& again = atlas.Glyph(font, 0x4E00);
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_EQ(again.uvTopLeft, first.uvTopLeft);
    const rt::TextureInfo* page = textures().Info(first.texture);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width, rt::GlyphAtlas::kPageSize);
}

TEST_F(GlyphAtlasTest, ANewEngineGetsANewAtlas) {
    const rt::TextLayout before = rt::TextLayout::Build("hi", {}, fonts, textures());
    EXPECT_EQ(before.glyphs.size(), 2u);
    Restart();
    rt::GlyphAtlas& atlas = fonts.AtlasFor(textures());
    EXPECT_EQ(atlas.PageCount(), 0u);
    const rt::TextLayout after = rt::TextLayout::Build("hi", {}, fonts, textures());
    ASSERT_EQ(after.glyphs.size(), 2u);
    const rt::TextureInfo* info = textures().Info(after.glyphs[0].texture);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->name.find("glyph"), std::string::npos);

    // A page released by someone else is noticed too.
    const rt::GlyphAtlas& current = fonts.AtlasFor(textures());
    EXPECT_TRUE(current.Valid(textures()));
    // Losing a single page makes the whole atlas invalid, and the next Build must recover with a
    // live texture.
    textures().Release(after.glyphs[0].texture);
    EXPECT_FALSE(current.Valid(textures()));
    const rt::TextLayout redone = rt::TextLayout::Build("hi", {}, fonts, textures());
    ASSERT_EQ(redone.glyphs.size(), 2u);
    EXPECT_NE(textures().Info(redone.glyphs[0].texture), nullptr);
    EXPECT_TRUE(problems().empty());
}

}  // namespace
