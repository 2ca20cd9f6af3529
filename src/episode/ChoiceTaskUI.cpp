#include "episode/ChoiceTaskUI.h"

#include "lobby/Lobby.h"
#include "userdata/UserData.h"

namespace Brimlet {

void ChoiceTaskUI::Execute(StructureTask& task, const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex) {
    (void)strTaskId;
    (void)eState;
    (void)nChoiceIndex;
    UserData::Instance().currentOngoingTask.SetNumber(kTakenOption);
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    // A special prop is placed by its own install step once the camera has walked there.
    if (task.isSpecialTask()) task.NextStep()();
    else task.Change(kTakenOption - 1);
}

}  // namespace Brimlet
