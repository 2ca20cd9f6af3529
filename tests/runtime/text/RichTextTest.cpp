/*
 * Feeds markup strings to the rich text parser and compares the resulting runs, written as short
 * strings. Parse decodes the text, parses it over a base style of size 16 and passes each run
 * through Describe. One table covers accepted tags, nesting and malformed markup; two further
 * tests cover plain mode and the alpha a colour tag inherits.
 */
#include "runtime/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text/Utf8.h"

namespace {

// A run written as "text|size|bi|RRGGBBAA" so each case states its runs in one line.
std::string Describe(const rt::RichRun& run) {
    // Expects a channel from 0 to 1, as a larger value would index past the digits. For 42/255 the
    // sum is 42.5, cut to 42, giving digits 2 and 10: "2A".
    const auto hex = [](float v) {
        static const char* digits = "0123456789ABCDEF";
        const int n = static_cast<int>(v * 255.0f + 0.5f);
        return std::string{digits[n / 16], digits[n % 16]};
    };
    return rt::EncodeUtf8(run.text) + "|" + std::to_string(run.style.size) + "|" + (run.style.bold ? "b" : "") +
           (run.style.italic ? "i" : "") + "|" + hex(run.style.color.r) + hex(run.style.color.g) +
           hex(run.style.color.b) + hex(run.style.color.a);
}

std::vector<std::string> Parse(std::string_view text, bool rich = true) {
    rt::RichStyle base;
    base.size = 16;
    std::vector<std::string> out;
    for (const rt::RichRun& run : rt::ParseRichText(rt::DecodeUtf8(text), base, rich)) out.push_back(Describe(run));
    return out;
}

struct Case {
    const char* name;
    const char* text;
    // Compared as a whole, so the number and order of runs count too; an empty list means that
    // nothing is shown.
    std::vector<std::string> runs;
};

TEST(RichTextTest, AppliesTagsAndShowsAnythingElseAsText) {
    // A rejected tag stays in the text and leaves the style alone, without splitting the run. In
    // "<<b>x" the first bracket is plain text, yet the tag right after it still applies, which
    // gives two runs.
    const Case cases[] = {
        {"plain", "hello", {"hello|16||FFFFFFFF"}},
        {"colour", "a<color=#FF2A00>1,000</color>b", {"a|16||FFFFFFFF", "1,000|16||FF2A00FF", "b|16||FFFFFFFF"}},
        {"colour with alpha", "<color=#22222280>x</color>", {"x|16||22222280"}},
        {"named colour", "<color=red>x</color>", {"x|16||FF0000FF"}},
        {"size", "<size=40>Big</size>", {"Big|40||FFFFFFFF"}},
        {"bold italic nested", "<b>a<i>b</i>c</b>", {"a|16|b|FFFFFFFF", "b|16|bi|FFFFFFFF", "c|16|b|FFFFFFFF"}},
        {"nested sizes restore", "<size=20>a<size=30>b</size>c</size>d",
         {"a|20||FFFFFFFF", "b|30||FFFFFFFF", "c|20||FFFFFFFF", "d|16||FFFFFFFF"}},
        {"left open lasts to the end", "<b>x", {"x|16|b|FFFFFFFF"}},
        {"unknown tag", "<u>x</u>", {"<u>x</u>|16||FFFFFFFF"}},
        {"close without open", "x</b>", {"x</b>|16||FFFFFFFF"}},
        {"bad hex", "<color=#GG0000>x", {"<color=#GG0000>x|16||FFFFFFFF"}},
        {"short hex", "<color=#FFF>x", {"<color=#FFF>x|16||FFFFFFFF"}},
        {"size zero", "<size=0>x", {"<size=0>x|16||FFFFFFFF"}},
        {"size not a number", "<size=4a>x", {"<size=4a>x|16||FFFFFFFF"}},
        {"unterminated", "a<b", {"a<b|16||FFFFFFFF"}},
        {"comparison", "1 < 2 > 0", {"1 < 2 > 0|16||FFFFFFFF"}},
        {"tag inside broken tag", "<<b>x", {"<|16||FFFFFFFF", "x|16|b|FFFFFFFF"}},
        {"empty tag", "<>", {"<>|16||FFFFFFFF"}},
        {"markup only", "<b></b>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parse(c.text), c.runs);
    }
}

TEST(RichTextTest, PlainModeKeepsMarkupAsText) {
    EXPECT_EQ(Parse("<b>x</b>", false), (std::vector<std::string>{"<b>x</b>|16||FFFFFFFF"}));
}

TEST(RichTextTest, MarkupColourKeepsTheBaseAlpha) {
    rt::RichStyle base;
    // The base alpha is not 1 here, because an opaque base could not tell a kept alpha from one
    // reset to opaque. Six digits set red, green and blue; eight digits, as in the table above,
    // set alpha as well.
    base.color = rt::Color{1, 1, 1, 0.5f};
    const auto runs = rt::ParseRichText(U"<color=#FF0000>x", base);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style.color, (rt::Color{1, 0, 0, 0.5f}));
}

}  // namespace
