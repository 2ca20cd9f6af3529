#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

#include "runtime/render/Graphics.h"
#include "runtime/text/FontLibrary.h"
#include "support/HeadlessFixture.h"

namespace {

struct TextLayoutTest : brimtest::HeadlessFixture {
    rt::FontLibrary fonts;
    rt::TextLayout Lay(std::string_view text, rt::TextSettings s = {}) {
        return rt::TextLayout::Build(text, s, fonts, rt::Graphics::Current().textures());
    }
};

TEST_F(TextLayoutTest, LongerTextIsWider) {
    EXPECT_GT(Lay("ab").preferredWidth, Lay("a").preferredWidth);
    EXPECT_TRUE(problems().empty());
}

}  // namespace
