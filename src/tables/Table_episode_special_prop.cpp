#include "tables/Table_episode_special_prop.h"

#include "foundation/Debug.h"

namespace Brimlet {

namespace {
/// The id's '_'-separated part at `index`, or none.
std::optional<std::string_view> Part(std::string_view id, int index) {
    for (int i = 0; i < index; ++i) {
        const size_t bar = id.find('_');
        if (bar == std::string_view::npos) return std::nullopt;
        id.remove_prefix(bar + 1);
    }
    return id.substr(0, id.find('_'));
}
}  // namespace

std::optional<int> Table_episode_special_propRow::EpisodeOfId() const {
    const std::optional<std::string_view> part = Part(id, 1);
    if (!part) return std::nullopt;
    return ParseTableInt(*part);
}

int Table_episode_special_propRow::GetEpisode() const {
    const std::optional<int> episode = EpisodeOfId();
    if (!episode) Debug::LogError("episode_special_prop: the id '" + id + "' has no episode number as its second part");
    return episode.value_or(-1);
}

std::string Table_episode_special_propRow::GetSlotString() const { return std::string(Part(id, 2).value_or("")); }

void Table_episode_special_prop::LoadData() {
    _dicEpisodeSpecialPropRow.clear();
    LoadRows("episode_special_prop", dicepisode_special_propRow, [](Table_episode_special_propRow& row, const TableCells& c) {
        row.item_name = c.Text(1);
        row.special_level = c.Int(2);
        row.before_id = c.Text(3);
        row.slot_type = c.Int(4);
        row.slotIcon = c.Int(5);
        row.script_before = c.TextList(6);
        row.script_after = c.TextList(7);
    });
}

void Table_episode_special_prop::SetReference() {
    for (Table_episode_special_propRow* row : dicepisode_special_propRow.MutableRows()) {
        row->item_name_ref = Ref(row->item_name);
        row->script_before_ref = RefList(row->script_before);
        row->script_after_ref = RefList(row->script_after);
    }
}

const std::vector<const Table_episode_special_propRow*>& Table_episode_special_prop::GetEpisodeRowList(int nEpisode) {
    auto [it, added] = _dicEpisodeSpecialPropRow.try_emplace(nEpisode);
    if (added)
        for (const Table_episode_special_propRow& row : dicepisode_special_propRow)
            // A malformed id is logged and leaves out that one row instead of the whole episode.
            if (row.GetEpisode() == nEpisode && row.EpisodeOfId()) it->second.push_back(&row);
    return it->second;
}

}  // namespace Brimlet
