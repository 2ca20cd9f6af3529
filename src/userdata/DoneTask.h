// One task done or being done: its id and the option chosen (-1 once cleared).
#pragma once

#include <string>

namespace Brimlet {

// Pairs a task id with the chosen option and remembers whether the id marks a special task, a flag
// derived in SetTaskId rather than passed in.
class DoneTask {
public:
    std::string id;
    int selectNumber = 0;

    DoneTask() = default;
    DoneTask(std::string strId, int nSelectNumber) : selectNumber(nSelectNumber) { SetTaskId(std::move(strId)); }

    void SetTaskId(std::string strId) {
        id = std::move(strId);
        // "sp_Task3" sets the flag and "Task3" resets it; an empty id leaves the previous answer
        // standing, as Clear does.
        if (!id.empty()) _bSpecialTask = id.find("sp_") != std::string::npos;
    }
    void Set(std::string strId, int nSelectNumber) {
        SetTaskId(std::move(strId));
        selectNumber = nSelectNumber;
    }
    void SetNumber(int nSelectNumber) { selectNumber = nSelectNumber; }
    void Clear() {
        id.clear();
        selectNumber = -1;
    }
    DoneTask Clone() const { return DoneTask(id, selectNumber); }
    bool IsExist() const { return !id.empty(); }
    bool isSpecialTask() const { return _bSpecialTask; }

private:
    bool _bSpecialTask = false;
};

}  // namespace Brimlet
