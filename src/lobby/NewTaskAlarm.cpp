/*
 * Opens the tasks that follow the ongoing one and announces them card by card. CheckNewTask fills
 * a queue from the normal and special task records, and PlayNewAni takes the front entry, picks
 * the matching face and starts a timed step. That step hides the card and calls PlayNewAni again,
 * until the queue is empty. With three new tasks, cards appear at about 0, 1.6 and 3.2 seconds,
 * and the last is hidden at 4.8.
 */
#include "lobby/NewTaskAlarm.h"

#include "episode/TaskDefaultInfo.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskCoinFlight.h"
#include "lobby/LobbyUIButtons.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Image.h"
#include "foundation/BrimSDK.h"
#include "tables/TableManager.h"
#include "tables/Table_episode_prop.h"
#include "tables/Table_episode_special_prop.h"
#include "tables/Table_stringtable.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// One template serves both prop tables, as their rows share the name and slot icon fields.
template <class Row>
void SetInfo(const rt::Handle<TaskDefaultInfo>& info, const Row& row) {
    if (info) info->SetData(TaskName(row.item_name_ref, row.item_name), TaskDefaultIcon(row.slotIcon));
}

void Append(std::vector<std::string>& to, const std::vector<std::string>* ids) {
    // A null list means nothing to add.
    if (ids) to.insert(to.end(), ids->begin(), ids->end());
}

}  // namespace

void NewTaskAlarmNormal::SetData(const Table_episode_propRow& row) {
    SetInfo(defaultInfo, row);
    if (removeIcon) removeIcon->SetData(row.vestora_way);
}

void NewTaskAlarmSpecial::SetData(const Table_episode_special_propRow& row) {
    SetInfo(defaultInfo, row);
    // Without a sprite for this row the image keeps the one it had.
    if (imageIcon)
        if (const rt::SpriteRef icon = TaskIcon(row.slotIcon)) imageIcon->sprite = icon;
}

void NewTaskAlarm::BrimAwake() {
    // The true argument includes inactive children, which matters because the faces are hidden
    // most of the time.
    if (!normal) normal = gameObject()->GetComponentInChildren<NewTaskAlarmNormal>(true);
    if (!special) special = gameObject()->GetComponentInChildren<NewTaskAlarmSpecial>(true);
    if (!done) done = gameObject()->GetComponentInChildren<NewTaskAlarmDone>(true);
    if (!aniAlarm) aniAlarm = gameObject()->GetComponentInChildren<rt::Animator>(true);
}

void NewTaskAlarm::CheckNewTask() {
    _listNewTask.clear();
    UserData& user = UserData::Instance();
    const std::string id = user.currentOngoingTask.id;
    // The order of these two calls is the order of the cards: normal tasks before special ones.
    Append(_listNewTask, user.taskData().AddNewTask(user.episode, id));
    Append(_listNewTask, user.specialTaskData().AddNewTask(user.episode, id));
    // Records the outcome of this check. It stays true while the queue drains and afterwards,
    // until the next check.
    _bExistNewTask = !_listNewTask.empty();
    if (!_bExistNewTask) return;
    Show();
    PlayNewAni();
}

void NewTaskAlarm::ClearTask() {
    HideAlarmAni();
    Hide();
}

void NewTaskAlarm::PlayNewAni() {
    if (_listNewTask.empty()) return;
    // Copied out before the erase, which would destroy the string a reference pointed to.
    const std::string id = _listNewTask.front();
    _listNewTask.erase(_listNewTask.begin());
    if (done) done->Hide();
    const TableManager* tables = TableManager::HasInstance() ? TableManager::Instance() : nullptr;
    // The "sp_" in an id decides both the face and the table to look in. If the row is missing,
    // the face is still shown with its earlier contents.
    if (id.find("sp_") != std::string::npos) {
        if (normal) normal->Hide();
        if (special) special->Show();
        if (const Table_episode_special_propRow* row = tables ? tables->Getepisode_special_propRow(id) : nullptr)
            if (special) special->SetData(*row);
    } else {
        if (special) special->Hide();
        if (normal) normal->Show();
        if (const Table_episode_propRow* row = tables ? tables->Getepisode_propRow(id) : nullptr)
            if (normal) normal->SetData(*row);
    }
    if (aniAlarm) {
        // Switched on first, since HideAlarmAni left the animator's object inactive after the
        // previous card.
        aniAlarm->gameObject()->SetActive(true);
        aniAlarm->SetBool(kNewTask, true);
    }
    // On the facade: a step already started still runs after a ClearTask has hidden the card.
    BrimSDK::Instance()->StartRoutine(NextCard(rt::Handle<NewTaskAlarm>(this)));
}

// Static, with a handle instead of this, because the routine runs on another object and can
// outlast the alarm. The handle is tested after the wait.
rt::Routine NewTaskAlarm::NextCard(rt::Handle<NewTaskAlarm> self) {
    co_await rt::WaitForSeconds{kCardSeconds};
    if (!self) co_return;
    if (Lobby::HasInstance() && Lobby::Instance()->lobbyUI)
        if (LobbyUITasks* tasks = Lobby::Instance()->lobbyUI->GetUI<LobbyUITasks>()) tasks->CheckValid();
    self->HideAlarmAni();
    self->PlayNewAni();
}

void NewTaskAlarm::HideAlarmAni() {
    if (!aniAlarm) return;
    // Clearing the flag lets the next card set it afresh.
    aniAlarm->SetBool(kNewTask, false);
    aniAlarm->gameObject()->SetActive(false);
}

}  // namespace Brimlet
