// The recipe text form: statements, each, templates, and errors that name the file and line.
#include <gtest/gtest.h>

#include "Recipe.h"

namespace contentgen {
namespace {

// Turns each statement into one line, its place and then its words, so that a whole parse can be
// compared at once. Words are joined with a space and quotes are already gone: the single word
// from text="A B" reads as text=A B.
std::vector<std::string> Lines(const std::vector<Statement>& statements) {
    std::vector<std::string> out;
    for (const Statement& s : statements) {
        std::string line = s.where + ":";
        for (const std::string& w : s.words) line += " " + w;
        out.push_back(line);
    }
    return out;
}

// A statement from a template carries two places, its own line in the template and the line that
// used it. The lists of one 'each' advance together, so red goes with #f00 and blue with #00f,
// giving two pairs and not four. The range 1..3 includes both ends. A # inside a word, as in
// fill=#f00, is kept, while one after a space starts a comment.
TEST(RecipeTest, ExpandsEachAndTemplatesKeepingTheirPlaces) {
    const char* text =
        "# a comment line\n"
        "template piece\n"
        "  sprite block_${c} size=100,100   # trailing comment\n"
        "  circle r=40 fill=${hex}\n"
        "end\n"
        "each C=red,blue HEX=#f00,#00f use piece c=${C} hex=${HEX}\n"
        "each L=1..3 anim IDLE_${L} length=1\n"
        "glyph text=\"A B\"\n";
    EXPECT_EQ(Lines(ParseRecipe(text, "x.art")),
              (std::vector<std::string>{
                  "x.art:3 (use at line 6): sprite block_red size=100,100",
                  "x.art:4 (use at line 6): circle r=40 fill=#f00",
                  "x.art:3 (use at line 6): sprite block_blue size=100,100",
                  "x.art:4 (use at line 6): circle r=40 fill=#00f",
                  "x.art:7: anim IDLE_1 length=1",
                  "x.art:7: anim IDLE_2 length=1",
                  "x.art:7: anim IDLE_3 length=1",
                  "x.art:8: glyph text=A B",
              }));
}

TEST(RecipeTest, BrokenTextIsRejectedWithFileAndLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"unclosed quote", "a\nglyph text=\"A\n", "x.art:2: a quote is not closed"},
        {"unknown variable", "circle r=${R}\n", "x.art:1: no value for ${R}"},
        {"nothing to repeat", "each A=1,2\n", "x.art:1: 'each' needs a statement to repeat"},
        {"uneven lists", "each A=1,2 B=x s ${A}\n", "x.art:1: the lists of 'each' differ in length"},
        {"bad range", "each A=3..1 s\n", "x.art:1: bad range '3..1'"},
        {"unknown template", "\nuse nothing\n", "x.art:2: no template 'nothing'"},
        {"template without end", "template t\n s\n", "x.art:1: template without 'end'"},
        {"stray end", "end\n", "x.art:1: 'end' without 'template'"},
        {"error inside a template", "template t\n circle r=${r}\nend\nuse t\n", "x.art:2 (use at line 4): no value for ${r}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseRecipe(c.text, "x.art");
            ADD_FAILURE() << "accepted";
        } catch (const RecipeError& e) {
            // The whole message is compared, so a change of wording in the parser has to be made
            // here too.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(RecipeTest, ArgsReportBadValuesAndUnreadKeys) {
    const std::vector<Statement> s = ParseRecipe("circle r=abc\nring r=5 colour=#fff\nrect w=1 w=2\n", "x.art");
    Args bad(s[0]);
    // The inner catch checks the message and throws again, because EXPECT_THROW has to see the
    // exception itself. That way a call that returns normally also fails the test.
    EXPECT_THROW(
        {
            try {
                bad.Number("r", 0);
            } catch (const RecipeError& e) {
                EXPECT_STREQ(e.what(), "x.art:1: r=abc is not a number");
                throw;
            }
        },
        RecipeError);
    Args typo(s[1]);
    // Reading a key also marks it as known, which is why Finish below complains about 'colour' and
    // not about 'r'. The default 0 differs from the written 5, so the result shows that the key
    // was found.
    EXPECT_EQ(typo.Number("r", 0), 5);
    try {
        typo.Finish();
        ADD_FAILURE() << "an unread key passed";
    } catch (const RecipeError& e) {
        EXPECT_STREQ(e.what(), "x.art:2: 'ring' has no key 'colour'");
    }
    // The repeated key w is refused by the constructor, before anything is read. The braces
    // matter: Args(s[2]) as a statement would declare an array named s.
    EXPECT_THROW(Args{s[2]}, RecipeError);
}

}  // namespace
}  // namespace contentgen
