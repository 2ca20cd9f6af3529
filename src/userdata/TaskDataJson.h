// The JSON forms both task records share: the open tasks, the done tasks as arrays per episode,
// and per-episode lists. Repeated episodes or task ids in a received copy are logged and the
// first one is kept.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Json.h"
#include "userdata/ITaskData.h"

namespace Brimlet::detail {

void WriteTaskIds(platform::Json& j, const std::vector<std::string>& tasks);
void ReadTaskIds(const platform::Json& j, std::vector<std::string>& tasks);
void WriteDoneTaskList(platform::Json& j, const std::vector<std::pair<int, DoneTaskDic>>& doneTaskList);
void ReadDoneTaskList(const platform::Json& j, std::vector<std::pair<int, DoneTaskDic>>& doneTaskList);

template <class V>
using EpisodeLists = std::vector<std::pair<int, std::vector<V>>>;
/// [{"episode":…, "list":[…]}, …] under `key`.
void WriteEpisodeLists(platform::Json& j, const char* key, const EpisodeLists<std::string>& lists);
void WriteEpisodeLists(platform::Json& j, const char* key, const EpisodeLists<int>& lists);
void ReadEpisodeLists(const platform::Json& j, const char* key, EpisodeLists<std::string>& lists);
void ReadEpisodeLists(const platform::Json& j, const char* key, EpisodeLists<int>& lists);

/// The entry of the episode, made when missing.
template <class V>
V& EpisodeEntry(std::vector<std::pair<int, V>>& entries, int nEpisode) {
    for (auto& [episode, value] : entries) {
        if (episode == nEpisode) return value;
    }
    return entries.emplace_back(nEpisode, V{}).second;
}
template <class V>
const V* FindEpisodeEntry(const std::vector<std::pair<int, V>>& entries, int nEpisode) {
    for (const auto& [episode, value] : entries) {
        if (episode == nEpisode) return &value;
    }
    return nullptr;
}

}  // namespace Brimlet::detail
