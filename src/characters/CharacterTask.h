// Runs the steps of one clothes task in the dress room: the script before it, the wear or the
// choice of an item, the script after it and the group's closing script.
#pragma once

#include <functional>
#include <string>

#include "characters/ScriptUI.h"
#include "episode/AbstractTaskQueue.h"
#include "episode/StructureTask.h"
#include "runtime/Task.h"

namespace Brimlet {

class CharacterTask : public AbstractTaskQueue {
public:
    /// Milliseconds between showing the character and the wear or the choice.
    static constexpr int kWearDelayMs = 500;

    std::string strTaskId;
    std::function<void()> onComplete;
    StructureTask::E_State eState = StructureTask::E_State::PROGRESSIVE;

    /// Queues the task's steps (a change of a chosen item only has its choice) and runs them.
    void Execute(const std::string& strTask, StructureTask::E_State state, std::function<void()> onCompleteAction);

    void SequenceScriptBefore() override;
    void SequenceScriptAfter() override;
    void SequenceGroupScript() override;
    void SequenceInstallOrChoice() override;
    /// Calls the completion once.
    void EmptyInQueue() override;

private:
    void PlayScript(ScriptUI::E_Type eType);
    /// Opens the option choice for the task.
    void OpenChoice();
    rt::Task<void> TakeFirstOption();
    rt::Task<void> InstallOrChoice();
};

}  // namespace Brimlet
