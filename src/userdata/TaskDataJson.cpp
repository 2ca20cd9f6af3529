#include "userdata/TaskDataJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Brimlet::detail {

void AddTaskId(std::vector<std::string>& tasks, const std::string& id) {
    if (std::find(tasks.begin(), tasks.end(), id) == tasks.end()) tasks.push_back(id);
}

void RemoveTaskId(std::vector<std::string>& tasks, const std::string& id) { std::erase(tasks, id); }

void WriteTaskIds(platform::Json& j, const std::vector<std::string>& tasks) {
    j["currentTasks"] = tasks;
    j["done_task_list"] = platform::Json::array();
}

void ReadTaskIds(const platform::Json& j, std::vector<std::string>& tasks) {
    auto it = j.find("currentTasks");
    if (it == j.end() || !it->is_array()) return;
    tasks.clear();
    for (const auto& v : *it) {
        if (v.is_string()) AddTaskId(tasks, v.get<std::string>());
    }
}

}  // namespace Brimlet::detail
