/*
 * Checks the look-ups that the game's tables offer on top of plain loading: sorted and grouped
 * props, narratives found by part of an id, reward and product amounts, and quests by goal. Each
 * test writes a few rows as CSV text, loads them with Load(), and asks the tables for rows. Ids
 * that cannot be read are expected to be reported while the good rows beside them stay usable.
 */
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "ui/GoodsIcon.h"
#include "tables/TableManager.h"

namespace {

using namespace Brimlet;

class GameTablesTest : public brimtest::TablesFixture {
protected:
    // Reduces rows to their ids in the order given, so that one comparison checks both which rows
    // came back and how they are sorted.
    template <class Row>
    static std::vector<std::string> Ids(const std::vector<const Row*>& rows) {
        std::vector<std::string> ids;
        for (const Row* row : rows) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(GameTablesTest, PropsSortByGroupThenOrderAndPickAGroupsFirstRow) {
    // id,item_name,group,order,before_id,slot_type,slotIcon,price,price_jewel,vestora_way,3 script lists
    WriteTable("episode_prop",
               "003_01,n,2,1,0,1,1,100,5,0,,,\n"
               "003_02,n,1,5,0,1,1,100,5,0,,,\n"
               "003_03,n,1,2,0,1,1,100,5,0,,,\n"
               "004_01,n,1,1,0,1,1,100,5,0,,,\n"
               "005_01,n,1,100,0,1,1,100,5,0,,,\n"
               "005_02,n,2,150,0,1,1,100,5,0,,,\n"
               "x_01,n,1,1,0,1,1,100,5,0,,,\n");
    Table_episode_prop& props = *Load().Getepisode_prop();

    // As group and order the rows are 003_03 (1, 2), 003_02 (1, 5) and 003_01 (2, 1), the reverse
    // of how they were written.
    EXPECT_EQ(Ids(props.GetEpisodeRowList(3)), (std::vector<std::string>{"003_03", "003_02", "003_01"}));
    // Both calls must return the same list object, not a new one for each call.
    EXPECT_EQ(&props.GetEpisodeRowList(3), &props.GetEpisodeRowList(3));
    // Still one report after several look-ups.
    EXPECT_EQ(ProblemsWith("'x_01' does not begin with an episode number"), 1);
    EXPECT_EQ(props.GetEpisodeRowByGroup(3, 1)->id, "003_03");
    EXPECT_EQ(props.GetEpisodeRowByGroup(3, 2)->id, "003_01");
    // Orders of 100 and more never win: the episode's first row stands in.
    EXPECT_EQ(props.GetEpisodeRowByGroup(5, 2)->id, "005_01");
    // Episode 9 has no row to stand in, so the answer is null and callers have to check for it.
    EXPECT_EQ(props.GetEpisodeRowByGroup(9, 1), nullptr);

    EXPECT_EQ(Table_episode_propRow::GetIdString(3, 7), "003_07");
    const Table_episode_propRow& row = *props.GetEpisodeRowList(3).front();
    EXPECT_EQ(row.GetSlotString(), "03");
    EXPECT_EQ(row.GetSlotNumber(), 3);
}

TEST_F(GameTablesTest, SpecialPropsAndNarrativeKeepTableOrder) {
    WriteTable("episode_special_prop",
               "sp_002_03,n,1,0,1,1,,\n"
               "sp_001_01,n,1,0,1,1,,\n"
               "sp_002_01,n,1,0,1,1,,\n"
               "broken,n,1,0,1,1,,\n");
    WriteTable("episode_narrative",
               "001_N_A,s,c,f,0,0,0\n"
               "002_N_A,s,c,f,0,0,0\n"
               "003_N_001,s,c,f,0,0,0\n");
    TableManager& tables = Load();

    Table_episode_special_prop& special = *tables.Getepisode_special_prop();
    // 002_03 stays ahead of 002_01 because it was written first, and the episode 1 row between
    // them is left out.
    EXPECT_EQ(Ids(special.GetEpisodeRowList(2)), (std::vector<std::string>{"sp_002_03", "sp_002_01"}));
    EXPECT_EQ(ProblemsWith("'broken' has no episode number"), 1);
    const Table_episode_special_propRow& row = *special.GetEpisodeRowList(2).front();
    EXPECT_EQ(row.GetEpisode(), 2);
    EXPECT_EQ(row.GetSlotString(), "03");

    // A text found anywhere in the id counts.
    EXPECT_EQ(Ids(tables.Getepisode_narrative()->GetRowByEpisode("001")), (std::vector<std::string>{"001_N_A", "003_N_001"}));
    EXPECT_TRUE(tables.Getepisode_narrative()->GetRowByEpisode("009").empty());
}

TEST_F(GameTablesTest, AmountsProductsAndQuests) {
    WriteTable("reward_list", "R,\"3,1,3\",\"50,7,99\"\n");
    // id,name,product_type,product_value,discountrate_tag,category,tag,visible,price,store_id
    WriteTable("shop_list",
               "1,n,\"3,1\",\"10,500\",12.5,1,0,1,0.99,store.a\n"
               "2,n,3,10,0,1,0,1,1.99,store.b\n"
               "3,n,1,70,0,1,0,1,2.99,store.a\n");
    WriteTable("upgrade_quest",
               "q1,1,n,1,1\n"
               "q2,1,n,2,3\n"
               "q3,2,n,1,1\n"
               "q4,1,n,5,1\n");
    TableManager& tables = Load();

    // Kinds and amounts pair up by position: 3 with 50, 1 with 7, 3 with 99. Kind 3 appears twice
    // and its first amount, 50, is the answer; a kind that is not listed gives 0.
    const Table_reward_listRow& reward = *tables.Getreward_listRow("R");
    EXPECT_EQ(reward.GetAmount(3), 50);
    EXPECT_EQ(reward.GetAmount(1), 7);
    EXPECT_EQ(reward.GetAmount(9), 0);
    // Callers pass the goods kind itself.
    EXPECT_EQ(reward.GetAmount(GoodsIcon::E_Type::COIN), 50);
    EXPECT_EQ(reward.GetAmount(GoodsIcon::E_Type::JEWEL), 7);
    EXPECT_EQ(reward.GetAmount(GoodsIcon::E_Type::LIFE), 0);

    // Product 1 holds kinds 3 and 1 with values 10 and 500, and jewels are kind 1, so 500 is read.
    // Product 2 has kind 3 alone and gives 0.
    EXPECT_EQ(tables.Getshop_listRow("1")->GetJewelAmount(), 500);
    EXPECT_EQ(tables.Getshop_listRow("1")->discountrate_tag, 12.5f);
    EXPECT_EQ(tables.Getshop_listRow("2")->GetJewelAmount(), 0);
    // Products 1 and 3 share this store id; the earlier row is returned.
    EXPECT_EQ(tables.Getshop_list()->GetRowByProductId("store.a")->id, "1");
    EXPECT_EQ(tables.Getshop_list()->GetRowByProductId("store.c"), nullptr);

    Table_upgrade_quest& quests = *tables.Getupgrade_quest();
    // q4 differs from q1 in its id and its fourth field alone, and that 5 keeps it out of the
    // list. The search for goal 5 below finds nothing either.
    EXPECT_EQ(Ids(quests.GetQuestList(1)), (std::vector<std::string>{"q1", "q2"}));
    EXPECT_EQ(quests.GetRowByQuestGoal(1, 2)->id, "q2");
    EXPECT_EQ(quests.GetRowByQuestGoal(1, 5), nullptr);
    EXPECT_TRUE(quests.GetQuestList(7).empty());
}

}  // namespace
