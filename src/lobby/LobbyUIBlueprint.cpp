/*
 * Opens and closes the episode's blueprint drawing over an emptied lobby view. Opening remembers
 * the current view and starts a timed routine that brings up the off button; closing is refused
 * until that routine has finished, then restores the view, the place selection and the character,
 * and gives the first tutorial its chance.
 */
#include "lobby/LobbyUIBlueprint.h"

#include "characters/CharacterAnimation.h"
#include "characters/CharacterManager.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUIPlace.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "foundation/BrimSDK.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Read without opening the episode's record.
bool AnyTaskDone(const TaskData& tasks, int episode) {
    // An entry whose list is empty counts as nothing done, so the search goes on past it.
    for (const auto& [number, done] : tasks.doneTaskList)
        if (number == episode && !done.empty()) return true;
    return false;
}

}  // namespace

void LobbyUIBlueprint::BrimAwake() {
    LobbyUIElementButton::BrimAwake();
    // The off button stands beside the interface's sliding parts, higher up its template.
    for (rt::Transform* t = transform()->parent(); t && !buttonBlueprintOff; t = t->parent())
        if (rt::Transform* off = t->Find(kOffButton)) buttonBlueprintOff = off->gameObject()->GetComponent<rt::Button>();
    if (!buttonBlueprintOff) return;
    // Stays hidden until Block turns it on after an opening.
    buttonBlueprintOff->gameObject()->SetActive(false);
    buttonBlueprintOff->onClick.Subscribe([self = rt::Handle<LobbyUIBlueprint>(this)] {
        if (self) self->OnClickBlueprintOff();
    });
}

void LobbyUIBlueprint::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    ShowBlueprint();
    ReportLobbyButton("Blue Print");
}

void LobbyUIBlueprint::ShowBlueprint() {
    Lobby* lobby = Lobby::Instance();
    // Must be read before the view becomes NONE, or closing would return to an empty view.
    _eViewPrev = lobby->eView();
    lobby->SetUIView(Lobby::E_View::NONE);
    if (StructureEpisode* episode = lobby->currentEpisode()) episode->SetActiveBlueprint(true);
    // On the facade: the interface may be hidden meanwhile, and the off button must still come.
    BrimSDK::Instance()->StartRoutine(Block());
}

rt::Routine LobbyUIBlueprint::Block() {
    // The routine runs on the facade and can outlive this button, so the handle is checked after
    // the wait before any member is touched.
    const rt::Handle<LobbyUIBlueprint> self(this);
    _bBlocking = true;
    co_await rt::WaitForSeconds{kBlockSeconds};
    if (!self) co_return;
    if (buttonBlueprintOff) buttonBlueprintOff->gameObject()->SetActive(true);
    _bBlocking = false;
}

void LobbyUIBlueprint::OnClickBlueprintOff() {
    // The back key gets here without the off button, so this flag is what holds it off during the
    // first 0.5 seconds.
    if (_bBlocking) return;
    if (buttonBlueprintOff) buttonBlueprintOff->gameObject()->SetActive(false);
    Lobby* lobby = Lobby::Instance();
    lobby->SetUIView(_eViewPrev);
    if (lobby->lobbyUI)
        if (LobbyUIPlace* place = lobby->lobbyUI->GetUI<LobbyUIPlace>()) place->Select();
    if (StructureEpisode* episode = lobby->currentEpisode()) episode->SetActiveBlueprint(false);
    if (CharacterManager* character = LobbyCharacter()) character->Show();
    UserData& user = UserData::Instance();
    // The character cheers only while the highest episode has no finished task; one finished task
    // there is enough to skip it.
    if (!AnyTaskDone(user.taskData(), user.commonData().highestEpisode))
        PlayLobbyCharacter(static_cast<int>(CharacterAnimation::E_State::CHEER_UP));
    // Asked at every closing; the manager itself decides whether the tutorial is due.
    LobbyTutorialManager::CheckAndExecute(LobbyTutorialManager::E_Type::TASK_UI_CLICK);
}

}  // namespace Brimlet
