// The items the player owns: one entry per item index, kept as JSON in the preference
// "ItemUser" and carried in the save data.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "userdata/IData.h"

namespace Brimlet {

struct ItemUserDataSpec {
    int item_idx = 0;
    int item_cnt = 0;
    /// Seconds of unlimited use (boosters).
    int item_time = 0;
};

class ItemUserData : public IData {
public:
    std::vector<ItemUserDataSpec> myItemList;

    /// Reads the preference; without one the player's first items are made and saved.
    void InitItemUserData();
    void CreateNewData();
    /// Adds to the item's count (an entry is made for an index not yet owned) and saves.
    void OnGetItem(int itemIDX, int cnt);
    ItemUserDataSpec* Find(int itemIDX);
    /// Writes the JSON to the preference and flushes the preference file.
    void Save() override;

    void WriteJson(platform::Json& j) const;
    void ReadJson(const platform::Json& j);
};

}  // namespace Brimlet
