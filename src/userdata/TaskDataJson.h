// The open-task list that both task records keep, in their JSON and in memory.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"

namespace Brimlet::detail {

void AddTaskId(std::vector<std::string>& tasks, const std::string& id);
void RemoveTaskId(std::vector<std::string>& tasks, const std::string& id);
void WriteTaskIds(platform::Json& j, const std::vector<std::string>& tasks);
void ReadTaskIds(const platform::Json& j, std::vector<std::string>& tasks);

}  // namespace Brimlet::detail
