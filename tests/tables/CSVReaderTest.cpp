/*
 * Fixes how CSVReader splits table text, with Read checked for the fields alone and ReadLines for
 * the line number and error it adds to each row.
 */
#include "tables/CSVReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// One text and the rows it must give; the name is shown when the case fails.
struct GrammarCase {
    const char* name;
    std::string text;
    Rows rows;
};

TEST(CSVReaderTest, FollowsTheTablesGrammar) {
    // The two shortest quoted fields read the other way round from common CSV: two quotes give one
    // quote character, and four give an empty field.
    const std::vector<GrammarCase> cases = {
        {"empty text", "", {}},
        {"trailing separator before a line feed keeps an empty field", "a,b,\n", {{"a", "b", ""}}},
        {"trailing separator at the end of the text drops it", "a,b,", {{"a", "b"}}},
        {"an empty line is one empty field", "\nx\n", {{""}, {"x"}}},
        {"a quoted separator", "\"x,y\"", {{"x,y"}}},
        {"doubled and tripled quotes", "\"say\"\"hi\"\"\"", {{"say\"hi\""}}},
        {"a quoted line feed stays in the field", "\"a\nb\",c\nd", {{"a\nb", "c"}, {"d"}}},
        {"backslash n becomes a line feed", "a\\nb,c", {{"a\nb", "c"}}},
        {"an empty quoted field is one quote", "\"\",x", {{"\"", "x"}}},
        {"four quotes are an empty field", "\"\"\"\",x", {{"", "x"}}},
        {"a quote inside a field opens quotes", "ab\"c,d\"e,f", {{"ab\"c,d\"e", "f"}}},
        {"blanks are kept", " a , b ", {{" a ", " b "}}},
        {"carriage returns are line feeds", "a\r\nb\rc", {{"a"}, {"b"}, {"c"}}},
    };
    for (const GrammarCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Brimlet::CSVReader::Read(c.text), c.rows);
    }
}

TEST(CSVReaderTest, NumbersEachRowByTheLineItStartsOn) {
    const std::vector<Brimlet::CSVLine> rows = Brimlet::CSVReader::ReadLines("h1\r\nh2\n\"multi\nline\",x\nlast\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].line, 3);
    EXPECT_EQ(rows[3].line, 5);
}

TEST(CSVReaderTest, MarksRowsTheGrammarWouldReadWrong) {
    const std::vector<Brimlet::CSVLine> rows =
        Brimlet::CSVReader::ReadLines("\xEF\xBB\xBFid,x\nok,\"\"\"\"\nb\xEF\xBB\xBF,1\n\"open,2\nrest,3\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].fields[0], "id");  // a mark that starts the text is dropped
    EXPECT_EQ(rows[0].error, "");
    EXPECT_EQ(rows[1].error, "");
    EXPECT_EQ(rows[2].error, "a field holds a byte-order mark");
    EXPECT_EQ(rows[3].line, 4);
    EXPECT_EQ(rows[3].error, "a quote opened here is never closed");
}

}  // namespace
