/*
 * Checks the player's item counts and timed boosters from the first start through grants,
 * purchases, use and restarts. Items 11 and 12 are used in a level, while 21 to 23 are boosters
 * that other calls address by position 0 to 2 or by a bit mask. Counts are stored as JSON text in
 * the preferences, and unlimited periods are measured on the server clock. Most tests initialize
 * the UserData singleton first and reach the items through it.
 */
#include "userdata/ItemUserData.h"

#include <gtest/gtest.h>

#include <climits>

#include "UserDataFixture.h"
#include "userdata/BalanceRange.h"
#include "userdata/BoosterItemManager.h"

namespace {

using Brimlet::BoosterItemManager;
using Brimlet::GameConfig;
using Brimlet::ItemUserData;
using Brimlet::PlayerPrefsManager;
using Brimlet::UserData;

class ItemUserDataTest : public brimtest::UserDataFixture {
protected:
    ItemUserData& Items() { return UserData::Instance().itemUserData(); }
    // Gives -1 for an item without an entry, which keeps it apart from an owned count of 0.
    std::vector<int> Counts(std::initializer_list<int> indices) {
        std::vector<int> out;
        for (int idx : indices) out.push_back(Items().Find(idx) ? Items().Find(idx)->item_cnt : -1);
        return out;
    }
    // A new instance drops what was held in memory, so whatever is read afterwards comes from
    // storage.
    void Reopen() {
        Brimlet::UserData::NewInstance();
        UserData::Instance().Initialize();
    }
};

TEST_F(ItemUserDataTest, ANewPlayerStartsWithThreeOfEachEvenBeforeTheOptionsAreSet) {
    // With the options zeroed, the three of each item expected below cannot come from them.
    GameConfig::option = {};  // start-up opens the records before it writes the built-in options
    UserData::Instance().Initialize();
    ASSERT_EQ(Items().myItemList.size(), 5u);
    EXPECT_EQ(Items().myItemList[0].item_idx, 11);
    EXPECT_EQ(Items().myItemList[4].item_idx, 23);
    EXPECT_EQ(Counts({11, 12, 21, 22, 23}), (std::vector<int>{3, 3, 3, 3, 3}));
    // The first 51 characters pin the stored form: a wrapping object, then index, count and time
    // in that order.
    EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefsManager::ITEM_USER).substr(0, 51),
              R"({"myItemList":[{"item_idx":11,"item_cnt":3,"item_ti)");
}

TEST_F(ItemUserDataTest, CountsChangeAndSurviveARestart) {
    UserData::Instance().Initialize();
    Items().OnGetItem(21, 4);
    Items().OnBuyItemSet(12);
    Items().OnBuyItemSet(22);
    Items().OnIngameItemConsume(11);
    // Two are left after the first use, so the last three calls find nothing to spend and the
    // count has to stay at 0. The test calls no save before reopening.
    for (int i = 0; i < 5; ++i) Items().OnIngameItemConsume(11);
    Reopen();
    EXPECT_EQ(Counts({11, 12, 21, 22, 23}), (std::vector<int>{0, 6, 7, 6, 3}));
}

TEST_F(ItemUserDataTest, GrantsKeepACountBetweenZeroAndTheLimit) {
    UserData::Instance().Initialize();
    // 3 + INT_MAX would overflow an int, and the grant of INT_MIN further down would go far below
    // zero; both have to end at a bound.
    Items().OnGetItem(21, INT_MAX);
    Items().OnGetItem(21, 5);
    Items().OnGetItem(22, INT_MIN);
    EXPECT_EQ(Counts({21, 22}), (std::vector<int>{Brimlet::kBalanceLimit, 0}));
}

TEST_F(ItemUserDataTest, BoostersAreSpentOnlyWhenOwnedAndNotUnlimited) {
    UserData::Instance().Initialize();
    Items().myItemList = {{21, 2, 0}, {22, 2, 0}, {23, 0, 0}};
    // The argument is a bit mask with bit 0 for item 21, bit 1 for 22 and bit 2 for 23. Here 5 = 1
    // + 4 picks 21 and 23: 21 drops from 2 to 1, and 23 stays at 0 because none is owned.
    Items().OnBoosterConsume(5);
    EXPECT_EQ(Counts({21, 22, 23}), (std::vector<int>{1, 2, 0}));

    BoosterItemManager::AddUnlimitedTime(0, 60);
    // Item 21 is unlimited for 60 seconds and keeps its count, while 22, picked by the same mask,
    // drops from 2 to 1. Once 61 seconds have passed, 21 is spent again.
    Items().OnBoosterConsume(1 | 2);
    EXPECT_EQ(Counts({21, 22, 23}), (std::vector<int>{1, 1, 0}));
    Advance(61.0);
    Items().OnBoosterConsume(1);
    EXPECT_EQ(Counts({21, 22, 23}), (std::vector<int>{0, 1, 0}));
}

