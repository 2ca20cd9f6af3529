/*
 * Checks UTF-8 decoding and encoding against exact code points. Broken input never stops the
 * decoder: it emits U+FFFD and carries on with the next usable byte.
 */
#include "runtime/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8Test, DecodesValidTextAndReplacesEachBrokenSequenceOnce) {
    // A cut-off but plausible prefix such as E2 82 yields one replacement. In E0 80 AF the second
    // byte cannot follow E0, so each of the three bytes is replaced on its own. The embedded nul
    // needs an explicit length, or the string would end at "a".
    const DecodeCase cases[] = {
        {"ascii", "ab", U"ab"},
        {"all lengths", "\x41\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"A\u00E9\u20AC\U0001F600"},
        {"hangul and cyrillic", "\xEA\xB0\x80\xD0\x96", U"\uAC00\u0416"},
        {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
        {"invalid lead", "\xFF\xC0\xC1\xF5", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at end", "a\xE2\x82", U"a\uFFFD"},
        {"truncated before ascii", "\xE2\x82" "a", U"\uFFFDa"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"embedded nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rt::DecodeUtf8(c.bytes), c.expected);
    }
}

TEST(Utf8Test, EncodingRoundTripsAndReplacesNonCodePoints) {
    const std::u32string text = U"A\u00E9\u20AC\U0001F600\uAC00";
    EXPECT_EQ(rt::DecodeUtf8(rt::EncodeUtf8(text)), text);
    // A surrogate and a value above 10FFFF are not encodable, so each becomes the bytes EF BF BD.
    EXPECT_EQ(rt::EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
