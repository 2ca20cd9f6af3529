/*
 * Converts the task records' lists to and from JSON arrays of objects, which keep the order of
 * episodes and tasks. Readers replace a list only when its key holds an array; otherwise the
 * current data stays. Inside an array, malformed items are skipped one by one and the first of
 * repeated episodes or tasks wins, so one bad item does not cost the rest.
 */
#include "userdata/TaskDataJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "userdata/ClampToInt.h"
#include "userdata/DoneTask.h"

namespace Brimlet::detail {
namespace {

// An entry without a number falls under episode 0, so a second such entry is treated as a repeat.
int EpisodeOf(const platform::Json& o) { return ClampToInt(platform::JsonInt(o, "episode", 0)); }

// Hands its argument back so that callers can test and log in one condition.
bool IsRepeated(bool repeated, const std::string& what) {
    if (repeated) Debug::LogError(Format("The received task record repeats {0}; the first is kept", what));
    return repeated;
}

template <class V>
void WriteLists(platform::Json& j, const char* key, const EpisodeLists<V>& lists) {
    // Starting from an array makes empty lists write [] and not null, which ReadLists would
    // ignore, leaving the reader's old lists in place. An entry looks like {"episode": 3, "list":
    // [7, 9]}.
    platform::Json array = platform::Json::array();
    for (const auto& [episode, list] : lists) array.push_back({{"episode", episode}, {"list", list}});
    j[key] = std::move(array);
}

template <class V>
void ReadLists(const platform::Json& j, const char* key, EpisodeLists<V>& lists) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    lists.clear();
    for (const auto& o : *it) {
        if (!o.is_object()) continue;
        const int episode = EpisodeOf(o);
        if (IsRepeated(FindEpisodeEntry(lists, episode) != nullptr, Format("episode {0} in {1}", episode, key))) continue;
        // The entry is made before the values are checked, so an episode with a missing or
        // malformed list is kept, empty.
        std::vector<V>& list = EpisodeEntry(lists, episode);
        auto values = o.find("list");
        if (values == o.end() || !values->is_array()) continue;
        for (const auto& v : *values) {
            if constexpr (std::is_same_v<V, int>) {
                // Fractions such as 1.5 and values of other types are skipped. Repeats within a
                // list stay, since purchased jewel props are counted with them.
                if (v.is_number_integer()) list.push_back(ClampToInt(v.get<int64_t>()));
            } else {
                if (v.is_string()) list.push_back(v.get<std::string>());
            }
        }
    }
}

}  // namespace

void WriteTaskIds(platform::Json& j, const std::vector<std::string>& tasks) { j["currentTasks"] = tasks; }

// Repeated ids are dropped silently, keeping the uniqueness that AddCurrentTask maintains.
void ReadTaskIds(const platform::Json& j, std::vector<std::string>& tasks) {
    auto it = j.find("currentTasks");
    if (it == j.end() || !it->is_array()) return;
    tasks.clear();
    for (const auto& v : *it) {
        if (v.is_string() && std::find(tasks.begin(), tasks.end(), v.get<std::string>()) == tasks.end()) tasks.push_back(v.get<std::string>());
    }
}

void WriteDoneTaskList(platform::Json& j, const std::vector<std::pair<int, DoneTaskDic>>& doneTaskList) {
    platform::Json array = platform::Json::array();
    for (const auto& [episode, dic] : doneTaskList) {
        platform::Json tasks = platform::Json::array();
        for (const auto& [key, done] : dic) {
            tasks.push_back({{"key", key}, {"doneTask", {{"id", done.id}, {"selectNumber", done.selectNumber}}}});
        }
        array.push_back({{"episode", episode}, {"tasks", std::move(tasks)}});
    }
    j["done_task_list"] = std::move(array);
}

void ReadDoneTaskList(const platform::Json& j, std::vector<std::pair<int, DoneTaskDic>>& doneTaskList) {
    auto it = j.find("done_task_list");
    if (it == j.end() || !it->is_array()) return;
    doneTaskList.clear();
    for (const auto& o : *it) {
        if (!o.is_object()) continue;
        const int episode = EpisodeOf(o);
        if (IsRepeated(FindEpisodeEntry(doneTaskList, episode) != nullptr, Format("episode {0}", episode))) continue;
        // Even without readable tasks the episode keeps its entry, so GetDoneTaskDic will not open
        // it afresh and reset the current group. The reference holds because doneTaskList does not
        // grow until the next round.
        DoneTaskDic& dic = EpisodeEntry(doneTaskList, episode);
        auto tasks = o.find("tasks");
        if (tasks == o.end() || !tasks->is_array()) continue;
        for (const auto& item : *tasks) {
            if (!item.is_object()) continue;
            const std::string key = platform::JsonString(item, "key");
            const bool repeated = std::any_of(dic.begin(), dic.end(), [&](const auto& e) { return e.first == key; });
            // The empty key is tested first, so it is skipped without a log line.
            if (key.empty() || IsRepeated(repeated, Format("task {0}", key))) continue;
            DoneTask done;
            auto d = item.find("doneTask");
            // Without this object the task keeps a default DoneTask under its key and still adds
            // to the count IsDoneEpisode compares.
            if (d != item.end() && d->is_object()) {
                done.Set(platform::JsonString(*d, "id"), ClampToInt(platform::JsonInt(*d, "selectNumber", 0)));
            }
            dic.emplace_back(key, std::move(done));
        }
    }
}

// Plain overloads for the two element types let the templates stay private to this source.
void WriteEpisodeLists(platform::Json& j, const char* key, const EpisodeLists<std::string>& lists) { WriteLists(j, key, lists); }
void WriteEpisodeLists(platform::Json& j, const char* key, const EpisodeLists<int>& lists) { WriteLists(j, key, lists); }
void ReadEpisodeLists(const platform::Json& j, const char* key, EpisodeLists<std::string>& lists) { ReadLists(j, key, lists); }
void ReadEpisodeLists(const platform::Json& j, const char* key, EpisodeLists<int>& lists) { ReadLists(j, key, lists); }

}  // namespace Brimlet::detail
