// The authored tables as contentgen builds them: they load through the game's own loader with
// nothing reported, and every id the code shows has a text in every language.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/HeadlessFixture.h"
#include "tables/LocalizationManager.h"
#include "tables/StringIds.h"
#include "tables/TableManager.h"

namespace {

using namespace Brimlet;

// Copies the built tables into dataDir()/content, which the fixture gives the engine as its
// content folder, and loads them from there. The base SetUp has to run first: it makes the data
// folder and installs the log sink that fills problems().
class BuiltTablesTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        std::filesystem::create_directories(dataDir() / "content");
        std::filesystem::copy(std::filesystem::path(BRIM_BUILT_CONTENT_DIR) / "tables", dataDir() / "content" / "tables");
        tables_ = TableManager::Instance();
        // The tests check the tables without advancing a frame, so the load has to be finished
        // when this call returns.
        tables_->LoadAllData([] {});
    }
    TableManager* tables_ = nullptr;
};

TEST_F(BuiltTablesTest, LoadAllElevenWithoutAProblem) {
    EXPECT_TRUE(tables_->isLoadComplete());
    // Comparing with an empty list, rather than asking for empty(), makes a failure print the
    // messages themselves.
    EXPECT_EQ(problems(), std::vector<std::string>{});
    for (int episode = 1; episode <= 3; ++episode) {
        SCOPED_TRACE(episode);
        // The episode's code is the first three characters of a prop id: episode 2 gives "002_01",
        // hence "002".
        const std::string code = Table_episode_propRow::GetIdString(episode, 1).substr(0, 3);
        ASSERT_NE(tables_->Getepisode_commonRow(code), nullptr);
        EXPECT_GE(tables_->Getepisode_prop()->GetEpisodeRowList(episode).size(), 3u);
        EXPECT_FALSE(tables_->Getepisode_special_prop()->GetEpisodeRowList(episode).empty());
        EXPECT_FALSE(tables_->Getepisode_narrative()->GetRowByEpisode(code).empty());
        EXPECT_FALSE(tables_->Getupgrade_quest()->GetQuestList(episode).empty());
    }
    for (const char* id : {"LevelClearReward", "EpisodeClearReward"}) EXPECT_NE(tables_->Getreward_listRow(id), nullptr) << id;
    // Shop rows are keyed by text, so the number is turned into a string with no leading zeros.
    for (int id = 1; id <= 13; ++id) EXPECT_NE(tables_->Getshop_listRow(std::to_string(id)), nullptr) << id;
    EXPECT_NE(tables_->Getshop_list_orderRow("1"), nullptr);
    EXPECT_GT(tables_->GetupKeep_list()->dicupKeep_listRow.size(), 0u);
    EXPECT_GT(tables_->Getepisode_clear_reward()->dicepisode_clear_rewardRow.size(), 0u);
}

TEST_F(BuiltTablesTest, EveryIdOfTheCodeHasATextInEveryLanguage) {
    const int languages[] = {LocalizationManager::KOREAN,  LocalizationManager::ENGLISH,    LocalizationManager::GERMAN,
                             LocalizationManager::FRENCH,  LocalizationManager::SPANISH,    LocalizationManager::PORTUGUESE,
                             LocalizationManager::ITALIAN, LocalizationManager::JAPANESE,   LocalizationManager::RUSSIAN};
    for (std::string_view id : StringIds::kAll) {
        SCOPED_TRACE(std::string(id));
        const Table_stringtableRow* row = tables_->Getstringtable()->dicstringtableRow.Find(id);
        // The row is dereferenced below, so a missing id ends the test here; an empty text further
        // down is noted and the loop goes on.
        ASSERT_NE(row, nullptr);
        for (int language : languages) {
            EXPECT_FALSE(row->GetString(language).empty()) << language;
            // A number shown in place of a text would be the id leaking through.
            if (id.find_first_not_of("0123456789") == std::string_view::npos) {
                // An id such as "130002" has no character outside the digits, so it is compared
                // with its text; an id with a letter in it skips this.
                EXPECT_NE(row->GetString(language), id);
            }
        }
    }
    // Checked after the loops, so that a problem logged by a look-up counts as well as one from
    // loading.
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

}  // namespace
