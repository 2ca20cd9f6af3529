#include "userdata/TaskData.h"

#include <nlohmann/json.hpp>

#include "userdata/RecordCodec.h"
#include "userdata/TaskDataJson.h"

namespace Brimlet {

void TaskData::AddCurrentTask(const std::string& strTaskId) { detail::AddTaskId(currentTasks, strTaskId); }
void TaskData::RemoveCurrentTask(const std::string& strTaskId) { detail::RemoveTaskId(currentTasks, strTaskId); }

void TaskData::WriteJson(platform::Json& j) const {
    detail::WriteTaskIds(j, currentTasks);
    j["currentGroup"] = currentGroup;
    j["start_episode_dic"] = platform::Json::array();
    j["purchase_jewel_prop_list"] = platform::Json::array();
}

void TaskData::ReadJson(const platform::Json& j) {
    detail::ReadTaskIds(j, currentTasks);
    currentGroup = static_cast<int>(platform::JsonInt(j, "currentGroup", currentGroup));
}

template <class Archive>
void TaskData::serialize(Archive& archive, std::uint32_t) {
    archive(currentTasks, currentGroup);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::TaskData, 1);
BRIM_RECORD_FILE(Brimlet::TaskData);
