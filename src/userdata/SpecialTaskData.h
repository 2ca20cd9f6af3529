// Progress through the tasks of the special levels: the open tasks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "userdata/DataBase.h"
#include "userdata/ITaskData.h"

namespace Brimlet {

class SpecialTaskData : public DataBase<SpecialTaskData>, public ITaskData {
public:
    static constexpr std::string_view kRecordName = "SpecialTaskData";

    std::vector<std::string> currentTasks;

    void FirstLaunch() override {}
    void Initialize() override {}
    int GetTaskCount() const override { return static_cast<int>(currentTasks.size()); }
    void AddCurrentTask(const std::string& strTaskId) override;
    void RemoveCurrentTask(const std::string& strTaskId) override;
    void ClearCurrentTask() override { currentTasks.clear(); }

    void WriteJson(platform::Json& j) const;
    void ReadJson(const platform::Json& j);
    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);
};

}  // namespace Brimlet
