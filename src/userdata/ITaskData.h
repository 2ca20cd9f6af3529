// What the episode code handles of either task record.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Brimlet {

class DoneTask;
/// Done tasks of one episode by task id, in the order they were done.
using DoneTaskDic = std::vector<std::pair<std::string, DoneTask>>;

class ITaskData {
public:
    virtual ~ITaskData() = default;
    virtual int GetTaskCount() const = 0;
    virtual void AddCurrentTask(const std::string& strTaskId) = 0;
    virtual void RemoveCurrentTask(const std::string& strTaskId) = 0;
    virtual void ClearCurrentTask() = 0;
    virtual void SetDoneTask(int nEpisode, const DoneTask& doneTask) = 0;
    virtual DoneTaskDic& GetDoneTaskDic(int nEpisode) = 0;
    virtual const DoneTask* GetDoneTask(int nEpisode, const std::string& strTaskId) = 0;
    virtual void SetNewEpisode(int nEpisode) = 0;
};

}  // namespace Brimlet
