// What the episode code handles of either task record.
#pragma once

#include <string>

namespace Brimlet {

class ITaskData {
public:
    virtual ~ITaskData() = default;
    virtual int GetTaskCount() const = 0;
    virtual void AddCurrentTask(const std::string& strTaskId) = 0;
    virtual void RemoveCurrentTask(const std::string& strTaskId) = 0;
    virtual void ClearCurrentTask() = 0;
};

}  // namespace Brimlet
