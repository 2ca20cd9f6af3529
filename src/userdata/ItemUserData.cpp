/*
 * Loads, changes and stores the player's item counts. The list is read from the preference in its
 * present form, then in the older one, and is built from the starting options when neither works.
 * Grants and uses go through a lookup by item index, change the count in place and end in one
 * save. That save goes through the whole set of player records when this list belongs to it, and
 * otherwise writes the preference alone. Amounts and prices of purchases come from the game
 * options at the moment of the call.
 */
#include "userdata/ItemUserData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/JsonHelper.h"
#include "runtime/PlayerPrefs.h"
#include "userdata/BalanceRange.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/ClampToInt.h"
#include "userdata/GameConfig.h"
#include "userdata/ItemDefinition.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/RecordJournal.h"

namespace Brimlet {
namespace {

// A new player's items are made while the records open, which comes before start-up writes the
// built-in options; those defaults count until the options are set, or a new player would
// start with nothing.
const GameSpec& StartingOptions() {
    // A MAX_LEVEL of 0, the value a fresh GameSpec holds, is taken to mean that the options are
    // not set yet.
    if (GameConfig::option.MAX_LEVEL != 0) return GameConfig::option;
    static const GameSpec defaults = [] {
        GameSpec spec;
        spec.DummyGameSpec();
        return spec;
    }();
    // The defaults are built once, on the first call that needs them, and live as long as the
    // program, so the returned reference stays valid.
    return defaults;
}

}  // namespace

void ItemUserDataSpec::ParseData(int idx, int, int cnt, int time) {
    item_idx = idx;
    item_cnt = cnt;
    item_time = time;
}

// An index outside 11, 12 and 21 to 23 gives 0; index 51, for example, has no purchase amount
// here.
int ItemUserDataSpec::GetAmount() const {
    const GameSpec& o = GameConfig::option;
    if (item_idx == 11 || item_idx == 12) return o.PURCHASED_INGAME_ITEM_COUNT;
    if (item_idx >= 21 && item_idx <= 23) return o.PURCHASED_BOOSTER_COUNT;
    return 0;
}

int ItemUserDataSpec::GetJewelPrice() const {
    const GameSpec& o = GameConfig::option;
    switch (item_idx) {
        case ItemDefinition::ITEM_IDX_SINGLE_HAMMER: return o.INGAME_ITEM_1_PRICE;
        case ItemDefinition::ITEM_IDX_CROSS_HAMMER: return o.INGAME_ITEM_2_PRICE;
        case ItemDefinition::ITEM_IDX_BOOSTER_PACK_FIRE_BOMB: return o.BOOSTER_1_PRICE;
        case ItemDefinition::ITEM_IDX_BOOSTER_PACK_TV: return o.BOOSTER_2_PRICE;
        case ItemDefinition::ITEM_IDX_BOOSTER_PACK_PLANE: return o.BOOSTER_3_PRICE;
        default: return 1000000;
    }
}

void ItemUserDataSpec::WriteJson(platform::Json& j) const {
    j["item_idx"] = item_idx;
    j["item_cnt"] = item_cnt;
    j["item_time"] = item_time;
}

void ItemUserDataSpec::ReadJson(const platform::Json& j) {
    // An entry that is not an object keeps the values it had, which for a freshly added one means
    // index 0 and count 0.
    if (!j.is_object()) return;
    item_idx = ClampToInt(platform::JsonInt(j, "item_idx", 0));
    item_cnt = ClampToInt(platform::JsonInt(j, "item_cnt", 0));
    item_time = ClampToInt(platform::JsonInt(j, "item_time", 0));
}

void ItemUserData::InitItemUserData() {
    if (!PlayerPrefsManager::HasKey(PlayerPrefsManager::ITEM_USER)) {
        CreateNewData();
        return;
    }
    const std::string text = PlayerPrefsManager::GetString(PlayerPrefsManager::ITEM_USER);
    platform::Json j;
    // An empty array is accepted as a valid list. Missing hammers are then added when they are
    // looked up, and missing boosters when they are granted.
    if (!text.empty() && platform::ParseJson(text, j, "ItemUser") && j.is_object() && j.contains("myItemList") &&
        j["myItemList"].is_array()) {
        ReadJson(j);
        return;
    }
    RecoverForOldVersion(text);
}

void ItemUserData::RecoverForOldVersion(const std::string& json) {
    std::vector<ItemUserDataSpec> list = JsonHelper::getJsonArray<ItemUserDataSpec>(json);
    if (!list.empty()) {
        // The recovered list is only in memory at this point; the preference keeps the older form
        // until the next save writes the new one.
        myItemList = std::move(list);
        return;
    }
    // The unreadable text is replaced by the new list's save; the reader has logged it.
    Debug::LogError(Format("The owned items \"{0}\" cannot be read; a new list is made", json));
    CreateNewData();
}

// Builds the five starting entries, 11, 12 and 21 to 23, and saves them. The list is emptied
// first, so a call on a filled list replaces it and leaves no duplicates.
void ItemUserData::CreateNewData() {
    myItemList.clear();
    const GameSpec& o = StartingOptions();
    myItemList.push_back(ParseSingleHammer(o.INTIAL_INGAME_ITEM));
    myItemList.push_back(ParseCrossHammer(o.INTIAL_INGAME_ITEM));
    ParseBoosterPacks(o.INITIAL_BOOSTER, myItemList);
    SaveData();
}

ItemUserDataSpec ItemUserData::ParseSingleHammer(int defaultCnt) {
    ItemUserDataSpec spec;
    spec.ParseData(ItemDefinition::ITEM_IDX_SINGLE_HAMMER, ItemDefinition::ITEM_GROUP_INGAME_ITEM, defaultCnt, 0);
    return spec;
}

ItemUserDataSpec ItemUserData::ParseCrossHammer(int defaultCnt) {
    ItemUserDataSpec spec;
    spec.ParseData(ItemDefinition::ITEM_IDX_CROSS_HAMMER, ItemDefinition::ITEM_GROUP_INGAME_ITEM, defaultCnt, 0);
    return spec;
}

void ItemUserData::ParseBoosterPacks(int defaultCnt, std::vector<ItemUserDataSpec>& list) {
    for (int idx : {21, 22, 23}) {
        ItemUserDataSpec spec;
        spec.ParseData(idx, ItemDefinition::ITEM_GROUP_BOOSTER_ITEM, defaultCnt, 0);
        list.push_back(spec);
    }
}

// Appends a hammer with the starting count and does nothing for another index. It does not look
// for an existing entry, so the caller must have found none.
void ItemUserData::ParseItem(int idx) {
    const int count = StartingOptions().INTIAL_INGAME_ITEM;
    if (idx == ItemDefinition::ITEM_IDX_SINGLE_HAMMER) myItemList.push_back(ParseSingleHammer(count));
    else if (idx == ItemDefinition::ITEM_IDX_CROSS_HAMMER) myItemList.push_back(ParseCrossHammer(count));
}

ItemUserDataSpec* ItemUserData::Find(int itemIDX) {
    auto it = std::find_if(myItemList.begin(), myItemList.end(), [&](const ItemUserDataSpec& s) { return s.item_idx == itemIDX; });
    return it == myItemList.end() ? nullptr : &*it;
}

// The pointer leads into the vector, so it must not be kept across a call that can add an entry.
// An added hammer is not saved here; it reaches the preference with the next save.
ItemUserDataSpec* ItemUserData::GetItemUserDatatSpecByIDX(int idx) {
    if (ItemUserDataSpec* spec = Find(idx)) return spec;
    if (idx != ItemDefinition::ITEM_IDX_SINGLE_HAMMER && idx != ItemDefinition::ITEM_IDX_CROSS_HAMMER) return nullptr;
    ParseItem(idx);
    // The check above lets only the two hammers through, and ParseItem appends an entry for both,
    // so the last element is the new one.
    return &myItemList.back();
}

// A missing hammer comes with the starting count, a missing booster with 0. With a starting count
// of 2, granting 3 to a missing item 11 ends at 5, while granting 3 to a missing item 22 ends at
// 3.
ItemUserDataSpec& ItemUserData::Entry(int itemIDX) {
    if (ItemUserDataSpec* spec = GetItemUserDatatSpecByIDX(itemIDX)) return *spec;
    // A list from the server or an older version may lack a booster that is granted now.
    ItemUserDataSpec& spec = myItemList.emplace_back();
    spec.item_idx = itemIDX;
    return spec;
}

void ItemUserData::OnGetItem(int itemIDX, int cnt) {
    ItemUserDataSpec& spec = Entry(itemIDX);
    spec.item_cnt = AddToBalance(spec.item_cnt, cnt);
    SaveData();
}

void ItemUserData::OnBuyItemSet(int itemIDX) {
    const GameSpec& o = GameConfig::option;
    // The index alone picks the amount: 12 is below 21 and takes the in-level item count, 22 takes
    // the booster count.
    OnGetItem(itemIDX, itemIDX < 21 ? o.PURCHASED_INGAME_ITEM_COUNT : o.PURCHASED_BOOSTER_COUNT);
}

void ItemUserData::OnIngameItemConsume(int idx) {
    ItemUserDataSpec* spec = GetItemUserDatatSpecByIDX(idx);
    if (!spec) {
        Debug::LogError(Format("No owned item {0} to use", idx));
        return;
    }
    // A use at count 0 leaves 0, so the stored count does not turn negative here.
    spec->item_cnt = std::max(0, spec->item_cnt - 1);
    SaveData();
}

// A flag of 5 has bits 0 and 2 set and so takes one each of items 21 and 23. A booster that is
// missing, used up or in its unlimited period is skipped without stopping the others, and one save
// at the end covers them all.
void ItemUserData::OnBoosterConsume(int nFlag) {
    for (int kind = 0; kind < 3; ++kind) {
        if ((nFlag & (1 << kind)) == 0) continue;
        ItemUserDataSpec* spec = Find(GetBoosterIdx(kind));
        if (!spec || spec->item_cnt <= 0) continue;
        if (BoosterItemManager::IsUnlimitedBoosterItem(kind)) continue;
        --spec->item_cnt;
    }
    SaveData();
}

int ItemUserData::GetBoosterIdx(int itemIndex) { return itemIndex >= 0 && itemIndex <= 2 ? 21 + itemIndex : 0; }

int ItemUserData::GetIngameItemIdx(int itemIndex) { return itemIndex >= 0 && itemIndex <= 1 ? 11 + itemIndex : 0; }

void ItemUserData::SaveData() {
    // A true result means this list was saved together with the other records. A list the player's
    // data does not hold is staged and flushed here by itself; Stage ignores its journal, so an
    // empty one will do.
    if (detail::SaveWithAllRecords(*this)) return;
    RecordJournal unused;
    Stage(unused);
    rt::PlayerPrefs::Save();
}

void ItemUserData::Stage(RecordJournal&) {
    // The journal takes the preference as it stands once every record is staged.
    platform::Json j;
    WriteJson(j);
    // This only sets the preference; flushing it is left to the caller.
    PlayerPrefsManager::SetString(PlayerPrefsManager::ITEM_USER, platform::DumpJson(j));
}

void ItemUserData::WriteJson(platform::Json& j) const {
    platform::Json list = platform::Json::array();
    for (const ItemUserDataSpec& s : myItemList) {
        platform::Json item = platform::Json::object();
        s.WriteJson(item);
        list.push_back(std::move(item));
    }
    j["myItemList"] = std::move(list);
}

// Without a "myItemList" array the present list stays untouched; with one it is replaced as a
// whole. Entries with the same index are all kept, and Find then returns the first.
void ItemUserData::ReadJson(const platform::Json& j) {
    auto it = j.find("myItemList");
    if (it == j.end() || !it->is_array()) return;
    myItemList.clear();
    for (const auto& o : *it) myItemList.emplace_back().ReadJson(o);
}

}  // namespace Brimlet
