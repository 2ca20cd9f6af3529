/*
 * Runs the font library against the fonts installed on the machine, from family lookup through
 * cached font ids to glyph bitmaps. GetFont turns a family, size and style into an id, and the
 * metric, outline, fallback and rendering calls all work from such ids. Equal ids therefore stand
 * for the same font, which is how the tests detect caching, clamping and fallback. Most tests also
 * count the logged problems, to tell quiet results from reported ones.
 */
#include "runtime/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/HeadlessFixture.h"

namespace {

// A library of its own per test, so the "logged once" rule of the shared one does not leak
// between tests.
struct FontLibraryTest : brimtest::HeadlessFixture {
    rt::FontLibrary fonts;
};

TEST_F(FontLibraryTest, ListsInstalledFamiliesSortedOnceEachAndFindsTheirFiles) {
    const std::vector<std::string>& names = fonts.InstalledFontNames();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Comparing neighbours is enough to find duplicates because the list is already known to be
    // sorted.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());

    const std::string& fallback = fonts.DefaultFamily();
    EXPECT_NE(std::find(names.begin(), names.end(), fallback), names.end());
    // The setup installs Noto Sans CJK, which draws every language the game ships.
    EXPECT_TRUE(fallback.starts_with("Noto Sans CJK")) << fallback;
    for (const std::string& family : {fallback, names.front()}) {
        const std::string file = fonts.Find(family);
        EXPECT_TRUE(std::filesystem::exists(file)) << family << " -> " << file;
    }
    // Find answers an unknown family with an empty path and logs nothing, unlike GetFont, which
    // reports it.
    EXPECT_EQ(fonts.Find("No Such Family"), "");
    EXPECT_TRUE(problems().empty());
}

TEST_F(FontLibraryTest, MissingFamilyLogsItsNameOnceAndFallsBackToTheDefault) {
    const rt::FontId missing = fonts.GetFont("No Such Family", 16);
    ASSERT_TRUE(missing);
    // The fallback gives the very id the default family has at that size, not a separate copy
    // under the unknown name.
    EXPECT_EQ(missing, fonts.GetFont(fonts.DefaultFamily(), 16));
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("No Such Family"), std::string::npos) << problems()[0];

    EXPECT_EQ(fonts.GetFont("No Such Family", 16), missing);
    // Another size and style of the same unknown family still adds no message: the log is kept per
    // name, not per request.
    EXPECT_EQ(fonts.GetFont("No Such Family", 24, true), fonts.GetFont(fonts.DefaultFamily(), 24, true));
    EXPECT_EQ(problems().size(), 1u);
}

TEST_F(FontLibraryTest, FontsAreCachedPerFamilySizeAndStyle) {
    const rt::FontId regular = fonts.GetFont("DejaVu Sans", 16);
    ASSERT_TRUE(regular);
    EXPECT_EQ(fonts.GetFont("dejavu sans", 16), regular);  // names match without case
    // Each variant changes the size, the style or the outline of the regular font, so an id equal
    // to it would mean that part is left out of the cache key.
    const rt::FontId variants[] = {fonts.GetFont("DejaVu Sans", 17), fonts.GetFont("DejaVu Sans", 16, true),
                                   fonts.GetFont("DejaVu Sans", 16, false, true),
                                   fonts.GetFont("DejaVu Sans", 16, true, true), fonts.Outlined(regular, 2)};
    for (rt::FontId v : variants) {
        EXPECT_TRUE(v);
        EXPECT_NE(v, regular);
    }
    EXPECT_GT(fonts.Metrics(fonts.GetFont("DejaVu Sans", 32)).lineSkip, fonts.Metrics(regular).lineSkip);
    // An outline of width 0 is no outline, so the same id comes back.
    EXPECT_EQ(fonts.Outlined(regular, 0), regular);
    EXPECT_TRUE(problems().empty());
}

TEST_F(FontLibraryTest, SizesOutOfRangeAreClampedWithAWarning) {
    EXPECT_EQ(fonts.GetFont("DejaVu Sans", 0), fonts.GetFont("DejaVu Sans", rt::FontLibrary::kMinPixelSize));
    EXPECT_EQ(fonts.GetFont("DejaVu Sans", 100000), fonts.GetFont("DejaVu Sans", rt::FontLibrary::kMaxPixelSize));
    // One warning for each size outside the range; asking for the limits themselves adds none.
    EXPECT_EQ(problems().size(), 2u);
}

TEST_F(FontLibraryTest, GlyphsMissingFromAFamilyComeFromAFallbackFamily) {
    const rt::FontId latin = fonts.GetFont("DejaVu Sans", 20, true);
    EXPECT_EQ(fonts.ResolveGlyph(latin, U'A'), latin);
    EXPECT_EQ(fonts.ResolveGlyph(latin, U'\u0416'), latin);  // DejaVu has Cyrillic
    for (char32_t c : {U'\uAC00', U'\u3042', U'\u6F22'}) {    // Hangul, kana, kanji
        // The glyph has to be measured and rendered with the id returned here, not with the font
        // first asked for.
        const rt::FontId resolved = fonts.ResolveGlyph(latin, c);
        EXPECT_NE(resolved, latin);
        EXPECT_GT(fonts.Advance(resolved, c), 0);
        EXPECT_GT(fonts.Render(resolved, c).width, 0);
        EXPECT_EQ(resolved, fonts.GetFont(fonts.DefaultFamily(), 20, true));  // same size and style
    }
    // A code point no installed font has stays with the asked font (its missing-glyph box).
    EXPECT_EQ(fonts.ResolveGlyph(latin, 0x10FFFD), latin);
    EXPECT_TRUE(problems().empty());
}

TEST_F(FontLibraryTest, RendersCoverageWhereTheGlyphSitsOnThePen) {
    const rt::FontId font = fonts.GetFont("DejaVu Sans", 32);
    const rt::GlyphBitmap a = fonts.Render(font, U'A');
    ASSERT_GT(a.width, 0);
    // One coverage value per pixel, with no padding between rows.
    EXPECT_EQ(a.alpha.size(), static_cast<size_t>(a.width * a.height));
    EXPECT_GT(*std::max_element(a.alpha.begin(), a.alpha.end()), 200);
    EXPECT_GT(a.top, 0);                                          // above the baseline
    EXPECT_LE(a.top, fonts.Metrics(font).ascent);
    // The top is measured upwards from the baseline, so top minus height is the bottom edge, and a
    // negative value lies below the baseline.
    EXPECT_LT(fonts.Render(font, U'g').top - fonts.Render(font, U'g').height, 0);  // descender
    // A space is a valid glyph with nothing to draw, so callers must accept an empty bitmap.
    EXPECT_EQ(fonts.Render(font, U' ').width, 0);

    // An outline surrounds the plain glyph by its width on every side.
    const rt::GlyphBitmap o = fonts.Render(fonts.Outlined(font, 2), U'A');
    // An outline of 2 moves the left edge 2 left and the top 2 up, and adds 2 on both sides, so
    // width and height grow by 4. One pixel of tolerance allows for rounding.
    EXPECT_NEAR(o.left, a.left - 2, 1);
    EXPECT_NEAR(o.top, a.top + 2, 1);
    EXPECT_NEAR(o.width, a.width + 4, 1);
    EXPECT_NEAR(o.height, a.height + 4, 1);
}

}  // namespace
