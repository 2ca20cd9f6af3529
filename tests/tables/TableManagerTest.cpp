#include "tables/TableManager.h"

#include <gtest/gtest.h>

#include "support/DevelopmentLog.h"
#include "TablesFixture.h"

namespace {

using namespace Brimlet;

class TableManagerTest : public brimtest::TablesFixture {};

TEST_F(TableManagerTest, LoadsRowsSkippingHeadersEmptyIdsAndBadRows) {
    WriteTable("episode_clear_reward",
               "a,1,2,3,4\n"
               ",9,9,9,9\n"        // empty id: skipped quietly
               "b,1,x,3,4\n"       // bad integer
               "c,1,2\n"           // short row
               "d,1,2,3,99999999999\n"  // beyond 32 bits
               "a,5,6,7,8\n"       // repeated id: replaces the first in its place
               "e,1,2,3,4\n");
    WriteTable("stringtable", "130004,k,Missing,,,,,,,\n");
    TableManager& tables = Load();

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tables.isLoadComplete());
    const auto& dic = tables.Getepisode_clear_reward()->dicepisode_clear_rewardRow;
    std::vector<std::string> ids;
    for (const auto& row : dic) ids.push_back(row.id);
    // The repeated a keeps its first place ahead of e but carries the later values, so its
    // step_count is 5 and not 1.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(tables.Getepisode_clear_rewardRow("a")->step_count, 5);
    EXPECT_EQ(tables.Getepisode_clear_rewardRow("b"), nullptr);
    EXPECT_EQ(ProblemsWith("table episode_clear_reward, line 5: column 2 'clear_type'"), 1);
    EXPECT_EQ(ProblemsWith("table episode_clear_reward, line 6: the row has 3 fields"), 1);
    EXPECT_EQ(ProblemsWith("table episode_clear_reward, line 7: column 4"), 1);
    // The repeated id is logged only in builds with the development log, unlike the errors above.
    EXPECT_EQ(ProblemsWith("the id a appears again"), brimtest::kDevelopmentLog ? 1 : 0);
    // Tables that are not there are logged and left empty.
    EXPECT_EQ(ProblemsWith("Cannot find AssetBundleName in _dicAssetBundleName [ AssetName = upgrade_quest"), 1);
    // The getter of a table without a file still gives a table object, just one with no rows.
    EXPECT_EQ(tables.Getupgrade_quest()->dicupgrade_questRow.size(), 0u);
}

TEST_F(TableManagerTest, AnUnclosedQuoteAndAByteOrderMarkInARowAreErrorsWithTheirLine) {
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows:
    // joined to the next literal, the b would become part of \xBF.
    WriteTable("episode_clear_reward",
               "a,1,2,3,4\n"
               "\xEF\xBB\xBF" "b,1,2,3,4\n"  // a mark pasted into the id
               "c,1,2,3,4\n"
               "\"d,1,2,3,4\n"  // the quote takes the rest of the table with it
               "e,1,2,3,4\n");
    WriteTable("stringtable", "130004,k,Missing,,,,,,,\n");
    TableManager& tables = Load();
    std::vector<std::string> ids;
    for (const auto& row : tables.Getepisode_clear_reward()->dicepisode_clear_rewardRow) ids.push_back(row.id);
    // Row b is dropped for its mark. Row e is lost too, although nothing is wrong with it, because
    // it lies inside the quote opened before d.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(ProblemsWith("table episode_clear_reward, line 4: a field holds a byte-order mark"), 1);
    // The error names the line where the quote opens, 6, and not the end of the file where the
    // search for its partner stops.
    EXPECT_EQ(ProblemsWith("table episode_clear_reward, line 6: a quote opened here is never closed"), 1);
}

