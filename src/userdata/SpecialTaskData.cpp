#include "userdata/SpecialTaskData.h"

#include <nlohmann/json.hpp>

#include "userdata/RecordCodec.h"
#include "userdata/TaskDataJson.h"

namespace Brimlet {

void SpecialTaskData::AddCurrentTask(const std::string& strTaskId) { detail::AddTaskId(currentTasks, strTaskId); }
void SpecialTaskData::RemoveCurrentTask(const std::string& strTaskId) { detail::RemoveTaskId(currentTasks, strTaskId); }

void SpecialTaskData::WriteJson(platform::Json& j) const {
    detail::WriteTaskIds(j, currentTasks);
    j["special_level_dic"] = platform::Json::array();
}

void SpecialTaskData::ReadJson(const platform::Json& j) { detail::ReadTaskIds(j, currentTasks); }

template <class Archive>
void SpecialTaskData::serialize(Archive& archive, std::uint32_t) {
    archive(currentTasks);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::SpecialTaskData, 1);
BRIM_RECORD_FILE(Brimlet::SpecialTaskData);
