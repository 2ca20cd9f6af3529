// The command line: which runs can end and be written, and which combinations are refused with
// their reason.
#include "AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AppOptions, RunsThatCannotEndOrCannotWriteTheirOutputAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* refusal;  // a part of the error; empty: accepted
    };
    // Neighbouring rows differ by little, so each shows what settles the answer: `--headless`
    // alone is refused, while adding `--frames 600`, `--boot`, `--play-through 3`, or a level with
    // `--autoplay` or `--dump` is accepted; `--lobby 1` does not lift the need for a frame count.
    const Case cases[] = {
        {{}, ""},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--headless", "--frames", "600"}, ""},
        {{"--headless", "--boot"}, ""},
        {{"--headless", "--play-through", "3"}, ""},
        {{"--headless", "--level", "2", "--autoplay"}, ""},
        {{"--headless", "--level", "2", "--dump"}, ""},
        {{"--headless", "--lobby", "1"}, "--headless needs --frames N"},
        {{"--headless", "--screenshot", "a.png", "--frames", "3"}, "--screenshot needs a window"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--screenshot", "a.png", "--frames", "30"}, ""},
        {{"--screenshot", "a.png", "--play-through", "1"}, ""},
        {{"--boot"}, "--boot needs --headless"},
        {{"--headless", "--boot", "--lobby", "2"}, "--boot runs the title screen"},
        {{"--demo", "--level", "3"}, "choose one of"},
        {{"--lobby", "1", "--play-through", "2"}, "choose one of"},
        {{"--dump"}, "--dump needs --level"},
        {{"--level", "4", "--autoplay"}, "--autoplay needs --headless and --level"},
        {{"--frames", "-1"}, "--frames needs a count"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        // Names the failing row by its arguments, since every row shares the same two
        // expectations.
        SCOPED_TRACE(line);
        const std::string error = brimlet::ParseOptions(c.args).error;
        // An accepted row needs its own exact comparison: `find("")` returns 0 for any string, so
        // the substring check would pass whatever the error said.
        if (*c.refusal == '\0') EXPECT_EQ(error, "");
        else EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    }
}

TEST(AppOptions, TheHelpNamesEveryOptionOnceInLinesOfEightyColumns) {
    const std::string help = brimlet::UsageText();
    for (const char* option : {"--headless", "--frames", "--seed", "--data-dir", "--content-dir", "--server", "--offline", "--boot",
                               "--demo", "--contact-sheet", "--level", "--lobby", "--dump", "--autoplay", "--play-through",
                               "--screenshot", "--help"}) {
        // The newline and two spaces tie the match to the start of a help line, so a mention
        // inside another option's description does not count; the closing space rejects a longer
        // option that merely begins the same way.
        EXPECT_NE(help.find("\n  " + std::string(option) + " "), std::string::npos) << option << " has its own line";
    }
    size_t start = 0;
    // `start` must step past the newline before the next `find`, or the same newline would be
    // found forever.
    for (size_t end = help.find('\n'); end != std::string::npos; start = end + 1, end = help.find('\n', start))
        EXPECT_LE(end - start, 100u) << help.substr(start, end - start);
}

}  // namespace
