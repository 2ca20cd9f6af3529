#include "tables/Table_episode_prop.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "foundation/Format.h"

namespace Brimlet {

std::string Table_episode_propRow::GetIdString(int nEpisode, int nSlot) { return Format("{0:D3}_{1:D2}", nEpisode, nSlot); }

std::string Table_episode_propRow::GetSlotString() const { return id.substr(id.rfind('_') + 1); }

int Table_episode_propRow::GetSlotNumber() const { return ParseTableInt(GetSlotString()).value_or(0); }

void Table_episode_prop::LoadData() {
    _dicEpisodePropRow.clear();
    LoadRows("episode_prop", dicepisode_propRow, [](Table_episode_propRow& row, const TableCells& c) {
        row.item_name = c.Text(1);
        row.group = c.Int(2);
        row.order = c.Int(3);
        row.before_id = c.Text(4);
        row.slot_type = c.Int(5);
        row.slotIcon = c.Int(6);
        row.price = c.Int(7);
        row.price_jewel = c.Int(8);
        row.vestora_way = c.Int(9);
        row.script_before = c.TextList(10);
        row.script_after = c.TextList(11);
        row.group_script = c.TextList(12);
    });
}

void Table_episode_prop::SetReference() {
    for (Table_episode_propRow* row : dicepisode_propRow.MutableRows()) {
        row->item_name_ref = Ref(row->item_name);
        row->script_before_ref = RefList(row->script_before);
        row->script_after_ref = RefList(row->script_after);
        row->group_script_ref = RefList(row->group_script);
    }
}

int Table_episode_prop::SortByOrderAndGroup(const Table_episode_propRow& rowA, const Table_episode_propRow& rowB) {
    if (rowA.group != rowB.group) return rowA.group < rowB.group ? -1 : 1;
    if (rowA.order != rowB.order) return rowA.order < rowB.order ? -1 : 1;
    return 0;
}

const std::vector<const Table_episode_propRow*>& Table_episode_prop::GetEpisodeRowList(int nEpisode) {
    auto [it, added] = _dicEpisodePropRow.try_emplace(nEpisode);
    if (!added) return it->second;
    std::vector<const Table_episode_propRow*>& list = it->second;
    for (const Table_episode_propRow& row : dicepisode_propRow) {
        const std::optional<int32_t> episode = ParseTableInt(std::string_view(row.id).substr(0, row.id.find('_')));
        // A malformed id leaves out that one row instead of the whole episode.
        if (!episode) Debug::LogError("episode_prop: the id '" + row.id + "' does not begin with an episode number");
        else if (*episode == nEpisode) list.push_back(&row);
    }
    // Stable, so rows equal in group and order keep their table order on every device.
    std::stable_sort(list.begin(), list.end(), [](const Table_episode_propRow* a, const Table_episode_propRow* b) {
        return SortByOrderAndGroup(*a, *b) < 0;
    });
    return list;
}

const Table_episode_propRow* Table_episode_prop::GetEpisodeRowByGroup(int nEpisode, int nGroup) {
    const std::vector<const Table_episode_propRow*>& list = GetEpisodeRowList(nEpisode);
    if (list.empty()) return nullptr;
    const Table_episode_propRow* candidate = list.front();
    int smallest = 100;
    for (const Table_episode_propRow* row : list)
        if (row->group == nGroup && row->order < smallest) {
            candidate = row;
            smallest = row->order;
        }
    return candidate;
}

}  // namespace Brimlet
