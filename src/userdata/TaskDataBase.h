// What both task records keep: the open tasks and, per episode, the tasks done with the option
// chosen. Episodes and tasks keep the order they were first recorded in.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "userdata/DataBase.h"
#include "userdata/DoneTask.h"
#include "userdata/ITaskData.h"

namespace Brimlet {

template <class T>
class TaskDataBase : public DataBase<T>, public ITaskData {
public:
    std::vector<std::string> currentTasks;
    std::vector<std::pair<int, DoneTaskDic>> doneTaskList;

    void FirstLaunch() override {
        currentTasks.clear();
        doneTaskList.clear();
    }
    void Initialize() override { _listNewTasks.clear(); }

    int GetTaskCount() const override { return static_cast<int>(currentTasks.size()); }
    void AddCurrentTask(const std::string& strTaskId) override {
        if (std::find(currentTasks.begin(), currentTasks.end(), strTaskId) == currentTasks.end()) currentTasks.push_back(strTaskId);
    }
    void RemoveCurrentTask(const std::string& strTaskId) override { std::erase(currentTasks, strTaskId); }
    void ClearCurrentTask() override { currentTasks.clear(); }

    /// Records the task as done in an opened episode; a task already done takes the new option.
    void SetDoneTask(int nEpisode, const DoneTask& doneTask) override {
        if (doneTask.id.empty()) return;
        DoneTaskDic* dic = FindEpisode(nEpisode);
        if (!dic) {
            // Kept all the same: losing a done task would lose the player's progress.
            Debug::LogError(Format("Task {0} is done in episode {1}, which was never opened", doneTask.id, nEpisode));
            AddEpisode(nEpisode);
            dic = FindEpisode(nEpisode);
        }
        for (auto& [key, done] : *dic) {
            if (key == doneTask.id) {
                done.selectNumber = doneTask.selectNumber;
                return;
            }
        }
        dic->emplace_back(doneTask.id, doneTask.Clone());
    }
    void ClearDoneTask(int nEpisode) {
        if (DoneTaskDic* dic = FindEpisode(nEpisode)) dic->clear();
    }
    /// The episode's done tasks; an episode not yet opened is opened first.
    DoneTaskDic& GetDoneTaskDic(int nEpisode) override {
        if (!FindEpisode(nEpisode)) SetNewEpisode(nEpisode);
        if (!FindEpisode(nEpisode)) AddEpisode(nEpisode);
        return *FindEpisode(nEpisode);
    }
    /// nullptr when the task is not done in the episode.
    const DoneTask* GetDoneTask(int nEpisode, const std::string& strTaskId) override {
        for (const auto& [key, done] : GetDoneTaskDic(nEpisode)) {
            if (done.id == strTaskId) return &done;
        }
        return nullptr;
    }
    void SetNewEpisode(int nEpisode) override { AddEpisode(nEpisode); }

    /// The tasks the done task opens; nullptr for an episode other than the one shown.
    virtual const std::vector<std::string>* AddNewTask(int nEpisode, const std::string& strDoneId) = 0;
    virtual bool IsCanProgressTask() = 0;

protected:
    DoneTaskDic* FindEpisode(int nEpisode) {
        for (auto& [episode, dic] : doneTaskList) {
            if (episode == nEpisode) return &dic;
        }
        return nullptr;
    }
    void AddEpisode(int nEpisode) {
        if (!FindEpisode(nEpisode)) doneTaskList.emplace_back(nEpisode, DoneTaskDic{});
    }

    std::vector<std::string> _listNewTasks;
};

}  // namespace Brimlet
