// The eleven data tables, loaded once at start-up and read by every other part of the game.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "foundation/SingletonForGameObject.h"
#include "tables/Table_episode_clear_reward.h"
#include "tables/Table_episode_common.h"
#include "tables/Table_episode_narrative.h"
#include "tables/Table_episode_prop.h"
#include "tables/Table_episode_special_prop.h"
#include "tables/Table_reward_list.h"
#include "tables/Table_shop_list.h"
#include "tables/Table_shop_list_order.h"
#include "tables/Table_stringtable.h"
#include "tables/Table_upKeep_list.h"
#include "tables/Table_upgrade_quest.h"

namespace Brimlet {

class TableManager : public SingletonForGameObject<TableManager> {
public:
    static constexpr int EMPTY = -999;
    /// The row shown for a string id that is not in the table.
    static constexpr std::string_view PLACEHOLDER_STRING_ID = "130004";
    using DelegateLoadComplete = std::function<void()>;

    /// Loads all eleven tables synchronously, resolves their string ids and calls onComplete.
    /// After a completed load it does nothing (the new callback is not called).
    void LoadAllData(DelegateLoadComplete onComplete);
    /// Runs and clears the stored callback and marks the load complete; without one, nothing.
    void OnComplete();
    bool isLoadComplete() const { return _bLoadComplete; }

    // The tables; nullptr before a load.
    Table_episode_clear_reward* Getepisode_clear_reward() const { return episode_clear_reward.get(); }
    Table_episode_common* Getepisode_common() const { return episode_common.get(); }
    Table_episode_narrative* Getepisode_narrative() const { return episode_narrative.get(); }
    Table_episode_prop* Getepisode_prop() const { return episode_prop.get(); }
    Table_episode_special_prop* Getepisode_special_prop() const { return episode_special_prop.get(); }
    Table_reward_list* Getreward_list() const { return reward_list.get(); }
    Table_shop_list* Getshop_list() const { return shop_list.get(); }
    Table_shop_list_order* Getshop_list_order() const { return shop_list_order.get(); }
    Table_stringtable* Getstringtable() const { return stringtable.get(); }
    Table_upKeep_list* GetupKeep_list() const { return upKeep_list.get(); }
    Table_upgrade_quest* Getupgrade_quest() const { return upgrade_quest.get(); }

    // Rows by id: nullptr when there is none (nothing is logged).
    const Table_episode_clear_rewardRow* Getepisode_clear_rewardRow(std::string_view id) const;
    const Table_episode_commonRow* Getepisode_commonRow(std::string_view id) const;
    const Table_episode_narrativeRow* Getepisode_narrativeRow(std::string_view id) const;
    const Table_episode_propRow* Getepisode_propRow(std::string_view id) const;
    const Table_episode_special_propRow* Getepisode_special_propRow(std::string_view id) const;
    const Table_reward_listRow* Getreward_listRow(std::string_view id) const;
    const Table_shop_listRow* Getshop_listRow(std::string_view id) const;
    const Table_shop_list_orderRow* Getshop_list_orderRow(std::string_view id) const;
    const Table_upKeep_listRow* GetupKeep_listRow(std::string_view id) const;
    const Table_upgrade_questRow* Getupgrade_questRow(std::string_view id) const;

    /// The string row of the id; a missing id logs "[id]" followed by the placeholder's text and
    /// gives the placeholder row "130004" (an empty row when that is missing too). Never nullptr.
    const Table_stringtableRow* GetstringtableRow(std::string_view id) const;
    /// That row's text in the player's language.
    const std::string& GetLocalText(std::string_view id) const { return GetstringtableRow(id)->GetLocalString(); }

private:
    DelegateLoadComplete delegateLoadComplete;
    std::unique_ptr<Table_episode_clear_reward> episode_clear_reward;
    std::unique_ptr<Table_episode_common> episode_common;
    std::unique_ptr<Table_episode_narrative> episode_narrative;
    std::unique_ptr<Table_episode_prop> episode_prop;
    std::unique_ptr<Table_episode_special_prop> episode_special_prop;
    std::unique_ptr<Table_reward_list> reward_list;
    std::unique_ptr<Table_shop_list> shop_list;
    std::unique_ptr<Table_shop_list_order> shop_list_order;
    std::unique_ptr<Table_stringtable> stringtable;
    std::unique_ptr<Table_upKeep_list> upKeep_list;
    std::unique_ptr<Table_upgrade_quest> upgrade_quest;
    bool _bLoadComplete = false;
};

}  // namespace Brimlet
