/*
 * Owns the tables and answers row lookups by id. LoadAllData builds them, loads them, links their
 * references and ends in OnComplete, which marks the load done, installs the storage alert's text
 * source and runs the callback. Lookups go through FindRow; string rows add a fallback, so their
 * callers need no null check. Returned rows belong to the tables and live only as long as they do.
 */
#include "tables/TableManager.h"

#include "foundation/BrimSDK.h"
#include "foundation/Debug.h"

namespace Brimlet {

namespace {
// dic is a pointer to the table's dictionary member, which lets one function serve every table
// type. A table that is not loaded gives nullptr, the same as an unknown id.
template <class Table, class Dic>
auto FindRow(const std::unique_ptr<Table>& table, Dic Table::*dic, std::string_view id) {
    return table ? ((*table).*dic).Find(id) : nullptr;
}
}  // namespace

void TableManager::LoadAllData(DelegateLoadComplete onComplete) {
    // The flag is set only by OnComplete, and only when there is a callback. After a load with an
    // empty one, a further call builds all tables anew and destroys the earlier rows.
    if (_bLoadComplete) return;
    delegateLoadComplete = std::move(onComplete);
    episode_clear_reward = std::make_unique<Table_episode_clear_reward>();
    episode_common = std::make_unique<Table_episode_common>();
    episode_narrative = std::make_unique<Table_episode_narrative>();
    episode_prop = std::make_unique<Table_episode_prop>();
    episode_special_prop = std::make_unique<Table_episode_special_prop>();
    reward_list = std::make_unique<Table_reward_list>();
    shop_list = std::make_unique<Table_shop_list>();
    shop_list_order = std::make_unique<Table_shop_list_order>();
    stringtable = std::make_unique<Table_stringtable>();
    upKeep_list = std::make_unique<Table_upKeep_list>();
    upgrade_quest = std::make_unique<Table_upgrade_quest>();

    // Plain pointers for the loops below; the members keep ownership.
    Table_Base* const all[] = {episode_clear_reward.get(), episode_common.get(), episode_narrative.get(),
                               episode_prop.get(), episode_special_prop.get(), reward_list.get(), shop_list.get(),
                               shop_list_order.get(), stringtable.get(), upKeep_list.get(), upgrade_quest.get()};
    // Every table is loaded before any reference is resolved, because string ids lead into another
    // table: episode_common is second in the list, stringtable only ninth.
    for (Table_Base* table : all) table->LoadData();
    // The clear rewards hold no string ids.
    for (Table_Base* table : all)
        if (table != episode_clear_reward.get()) table->SetReference();
    OnComplete();
}

void TableManager::OnComplete() {
    if (!delegateLoadComplete) return;
    // Set before the callback runs, so the callback sees a completed load and a LoadAllData call
    // made from it returns at once.
    _bLoadComplete = true;
    // The facade's storage alert speaks the current language while loaded tables are kept.
    BrimSDK::localSpaceLackText = []() -> std::optional<std::string> {
        if (!HasInstance() || !Instance()->isLoadComplete()) return std::nullopt;
        const Table_stringtable* strings = Instance()->Getstringtable();
        // Find is used instead of GetstringtableRow, which would log an error and supply the
        // placeholder's text where nullopt is wanted.
        const Table_stringtableRow* row = strings ? strings->dicstringtableRow.Find("130003") : nullptr;
        if (!row) return std::nullopt;
        return row->GetLocalString();
    };
    // Moved out and cleared before the call: a moved-from std::function has no specified content,
    // and a repeated OnComplete must find it empty. The local copy keeps the callback alive while
    // it runs.
    DelegateLoadComplete callback = std::move(delegateLoadComplete);
    delegateLoadComplete = nullptr;
    callback();
}

const Table_episode_clear_rewardRow* TableManager::Getepisode_clear_rewardRow(std::string_view id) const {
    return FindRow(episode_clear_reward, &Table_episode_clear_reward::dicepisode_clear_rewardRow, id);
}
const Table_episode_commonRow* TableManager::Getepisode_commonRow(std::string_view id) const {
    return FindRow(episode_common, &Table_episode_common::dicepisode_commonRow, id);
}
const Table_episode_narrativeRow* TableManager::Getepisode_narrativeRow(std::string_view id) const {
    return FindRow(episode_narrative, &Table_episode_narrative::dicepisode_narrativeRow, id);
}
const Table_episode_propRow* TableManager::Getepisode_propRow(std::string_view id) const {
    return FindRow(episode_prop, &Table_episode_prop::dicepisode_propRow, id);
}
const Table_episode_special_propRow* TableManager::Getepisode_special_propRow(std::string_view id) const {
    return FindRow(episode_special_prop, &Table_episode_special_prop::dicepisode_special_propRow, id);
}
const Table_reward_listRow* TableManager::Getreward_listRow(std::string_view id) const {
    return FindRow(reward_list, &Table_reward_list::dicreward_listRow, id);
}
const Table_shop_listRow* TableManager::Getshop_listRow(std::string_view id) const {
    return FindRow(shop_list, &Table_shop_list::dicshop_listRow, id);
}
const Table_shop_list_orderRow* TableManager::Getshop_list_orderRow(std::string_view id) const {
    return FindRow(shop_list_order, &Table_shop_list_order::dicshop_list_orderRow, id);
}
const Table_upKeep_listRow* TableManager::GetupKeep_listRow(std::string_view id) const {
    return FindRow(upKeep_list, &Table_upKeep_list::dicupKeep_listRow, id);
}
const Table_upgrade_questRow* TableManager::Getupgrade_questRow(std::string_view id) const {
    return FindRow(upgrade_quest, &Table_upgrade_quest::dicupgrade_questRow, id);
}

// Tries the id, then the placeholder id, then a built-in empty row. Before a load both lookups
// give nullptr, so every id ends at the empty row.
const Table_stringtableRow* TableManager::GetstringtableRow(std::string_view id) const {
    if (const Table_stringtableRow* row = FindRow(stringtable, &Table_stringtable::dicstringtableRow, id)) return row;
    const Table_stringtableRow* placeholder = FindRow(stringtable, &Table_stringtable::dicstringtableRow, PLACEHOLDER_STRING_ID);
    // Without the placeholder row itself, an empty row keeps every caller's text empty, not broken.
    static const Table_stringtableRow kEmptyRow{std::string(PLACEHOLDER_STRING_ID), {}, {}, {}, {}, {}, {}, {}, {}, {}};
    if (!placeholder) placeholder = &kEmptyRow;
    // Comes after the fallback because it dereferences placeholder. Each request for a missing id
    // logs again, for example "[999]" and the placeholder's text in the current language.
    Debug::LogError("[" + std::string(id) + "]" + placeholder->GetLocalString());
    return placeholder;
}

}  // namespace Brimlet
