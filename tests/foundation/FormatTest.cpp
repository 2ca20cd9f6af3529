/*
 * Checks Format's numbered placeholders with their optional number patterns, its handling of bad
 * placeholders, and the date formatting used for time stamps.
 */
#include "foundation/Format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessFixture.h"

namespace {

using Brimlet::Format;

struct FormatCase {
    std::string got, want;
};

TEST(FormatTest, PlaceholdersTheGameUses) {
    // Some results are easy to break: D2 pads to two digits without cutting 123 and does not count
    // the minus sign (-5 gives -05), a negative value that rounds to zero loses its sign (-0.04
    // gives 0.0), and doubled braces print as single ones.
    const std::vector<FormatCase> cases = {
        {Format("{0}/{1}", 3, 10), "3/10"},
        {Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {Format("{0:D2}:{1:D2}", 5, 123), "05:123"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:D2}.Level Started{1}", 101, 1), "101.Level Started1"},
        {Format("{0:n0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1234), "-1,234"},
        {Format("{0:n0}", 999), "999"},
        {Format("{0:f1}", 2.25), "2.3"},   // half away from zero
        {Format("{0:f1}", 0.04), "0.0"},
        {Format("{0:f1}", -0.04), "0.0"},
        {Format("{0:F2}", 7), "7.00"},
        {Format("{0:0.0}", 1.25f), "1.3"},
        {Format("{0:00}{1:00}", 3, 5), "0305"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", true), "true"},
        {Format("{{{0}}}", 7), "{7}"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(c.got, c.want);
}

class FormatErrorTest : public brimtest::HeadlessFixture {};

// A bad placeholder never stops the formatting. An index with no argument and an unclosed brace
// stay as written, a number pattern on text is ignored, and each of the three adds one logged
// problem.
TEST_F(FormatErrorTest, BadPlaceholdersAreLoggedAndKept) {
    EXPECT_EQ(Format("{2} and {0}", 1), "{2} and 1");
    EXPECT_EQ(Format("{0:D2}", "text"), "text");
    EXPECT_EQ(Format("open {0", 1), "open {0");
    EXPECT_EQ(problems().size(), 3u);
}

TEST(FormatTest, TimeStamp) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 2 prints as 03. In the pattern,
    // MM is the month and mm the minute.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 9;
    t.tm_hour = 7;
    t.tm_min = 5;
    t.tm_sec = 3;
    EXPECT_EQ(Brimlet::FormatDateTime(t, "yyyyMMdd_HHmmss"), "20240309_070503");
}

}  // namespace