TEST_F(ItemUserDataTest, UnlimitedPeriodsAddUpOnTheServerClockAndSurviveARestart) {
    UserData::Instance().Initialize();
    // A negative remainder means that there was never a period, so callers must not treat it as
    // time left.
    EXPECT_LT(BoosterItemManager::GetUnlimitedRemainTime(1), 0.0f) << "never granted";
    const int start = UserData::Instance().GetDiffFromStandardByServer();
    BoosterItemManager::AddUnlimitedTime(1, 3600);
    // The second grant extends the running period, 3600 + 3600 = 7200, instead of starting again
    // from now.
    BoosterItemManager::AddUnlimitedTime(1, 3600);
    EXPECT_EQ(BoosterItemManager::GetUnlimitedRemainTime(1), 7200.0f);
    EXPECT_EQ(Items().Find(22)->item_time, 7200);
    EXPECT_TRUE(BoosterItemManager::IsUnlimitedBoosterItem(1));
    EXPECT_FALSE(BoosterItemManager::IsUnlimitedBoosterItem(0));

    UserData::Instance().SaveAllToLocal();
    Items().SaveData();
    Reopen();
    // Of the 7200 seconds 7000 have passed on the server clock, which leaves 200. At exactly 7200
    // the period is over.
    UserData::Instance().SetNowByServer(start + 7000);
    EXPECT_EQ(BoosterItemManager::GetUnlimitedRemainTime(1), 200.0f);
    UserData::Instance().SetNowByServer(start + 7200);
    EXPECT_FALSE(BoosterItemManager::IsUnlimitedBoosterItem(1));
}

TEST_F(ItemUserDataTest, TheStoredTextIsReadInItsOlderFormsAndElseStartsAnew) {
    struct Case {
        const char* text;
        std::vector<int> counts;  // of 11, 12, 21
        bool logged;
    };
    const Case cases[] = {
        {R"({"myItemList":[{"item_idx":21,"item_cnt":9,"item_time":0}]})", {3, 3, 9}, false},
        {R"([{"item_idx":11,"item_cnt":7,"item_time":0},{"item_idx":21,"item_cnt":1}])", {7, 3, 1}, false},
        {"not json", {3, 3, 3}, true},
        {"[]", {3, 3, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t before = problems().size();
        PlayerPrefsManager::SetString(PlayerPrefsManager::ITEM_USER, c.text);
        ItemUserData items;
        items.InitItemUserData();
        // A missing hammer is added with the starting count when asked for.
        std::vector<int> counts;
        for (int idx : {11, 12, 21}) counts.push_back(items.GetItemUserDatatSpecByIDX(idx) ? items.GetItemUserDatatSpecByIDX(idx)->item_cnt : -1);
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(problems().size() > before, c.logged);
    }
    ItemUserData items;
    // This list was never initialized and is empty. Asking for a missing booster gives null,
    // unlike the hammers above, which the same call adds.
    EXPECT_EQ(items.GetItemUserDatatSpecByIDX(23), nullptr);
    items.OnGetItem(23, 2);  // a grant of a booster the list lacks makes its entry
    EXPECT_EQ(items.Find(23)->item_cnt, 2);
}

TEST_F(ItemUserDataTest, PricesAndPackSizesComeFromTheOptions) {
    // Item 41 is unknown: it gets the prohibitive price of 1000000 and a pack of 0, so a caller
    // receives usable numbers instead of a failure.
    const std::tuple<int, int, int> cases[] = {{11, 220, 3}, {12, 330, 3}, {21, 160, 3}, {23, 160, 3}, {41, 1000000, 0}};
    for (const auto& [idx, price, amount] : cases) {
        Brimlet::ItemUserDataSpec spec{idx, 0, 0};
        EXPECT_EQ(spec.GetJewelPrice(), price) << idx;
        EXPECT_EQ(spec.GetAmount(), amount) << idx;
    }
    EXPECT_EQ(ItemUserData::GetBoosterIdx(2), 23);
    // A position past the last booster gives 0, which is no item index.
    EXPECT_EQ(ItemUserData::GetBoosterIdx(3), 0);
    EXPECT_EQ(ItemUserData::GetIngameItemIdx(1), 12);
}

}  // namespace
