// The choice among a task's options. For now the choice takes option 1 at once and hands the
// task on, as applying it would; the option bar, previews, jewel prices and cancel come with the
// choice itself.
#pragma once

#include <string>

#include "episode/StructureTask.h"

namespace Brimlet {

class ChoiceTaskUI {
public:
    static constexpr int kTakenOption = 1;

    /// Opens the choice for `task` in `eState` with its current option `nChoiceIndex` (-1: none).
    static void Execute(StructureTask& task, const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex);
};

}  // namespace Brimlet
