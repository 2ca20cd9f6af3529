// contentgen's check of the authored tables: a broken table stops the build naming its file and
// line.
#include "TableCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Recipe.h"
#include "tables/TableSchema.h"

namespace {

namespace fs = std::filesystem;

// Each test edits the texts in tables_, then calls Build(), which writes them out as csv files,
// runs the real table build on them and hands back its error text. Since SetUp() starts from a set
// that passes, an expected error can only come from what the test itself added or replaced.
class TableCheckTest : public ::testing::Test {
protected:
    // Some tests also call this by hand to get back to the valid set halfway through. The process
    // id and test name give the same root_ again, so the folder must be emptied first.
    void SetUp() override {
        // The process id keeps two builds running the same test at once out of each other's way.
        root_ = fs::temp_directory_path() / ("brimlet-tablecheck-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        options_.source = root_ / "content";
        options_.out = root_ / "out";
        options_.server = root_ / "server";
        tables_.clear();
        // A minimal valid set: each table with its header and no rows, and the strings it needs.
        for (const Brimlet::TableSchema& schema : Brimlet::AllTableSchemas()) {
            std::string header;
            for (const Brimlet::TableColumn& column : schema.columns) header += (header.empty() ? "" : ",") + std::string(column.name);
            tables_[std::string(schema.name)] = header + "\ntypes\n";
        }
        tables_["stringtable"] += "130004,a,b,c,d,e,f,g,h,i\n";
    }
    void TearDown() override { fs::remove_all(root_); }

    // Returns an empty string when the build succeeds. Only RecipeError is caught; another
    // exception escapes and fails the test.
    std::string Build() {
        fs::create_directories(options_.source / "tables");
        // The unnamed stream closes at the end of the statement, so each file is complete before
        // the build reads it. Binary mode keeps the line feeds as written, which the size
        // comparison relies on.
        for (const auto& [name, text] : tables_) std::ofstream(options_.source / "tables" / (name + ".csv"), std::ios::binary) << text;
        try {
            contentgen::BuildTables(options_);
        } catch (const contentgen::RecipeError& e) {
            return e.what();
        }
        return "";
    }

    fs::path root_;
    contentgen::BuildOptions options_;
    std::map<std::string, std::string> tables_;
};

TEST_F(TableCheckTest, CopiesValidTablesPlainly) {
    tables_["upgrade_quest"] += "q1,1,130004,1,1\n";
    EXPECT_EQ(Build(), "");
    EXPECT_TRUE(fs::exists(options_.out / "tables" / "upgrade_quest.csv"));
    EXPECT_EQ(fs::file_size(options_.out / "tables" / "upgrade_quest.csv"), tables_["upgrade_quest"].size());
}

TEST_F(TableCheckTest, NamesTheFileAndLineOfEachProblem) {
    struct Case {
        const char* name;
        const char* table;
        std::string text;  ///< appended to the valid table
        const char* error;
    };
    const Case cases[] = {
        {"bad integer", "upgrade_quest", "q1,one,130004,1,1\n", "content/tables/upgrade_quest.csv:3: column 1 'episode': 'one' is not a 32-bit integer"},
        {"short row", "upgrade_quest", "q1,1,130004\n", "content/tables/upgrade_quest.csv:3: the row has 3 fields"},
        {"unknown string id", "upgrade_quest", "q1,1,555,1,1\n", "content/tables/upgrade_quest.csv:3: no string-table row '555'"},
        {"unknown id in a list", "episode_special_prop", "sp_001_01,130004,1,0,1,1,\"130004,9\",\n", "episode_special_prop.csv:3: no string-table row '9'"},
        {"repeated id", "reward_list", "R,1,1\nR,1,2\n", "content/tables/reward_list.csv:4: the id 'R' is used twice"},
        {"missing final line feed", "reward_list", "R,1,1", "content/tables/reward_list.csv:0: the file must end with a line feed"},
        {"empty translation", "stringtable", "9,a,b,,d,e,f,g,h,i\n", "content/tables/stringtable.csv:4: the German text is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the broken row of the case before would still be in its table and could be
        // reported instead.
        SetUp();
        tables_[c.table] += c.text;
        // The second Build() runs only when the expectation fails, to print the text that came
        // back.
        EXPECT_NE(Build().find(c.error), std::string::npos) << Build();
    }
}

TEST_F(TableCheckTest, NeedsTheElevenTablesWithTheirColumns) {
    tables_["shop_list"] = "id,name\ntypes\n";
    EXPECT_NE(Build().find("shop_list.csv:1: the header must name the columns"), std::string::npos);
    // Puts the valid shop_list back, so that its header error can't hide the one for the extra
    // table.
    SetUp();
    tables_["extra"] = "id\n\n";
    EXPECT_NE(Build().find("extra.csv:0: not one of the eleven tables"), std::string::npos);
}

}  // namespace
