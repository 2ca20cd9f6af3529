#include "userdata/ItemUserData.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "userdata/ClampToInt.h"
#include "foundation/Debug.h"
#include "runtime/PlayerPrefs.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"

namespace Brimlet {

void ItemUserData::InitItemUserData() {
    const std::string text = PlayerPrefsManager::GetString(PlayerPrefsManager::ITEM_USER);
    platform::Json j;
    if (!text.empty() && platform::ParseJson(text, j, "ItemUser")) {
        ReadJson(j);
        return;
    }
    // An unreadable text stays in the preference until the first save writes over it; the
    // parser has logged it.
    CreateNewData();
}

void ItemUserData::CreateNewData() {
    myItemList.clear();
    for (int idx : {21, 22, 23}) myItemList.push_back({idx, GameConfig::option.INITIAL_BOOSTER, 0});
    for (int idx : {11, 12}) myItemList.push_back({idx, GameConfig::option.INTIAL_INGAME_ITEM, 0});
    Save();
}

ItemUserDataSpec* ItemUserData::Find(int itemIDX) {
    auto it = std::find_if(myItemList.begin(), myItemList.end(), [&](const ItemUserDataSpec& s) { return s.item_idx == itemIDX; });
    return it == myItemList.end() ? nullptr : &*it;
}

void ItemUserData::OnGetItem(int itemIDX, int cnt) {
    ItemUserDataSpec* spec = Find(itemIDX);
    if (!spec) spec = &myItemList.emplace_back(ItemUserDataSpec{itemIDX, 0, 0});
    spec->item_cnt = ClampToInt(int64_t{spec->item_cnt} + cnt);
    Save();
}

void ItemUserData::Save() {
    platform::Json j;
    WriteJson(j);
    PlayerPrefsManager::SetString(PlayerPrefsManager::ITEM_USER, platform::DumpJson(j));
    rt::PlayerPrefs::Save();
}

void ItemUserData::WriteJson(platform::Json& j) const {
    platform::Json list = platform::Json::array();
    for (const ItemUserDataSpec& s : myItemList) {
        list.push_back({{"item_idx", s.item_idx}, {"item_cnt", s.item_cnt}, {"item_time", s.item_time}});
    }
    j["myItemList"] = std::move(list);
}

void ItemUserData::ReadJson(const platform::Json& j) {
    auto it = j.find("myItemList");
    if (it == j.end() || !it->is_array()) return;
    myItemList.clear();
    auto int32 = [](const platform::Json& o, const char* key) {
        return ClampToInt(platform::JsonInt(o, key, 0));
    };
    for (const auto& o : *it) myItemList.push_back({int32(o, "item_idx"), int32(o, "item_cnt"), int32(o, "item_time")});
}

}  // namespace Brimlet
