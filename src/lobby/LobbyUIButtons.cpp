/*
 * Carries out the presses of the settings, episode-list and task buttons: each plays the click and
 * reports itself before opening its popup or view.
 */
#include "lobby/LobbyUIButtons.h"

#include "characters/PopupEpisodeMove.h"
#include "lobby/Lobby.h"
#include "lobby/PopupSettings.h"
#include "runtime/GameObject.h"
#include "ui/PopupManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyUISetting::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    ReportLobbyButton("Option");
    (void)PopupManager::Instance()->Show<PopupSettings>();
}

void LobbyUIAdmin::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    ReportLobbyButton("Episode");
    PopupManager::Instance()->Show<PopupEpisodeMove>().Then([](rt::Handle<PopupEpisodeMove> popup) {
        // Runs once the popup is delivered, so the handle is checked and the episode is read then,
        // not at the press.
        if (popup) popup->ShowDirectly(UserData::Instance().episode);
    });
}

void LobbyUITasks::BrimAwake() {
    LobbyUIElementButton::BrimAwake();
    if (!goNewTask) goNewTask = ChildObject(*this, "Badge");
}

void LobbyUITasks::CheckValid() {
    if (!goNewTask) return;
    UserData& user = UserData::Instance();
    // Either kind of task being ready is enough to light the badge.
    goNewTask->SetActive(user.taskData().IsCanProgressTask() || user.specialTaskData().IsCanProgressTask());
}

void LobbyUITasks::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    ReportLobbyButton("Task");
    ShowLobbyTasks();
}

// Opens the list without the click sound or the report, which belong to OnClickButton.
void LobbyUITasks::ShowLobbyTasks() {
    Lobby::Instance()->SetUIView(Lobby::E_View::TASK_UI);
    CheckValid();
}

}  // namespace Brimlet
