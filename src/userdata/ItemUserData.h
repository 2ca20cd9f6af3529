// The items the player owns: one entry per item index, kept as JSON in the preference
// "ItemUser" and carried in the save data. Every change of a count saves the record.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "userdata/IData.h"

namespace Brimlet {

class ItemUserDataSpec {
public:
    int item_idx = 0;
    int item_cnt = 0;
    /// 0 for an item never granted for a time; for a booster, the seconds of its latest
    /// unlimited-use grant.
    int item_time = 0;

    /// `type` is not kept.
    void ParseData(int idx, int type, int cnt, int time);
    /// How many one purchase gives.
    int GetAmount() const;
    /// The jewel price of one purchase; 1000000 for what is not sold.
    int GetJewelPrice() const;

    void WriteJson(platform::Json& j) const;
    void ReadJson(const platform::Json& j);
};

class ItemUserData : public IData {
public:
    static constexpr int BOOSTER_INDEX_FIREBOME = 0;
    static constexpr int BOOSTER_INDEX_TV = 1;
    static constexpr int BOOSTER_INDEX_PLANES = 2;
    static constexpr int INGAME_ITEM_INDEX_ERASE = 0;
    static constexpr int INGAME_ITEM_INDEX_SCISSORS = 1;

    std::vector<ItemUserDataSpec> myItemList;

    /// Reads the preference: the record's JSON, else the older bare array, else a new list.
    void InitItemUserData();
    /// The first items of a new player, saved.
    void CreateNewData();
    /// Reads the older form, a bare JSON array of entries; a new list when that fails too.
    void RecoverForOldVersion(const std::string& json);

    /// The item's entry; a missing hammer is added with the starting count, any other missing
    /// index gives nullptr.
    ItemUserDataSpec* GetItemUserDatatSpecByIDX(int idx);
    /// The item's entry as it is, or nullptr.
    ItemUserDataSpec* Find(int itemIDX);

    void OnGetItem(int itemIDX, int cnt);
    /// Adds one purchase's count.
    void OnBuyItemSet(int itemIDX);
    /// One in-level item used.
    void OnIngameItemConsume(int idx);
    /// One of each booster whose bit is set (bit 0 the fire bomb, 1 the TV, 2 the planes),
    /// unless none is left or its unlimited period runs.
    void OnBoosterConsume(int nFlag);

    /// 21, 22, 23 for the booster kinds 0, 1, 2, else 0.
    static int GetBoosterIdx(int itemIndex);
    /// 11, 12 for the in-level item kinds 0, 1, else 0.
    static int GetIngameItemIdx(int itemIndex);

    void ParseItem(int idx);
    ItemUserDataSpec ParseSingleHammer(int defaultCnt);
    ItemUserDataSpec ParseCrossHammer(int defaultCnt);
    void ParseBoosterPacks(int defaultCnt, std::vector<ItemUserDataSpec>& list);

    /// Writes the JSON to the preference and flushes the preference file; the player's own list
    /// is written with all the other records, as one step.
    void SaveData();
    void Save() override { SaveData(); }
    void Stage(RecordJournal& journal) override;

    void WriteJson(platform::Json& j) const;
    void ReadJson(const platform::Json& j);

private:
    /// The entry, made with no items when missing, for grants of any index.
    ItemUserDataSpec& Entry(int itemIDX);
};

}  // namespace Brimlet