TEST_F(TableManagerTest, LoadsOnceAndCallsOnlyTheFirstCallback) {
    WriteTable("stringtable", "1,k,first,,,,,,,\n");
    TableManager& tables = Load();
    WriteTable("stringtable", "1,k,second,,,,,,,\n");
    bool called = false;
    // The file has changed by now, but a second call neither reads it again nor runs its callback.
    tables.LoadAllData([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(tables.GetstringtableRow("1")->English, "first");
}

TEST_F(TableManagerTest, AnEmptyCallbackLeavesTheLoadIncomplete) {
    TableManager* tables = TableManager::Instance();
    // Load() passes a callback, so the manager is called directly here. A call with an empty one
    // doesn't use up the single load: the next call still loads and completes, even with no table
    // files at all.
    tables->LoadAllData(nullptr);
    EXPECT_FALSE(tables->isLoadComplete());
    tables->LoadAllData([this] { ++completions; });
    EXPECT_EQ(completions, 1);
}

TEST_F(TableManagerTest, ResolvesStringIdsAndFallsBackToThePlaceholder) {
    WriteTable("stringtable", "130004,없음,Text missing,,,,,,,\n310001,k,Seaside,,,,,,,\n300001,k,Line one,,,,,,,\n300002,k,Line two,,,,,,,\n");
    // Holds one case of each kind: 310001 is a known id, nope an unknown one, the quoted cells are
    // lists, and the empty cells after them are empty lists.
    WriteTable("episode_common", "001,310001,EP.01,nope,310001,0,\"1.5,2,3\",,\"300002,300001\",\n");
    TableManager& tables = Load();

    const Table_episode_commonRow* row = tables.Getepisode_commonRow("001");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->city_ref->GetLocalString(), "Seaside");
    // An unknown id gives the row of the placeholder, 130004, so the reference can be used without
    // a null check. The log shows the missing id in brackets, followed by the placeholder's text.
    EXPECT_EQ(row->title_ref->id, "130004");
    EXPECT_EQ(ProblemsWith("[nope]Text missing"), 1);
    ASSERT_EQ(row->script_episode_start_ref.size(), 2u);
    // The references follow the order of the cell, 300002 before 300001, and not the order of the
    // string table.
    EXPECT_EQ(row->script_episode_start_ref[0]->English, "Line two");
    EXPECT_EQ(row->script_episode_start_ref[1]->English, "Line one");
    // The resolved rows are found in the _ref list; the plain list of the same cell is empty after
    // the load.
    EXPECT_TRUE(row->script_episode_start.empty());
    // An empty list cell is an empty list, not one missing id.
    EXPECT_TRUE(row->script_episode_end_ref.empty());
    EXPECT_EQ(row->code_color, (std::vector<float>{1.5f, 2.0f, 3.0f}));
    EXPECT_TRUE(row->title_bg_color.empty());
}

TEST_F(TableManagerTest, AMissingPlaceholderGivesAnEmptyRow) {
    WriteTable("stringtable", "1,k,OK,,,,,,,\n");
    // Neither 777 nor the placeholder 130004 is in the table, and the caller still gets a row,
    // with empty text.
    const Table_stringtableRow* row = Load().GetstringtableRow("777");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetLocalString(), "");
    EXPECT_EQ(ProblemsWith("[777]"), 1);
}

TEST_F(TableManagerTest, PicksTheColumnOfTheCurrentLanguage) {
    WriteTable("stringtable", "x,ko,en,de,fr,es,pt,it,ja,ru\ngap,ko,,de,fr,es,pt,it,ja,ru\n");
    TableManager& tables = Load();
    const Table_stringtableRow* row = tables.GetstringtableRow("x");
    // The codes 11 and 42 have no column of their own and fall back to English.
    const std::pair<int, const char*> cases[] = {{23, "ko"}, {10, "en"}, {15, "de"}, {14, "fr"}, {34, "es"},
                                                 {28, "pt"}, {21, "it"}, {22, "ja"}, {30, "ru"}, {11, "en"}, {42, "en"}};
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        LocalizationManager::Instance().SetCurrentLanuage(code);
        // The same row pointer serves each case, since the language is looked up on every call and
        // not fixed at load time.
        EXPECT_EQ(row->GetLocalString(), text);
    }
    // An empty cell stays empty: no other language stands in.
    LocalizationManager::Instance().SetCurrentLanuage(LocalizationManager::ENGLISH);
    EXPECT_EQ(tables.GetstringtableRow("gap")->GetLocalString(), "");
}

}  // namespace
