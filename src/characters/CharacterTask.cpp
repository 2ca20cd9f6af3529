/*
 * Runs one clothes task as a queue of steps, where each step moves the queue on when it is done.
 * Script steps do so through a callback handed to ScriptUI. The wear step instead ends in
 * CharacterManager::InstallTask or in the choice bar, and calls CheckSequenceQueue itself only for
 * a slot type without options. Steps and coroutines can outlive this component, so they hold a
 * handle to it and test that before touching members.
 */
#include "characters/CharacterTask.h"

#include "characters/CharacterManager.h"
#include "characters/ScriptUI.h"
#include "episode/ChoiceTaskUI.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "runtime/Routine.h"
#include "userdata/UserData.h"

namespace Brimlet {

void CharacterTask::Execute(const std::string& strTask, StructureTask::E_State state, std::function<void()> onCompleteAction) {
    // The steps read these members when they run, and the first may run inside this very call, so
    // they are set before the queue starts.
    strTaskId = strTask;
    eState = state;
    onComplete = std::move(onCompleteAction);
    ClearQueue();
    const rt::Handle<CharacterTask> self(this);
    // Wraps a member function so that a queued step does nothing once the component is gone.
    auto step = [self](void (CharacterTask::*member)()) {
        return [self, member] {
            if (self) (self.Get()->*member)();
        };
    };
    // CHANGE queues the choice alone; other states queue four steps: before, install or choice,
    // after, group.
    const bool change = state == StructureTask::E_State::CHANGE;
    if (!change) _queueSequence.push_back(step(&CharacterTask::SequenceScriptBefore));
    _queueSequence.push_back(step(&CharacterTask::SequenceInstallOrChoice));
    if (!change) {
        _queueSequence.push_back(step(&CharacterTask::SequenceScriptAfter));
        _queueSequence.push_back(step(&CharacterTask::SequenceGroupScript));
    }
    CheckSequenceQueue();
}

void CharacterTask::PlayScript(ScriptUI::E_Type eType) {
    const rt::Handle<CharacterTask> self(this);
    auto next = [self] {
        if (self) self->CheckSequenceQueue();
    };
    ScriptUI* script = ScriptUI::Lobby();
    if (!script) {
        // Without the lobby's script layer the task goes on without its lines.
        Debug::LogWarning(Format("CharacterTask: no script player for task {0}", strTaskId));
        // Runs at once, so without a script layer the following step starts inside this call.
        next();
        return;
    }
    script->Execute(strTaskId, eType, next);
}

void CharacterTask::SequenceScriptBefore() { PlayScript(ScriptUI::E_Type::BEFORE_TASK); }

void CharacterTask::SequenceScriptAfter() { PlayScript(ScriptUI::E_Type::AFTER_TASK); }

void CharacterTask::SequenceGroupScript() { PlayScript(ScriptUI::E_Type::GROUP); }

// The returned task is dropped: nothing waits for the coroutine, which carries on after this step
// has returned.
void CharacterTask::SequenceInstallOrChoice() { static_cast<void>(InstallOrChoice()); }

rt::Task<void> CharacterTask::InstallOrChoice() {
    const rt::Handle<CharacterTask> self(this);
    CharacterManager* character = CharacterManager::Instance();
    character->Show();
    const int slotType = UserData::Instance().GetSlotType(strTaskId);
    const int way = UserData::Instance().GetVestoraWay(strTaskId);
    // Float division turns 500 ms into 0.5 s; dividing by an integer 1000 would give 0.
    co_await rt::WaitForSeconds{kWearDelayMs / 1000.0f};
    // The component may have been destroyed during the wait, so the handle is tested after each
    // co_await before work goes on.
    if (!self) co_return;
    if (slotType == static_cast<int>(E_SlotType::ONE)) {
        // A single option leaves nothing to choose, so number 1 is recorded and worn directly.
        UserData::Instance().currentOngoingTask.SetNumber(1);
        co_await CharacterManager::Instance()->WearClothes(UserData::Instance().commonData().highestEpisode, static_cast<E_VestoraWay>(way), 1);
        if (!self) co_return;
        CharacterManager::Instance()->InstallTask();
    } else if (slotType >= static_cast<int>(E_SlotType::TWO) && slotType <= static_cast<int>(E_SlotType::FOUR)) {
        if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::CHOICE);
        OpenChoice();
    } else {
        // A task the tables give no options would stop the lobby with no way on: it is finished.
        Debug::LogError(Format("CharacterTask: task {0} has the slot type {1}, which offers no option", strTaskId, slotType));
        CheckSequenceQueue();
    }
}

void CharacterTask::OpenChoice() {
    // Without the lobby's choice bar option 1 is taken at once, as applying it would.
    if (!ChoiceTaskUI::ExecuteClothes(strTaskId, eState, UserData::Instance().currentOngoingTask.selectNumber))
        static_cast<void>(TakeFirstOption());
}

rt::Task<void> CharacterTask::TakeFirstOption() {
    const rt::Handle<CharacterTask> self(this);
    UserData::Instance().currentOngoingTask.SetNumber(1);
    // Takes back the CHOICE view that InstallOrChoice set just before OpenChoice.
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    co_await CharacterManager::Instance()->WearClothes(UserData::Instance().episode,
                                                       static_cast<E_VestoraWay>(UserData::Instance().GetVestoraWay(strTaskId)), 1);
    if (self) CharacterManager::Instance()->InstallTask();
}

void CharacterTask::EmptyInQueue() {
    if (!onComplete) return;
    // The member is emptied before the call, so the callback may start another Execute without its
    // new completion being wiped afterwards, and a second empty queue calls nothing.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    callback();
}

}  // namespace Brimlet
