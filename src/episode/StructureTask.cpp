/*
 * Runs one episode task as a queue of steps: scripts, camera walks, the choice of an option, its
 * install or removal, and the walk back. Execute sets the task's fields and either fixes its look
 * at once or fills the queue and starts it. A step ends by a callback that moves the queue on,
 * often after an animation, so control passes through tweens, routines and the choice screen
 * rather than one call stack. Those callbacks hold a handle to the task and the run number _nRun,
 * and do nothing once the task is gone or a newer run has begun. The options are the children of
 * transTask, found by the number that is their name.
 */
#include "episode/StructureTask.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "episode/ChoiceTaskUI.h"
#include "ui/CleaningSetType.h"
#include "episode/EpisodePeers.h"
#include "episode/StructureCameraWalking.h"
#include "episode/StructureEpisode.h"
#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/Routine.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/render3d/MeshRenderer.h"
#include "runtime/tween/Tweens.h"
#include "services/AppEventManager.h"
#include "foundation/BrimSDK.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"
#include "tables/TableManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// The task whose after-task script also reports funnel events at its start and end.
constexpr const char* kFirstTask = "001_01";

// The callback is taken by value so that it lives in the routine's frame through the wait; a
// reference would dangle once the caller had returned.
rt::Routine HandOnAfter(float seconds, std::function<void()> next) {
    co_await rt::WaitForSeconds{seconds};
    next();
}

// The position is a copy and the effects are looked up only after the wait, so neither the task
// nor an effect manager from before the wait has to survive it.
rt::Routine SparkleAfter(float seconds, rt::Vec3 position) {
    if (seconds > 0) co_await rt::WaitForSeconds{seconds};
    if (CommonEffect* effects = EffectManager::HasInstance() ? EffectManager::Instance()->common() : nullptr) effects->InstallTask(position);
}

// The install sparkle, on the facade so that it shows whatever becomes of the task.
void InstallSparkle(rt::Vec3 position, float delay) { BrimSDK::Instance()->StartRoutine(SparkleAfter(delay, position)); }

}  // namespace

// Special ids are answered first and never reach the table; an id with no table row counts as not
// a reveal task.
bool StructureTask::IsRevealTask(const std::string& strTaskId) {
    if (IsSpecialTask(strTaskId)) return false;
    const Table_episode_propRow* row = TableManager::Instance()->Getepisode_propRow(strTaskId);
    return row && row->vestora_way == static_cast<int>(E_VestoraWay::REVEAL);
}

// The part after the last underscore: "001_01" gives "01". An id without an underscore comes back
// whole.
std::string StructureTask::GetSlotString(const std::string& strTaskId) {
    const size_t at = strTaskId.rfind('_');
    return at == std::string::npos ? strTaskId : strTaskId.substr(at + 1);
}

// The animator found here decides later how options appear and go: with one, Install and
// RemoveObjectsHidden play clips; without one, they scale the objects by tweens.
void StructureTask::BrimAwake() {
    ClearQueue();
    if (transTask) {
        transTask->gameObject()->SetActive(true);
        _aniTask = transTask->gameObject()->GetComponent<rt::Animator>();
    }
}

// The run number is captured when the callback is made. If a camera walk of run 2 ends after
// Execute has begun run 3, its callback finds 2 != 3 and does not advance the new queue.
std::function<void()> StructureTask::NextStep() {
    const rt::Handle<StructureTask> self(this);
    const int run = _nRun;
    return [self, run] {
        if (self && self->_nRun == run) self->CheckSequenceQueue();
    };
}

// Queued steps carry the same guard as callbacks, so a step left from an older run does nothing
// when it is called.
void StructureTask::Queue(void (StructureTask::*step)()) {
    const rt::Handle<StructureTask> self(this);
    const int run = _nRun;
    _queueSequence.push_back([self, run, step] {
        if (self && self->_nRun == run) (self.Get()->*step)();
    });
}

// INSTALLED and WAIT only set which options are visible and return. CHANGE, PROGRESSIVE and REVEAL
// start a new run, fill the queue and fall out of the switch to the queue check that starts the
// first step.
void StructureTask::Execute(const std::string& strTaskId, E_State eState, std::function<void()> onComplete) {
    _strTaskId = strTaskId;
    _bSpecialTask = IsSpecialTask(strTaskId);
    if (_bSpecialTask && cameraWalking) cameraWalking->eType = StructureCameraWalking::E_Type::AUTOMATICALLY;
    const bool bRuns = eState == E_State::CHANGE || eState == E_State::PROGRESSIVE || eState == E_State::REVEAL;
    if (bRuns && _onComplete)
        Debug::LogWarning(Format("Task {0}: a new run replaces one that had not ended; the earlier one will not complete", strTaskId));
    _onComplete = std::move(onComplete);
    _eState = eState;
    UserData& user = UserData::Instance();
    // A negative way is read as 0 before the cast.
    const int way = user.GetVestoraWay(strTaskId);
    _eVestoraWay = static_cast<E_VestoraWay>(way < 0 ? 0 : way);
    const int slot = user.GetSlotType(strTaskId);
    // Keeps the cast within 1 to 4: a stored 0 becomes 1 and a 7 becomes 4.
    _eSlotType = static_cast<E_SlotType>(std::clamp(slot, 1, 4));

    switch (eState) {
        case E_State::INSTALLED: {
            const DoneTask* done = user.GetTaskData(strTaskId).GetDoneTask(user.episode, strTaskId);
            // With no done record there is no option to show, so -1 is passed, which hides the
            // numbered options.
            if (!done) {
                SetActiveChoiceNumber(-1);
                return;
            }
            // A done removal hides the whole task object. For CHANGE at least option 1 is shown,
            // so a recorded 0 gives 1, while ADD shows exactly the recorded number.
            if (_eVestoraWay == E_VestoraWay::REMOVE) gameObject()->SetActive(false);
            else if (_eVestoraWay == E_VestoraWay::CHANGE) SetActiveChoiceNumber(std::max(1, done->selectNumber));
            else if (_eVestoraWay == E_VestoraWay::ADD) SetActiveChoiceNumber(done->selectNumber);
            return;
        }
        case E_State::WAIT:
            SetActiveChoiceNumber(-1);
            return;
        case E_State::CHANGE:
            // The number must go up before anything is queued, because Queue captures it; raised
            // afterwards, it would make the guard skip the steps of this very run.
            ++_nRun;
            ClearQueue();
            AddSequences();
            break;
        case E_State::PROGRESSIVE:
            ++_nRun;
            // An added prop must not be seen while the script before the task plays; for the other
            // ways the present objects stay until the install step.
            if (_eVestoraWay == E_VestoraWay::ADD) SetActiveAllChoiceNumber(false);
            ClearQueue();
            Queue(&StructureTask::SequenceScriptBefore);
            AddSequences();
            Queue(&StructureTask::SequenceScriptAfter);
            Queue(&StructureTask::SequenceGroupScript);
            break;
        // Nothing is installed or chosen here, so the run consists of the two closing scripts.
        case E_State::REVEAL:
            ++_nRun;
            ClearQueue();
            Queue(&StructureTask::SequenceScriptAfter);
            Queue(&StructureTask::SequenceGroupScript);
            break;
    }
    CheckSequenceQueue();
}

// The order differs because of the camera's target. A special task chooses first, since the camera
// then walks to the chosen option, and installs it on arrival; an ordinary task walks to the
// centre of the whole task before the choice.
void StructureTask::AddSequences() {
    if (_bSpecialTask) {
        Queue(&StructureTask::SequenceInstallOrChoice);
        Queue(&StructureTask::SequenceCameraWalkingSpecialProp);
        Queue(&StructureTask::SequenceInstallSpecialProp);
    } else {
        Queue(&StructureTask::SequenceCameraWalking);
        Queue(&StructureTask::SequenceInstallOrChoice);
    }
    Queue(&StructureTask::SequenceCameraWalkingBack);
}

void StructureTask::SequenceScriptBefore() { EpisodePeers::PlayScript(_strTaskId, ScriptUI::E_Type::BEFORE_TASK, NextStep()); }

void StructureTask::SequenceCameraWalking() {
    // Without a camera walk the step must still hand on, or the run would stop here.
    if (!cameraWalking) {
        OnSequenceCameraWalking();
        return;
    }
    cameraWalking->Execute(GetCenterPosition(), NextStep());
}

// Three ways on: a removal needs no choice, a slot type other than ONE opens the choice screen,
// and ONE installs the first option directly. The choice branch returns without moving the queue;
// Change or InstallCancel does that later.
void StructureTask::SequenceInstallOrChoice() {
    if (_eVestoraWay == E_VestoraWay::REMOVE) {
        RemoveObjectsHidden(true, false);
        return;
    }
    UserData& user = UserData::Instance();
    if (_eSlotType != E_SlotType::ONE) {
        if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::CHOICE);
        ChoiceTaskUI::Execute(*this, _strTaskId, _eState, user.currentOngoingTask.selectNumber);
        return;
    }
    // Index 0 is option 1, the same number stored on the next line. The special steps read that
    // stored number later in the run.
    Change(0);
    user.currentOngoingTask.SetNumber(1);
}

void StructureTask::SequenceCameraWalkingSpecialProp() {
    if (!cameraWalking) {
        OnSequenceCameraWalking();
        return;
    }
    // The number is read when the step runs, not when it is queued, because the choice is made in
    // between.
    cameraWalking->Execute(GetCenterPosition(UserData::Instance().currentOngoingTask.selectNumber), NextStep());
}

void StructureTask::SequenceInstallSpecialProp() { Install(UserData::Instance().currentOngoingTask.selectNumber, true); }

// Returns the camera to the pose kept by the current episode. With no camera walk or no episode
// there is nothing to return to, and the step passes straight on.
void StructureTask::SequenceCameraWalkingBack() {
    StructureEpisode* episode = Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr;
    if (!cameraWalking || !episode) {
        OnSequenceCameraWalking();
        return;
    }
    cameraWalking->ExecuteRewind(episode->originalCameraPosition(), episode->originalCameraRotation(), NextStep());
}

void StructureTask::SequenceScriptAfter() {
    if (_strTaskId == kFirstTask) {
        AppEventManager::INITIAL_LAUNCH_FUNNEL_1("07. Second Cutscene Started");
        AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("07. Second Cutscene Started");
        AppEventManager::InitialBrimAppEvent(6);
    }
    const rt::Handle<StructureTask> self(this);
    const int run = _nRun;
    // NextStep is not used here because the end of the script has its own handler, which reports
    // the first task's end event before it moves the queue on. The guard is the same.
    EpisodePeers::PlayScript(_strTaskId, ScriptUI::E_Type::AFTER_TASK, [self, run] {
        if (self && self->_nRun == run) self->OnSequenceScriptAfter();
    });
}

void StructureTask::OnSequenceScriptAfter() {
    if (_strTaskId == kFirstTask) {
        AppEventManager::INITIAL_LAUNCH_FUNNEL_1("08. Second Cutscene Ended");
        AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("08. Second Cutscene Ended");
        AppEventManager::InitialBrimAppEvent(7);
    }
    CheckSequenceQueue();
}

void StructureTask::SequenceGroupScript() { EpisodePeers::PlayScript(_strTaskId, ScriptUI::E_Type::GROUP, NextStep()); }

void StructureTask::OnSequenceCameraWalking() { CheckSequenceQueue(); }

// On the app's runner: a removed prop's object is already hidden when its animation ends, and a
// hidden object runs no routine, which would leave the task unfinished.
void StructureTask::WaitNextSequence() { BrimSDK::Instance()->StartRoutine(HandOnAfter(kNextSequenceDelay, NextStep())); }

void StructureTask::EmptyInQueue() {
    if (_eVestoraWay == E_VestoraWay::REMOVE && !_bSpecialTask) gameObject()->SetActive(false);
    // The callback is moved out and the field cleared before the call. It may then start a new run
    // on this task without its completion being overwritten or called twice.
    std::function<void()> onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    if (onComplete) onComplete();
}

// The whole name must be a number that fits an int: "2" gives 2, while "2a", "pin" and an empty
// name give 0.
int StructureTask::ChoiceNumber(const rt::GameObject& go) {
    const std::string& name = go.name();
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size()) return 0;  // 0 names no option
    return n;
}

rt::GameObject* StructureTask::ChoiceObject(int n) const {
    if (!transTask) return nullptr;
    for (rt::Transform* child : transTask->children())
        if (ChoiceNumber(*child->gameObject()) == n) return child->gameObject();
    return nullptr;
}

// Exactly the children whose number equals n end up active and the rest are hidden: with "1", "2"
// and "3", n = 2 leaves "2".
void StructureTask::SetActiveChoiceNumber(int n) {
    if (!transTask) return;
    for (rt::Transform* child : transTask->children()) child->gameObject()->SetActive(ChoiceNumber(*child->gameObject()) == n);
}

void StructureTask::SetActiveAllChoiceNumber(bool b) {
    if (!transTask) return;
    for (rt::Transform* child : transTask->children()) child->gameObject()->SetActive(b);
}

// The run is checked here, before WaitNextSequence, because that method captures the run number at
// the moment it is called. A late callback let through would take the new number and advance the
// wrong run.
std::function<void()> StructureTask::WaitNextSequenceOfRun() {
    const rt::Handle<StructureTask> self(this);
    const int run = _nRun;
    return [self, run] {
        if (self && self->_nRun == run) self->WaitNextSequence();
    };
}

void StructureTask::Install(int n, bool continueSequence) {
    if (_aniTask) {
        PlayAnimation(n, continueSequence);
        return;
    }
    if (rt::GameObject* option = ChoiceObject(n)) ShowTaskObjectAni(option, continueSequence);
}

// Plays the clip named after the number: 2 gives "FX_Interior_2", and the -1 passed for a removal
// gives "FX_Interior_-1". With continueSequence false, the end of the clip moves nothing on.
void StructureTask::PlayAnimation(int n, bool continueSequence) {
    if (rt::GameObject* option = ChoiceObject(n)) option->SetActive(true);
    std::function<void()> next = continueSequence ? WaitNextSequenceOfRun() : nullptr;
    AnimationPlayer::PlayMecanim(_aniTask.Get(), Format("FX_Interior_{0}", n), [next] {
        if (next) next();
    });
}

// The current scale is taken as the target, so the object must be at its resting size when this is
// called. For ADD it starts at that size times kAddPop; for the other ways start and end are
// equal, and the tween serves only as a timer of SCALE_DURATION.
rt::TweenHandle StructureTask::DoAppearTween(rt::GameObject* go) {
    rt::Transform* t = go->transform();
    const rt::Vec3 size = t->localScale();
    if (_eVestoraWay == E_VestoraWay::ADD) t->SetLocalScale(size * kAddPop);
    return rt::Tweens::Scale(t, size, SCALE_DURATION);
}

// The option appears first and its pieces follow one interval apart: with three pieces they start
// at 1, 2 and 3 times kPieceInterval. The last piece's tween hands the run on, or the option's own
// tween when it has no pieces, so that happens once.
void StructureTask::ShowTaskObjectAni(rt::GameObject* option, bool continueSequence) {
    rt::TweenHandle own = DoAppearTween(option);
    InstallSparkle(GetCenterPosition(option, false), 0);
    option->SetActive(true);
    const std::vector<rt::Transform*> pieces = option->transform()->children();
    for (size_t i = 0; i < pieces.size(); ++i) {
        rt::GameObject* piece = pieces[i]->gameObject();
        const float delay = kPieceInterval * static_cast<float>(i + 1);
        piece->SetActive(true);
        rt::TweenHandle tween = DoAppearTween(piece).SetDelay(delay);
        InstallSparkle(GetCenterPosition(piece, true), delay);
        if (continueSequence && i + 1 == pieces.size()) tween.OnComplete(WaitNextSequenceOfRun());
    }
    if (continueSequence && pieces.empty()) own.OnComplete(WaitNextSequenceOfRun());
}

// Takes a zero-based index while the objects are numbered from 1: Change(0) hides all but "1" and
// installs that. The install is asked to continue the run.
void StructureTask::Change(int index) {
    if (!transTask) return;
    for (rt::Transform* child : transTask->children())
        if (ChoiceNumber(*child->gameObject()) != index + 1) child->gameObject()->SetActive(false);
    Install(index + 1, true);
}

void StructureTask::RemoveObjectsHidden(bool continueSequence, bool forceDust) {
    if (_aniTask) {
        PlayAnimation(-1, continueSequence);
        return;
    }
    if (!transTask) {
        // With nothing to shrink there is no tween to wait for, so the run is handed on directly.
        if (continueSequence) WaitNextSequence();
        return;
    }
    // Only the last object hands the run on, so that it goes on once.
    const std::vector<rt::Transform*> options = transTask->children();
    for (size_t i = 0; i < options.size(); ++i)
        HideTaskObjectAni(options[i]->gameObject(), continueSequence && i + 1 == options.size(), forceDust);
    if (continueSequence && options.empty()) WaitNextSequence();
}

// One marked object, the option itself or a direct child, delays the shrinking of the whole
// option, so its pieces keep their spacing.
float StructureTask::TrySetScaleDownDelay(rt::GameObject* option) const {
    if (option->GetComponent<CleaningSetType>()) return SCALE_DOWN_DELAY;
    for (rt::Transform* piece : option->transform()->children())
        if (piece->gameObject()->GetComponent<CleaningSetType>()) return SCALE_DOWN_DELAY;
    return 0;
}

// Pieces go first and the option last, because shrinking the parent would shrink them with it.
// With three pieces they start at 0, 1 and 2 intervals and the option at 3; only the option may
// hand the run on.
void StructureTask::HideTaskObjectAni(rt::GameObject* option, bool continueSequence, bool forceDust) {
    const float shrinkDelay = TrySetScaleDownDelay(option);
    const std::vector<rt::Transform*> pieces = option->transform()->children();
    if (pieces.empty()) {
        HideChoiceNumber(option, 0, shrinkDelay, continueSequence, forceDust, false);
        return;
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        HideChoiceNumber(pieces[i]->gameObject(), kPieceInterval * static_cast<float>(i), shrinkDelay, false, forceDust, true);
    HideChoiceNumber(option, kPieceInterval * static_cast<float>(pieces.size()), shrinkDelay, continueSequence, forceDust, true);
}

void StructureTask::HideChoiceNumber(rt::GameObject* go, float delay, float shrinkDelay, bool continueSequence, bool forceDust,
                                     bool bWithChildren) {
    // On the facade: the removal goes on while the task object itself is hidden.
    BrimSDK::Instance()->StartRoutine(
        HideRoutine(rt::Handle<StructureTask>(this), _nRun, go, delay, shrinkDelay, continueSequence, forceDust, bWithChildren));
}

rt::Routine StructureTask::HideRoutine(rt::Handle<StructureTask> self, int run, rt::Handle<rt::GameObject> go, float delay,
                                       float shrinkDelay, bool continueSequence, bool forceDust, bool bWithChildren) {
    if (delay > 0) co_await rt::WaitForSeconds{delay};
    // The wait may outlast both the task and the object, so both handles are tested before use.
    if (!self || !go) co_return;
    // Taken before the shrink begins, so that the effect plays where the object stood at its full
    // extent.
    const rt::Vec3 centre = GetCenterPosition(go.Get(), bWithChildren);
    rt::TweenHandle tween = rt::Tweens::Scale(go->transform(), 0.0f, self->SCALE_DURATION);
    if (shrinkDelay > 0) tween.SetDelay(shrinkDelay);
    const CleaningSetType* cleaning = go->GetComponent<CleaningSetType>();
    if (CommonEffect* effects = EffectManager::HasInstance() ? EffectManager::Instance()->common() : nullptr) {
        // Marked objects get the cleaning effect of their type; unmarked ones, and all of them
        // under forceDust, get the plain removal effect.
        if (!cleaning || forceDust) effects->RemoveTask(centre);
        else effects->CleaningSet(centre, static_cast<int>(cleaning->eType));
    }
    self->AddOriginalScale(go.Get());
    if (continueSequence) tween.OnComplete([self, run] {
        if (self && self->_nRun == run) self->WaitNextSequence();
    });
}

// The first scale recorded for an object is kept, since a later removal may find it already
// shrunk.
void StructureTask::AddOriginalScale(rt::GameObject* go) {
    for (const auto& [object, scale] : _dicOriginalScale)
        if (object.Get() == go) return;
    _dicOriginalScale.emplace_back(go, go->transform()->localScale());
}

void StructureTask::InstallDefault(E_VestoraWay eWay) {
    if (eWay == E_VestoraWay::REMOVE && transTask) {
        for (const auto& [object, scale] : _dicOriginalScale)
            if (object) object->transform()->SetLocalScale(scale);
    }
    SetActiveChoiceNumber(-1);
}

// Shows the finished task outside a run: both calls pass false for continueSequence, so the queue
// is not touched. A removal forces the plain effect, and ways other than REMOVE, CHANGE and ADD do
// nothing.
void StructureTask::InstallFinale(int n) {
    if (_eVestoraWay == E_VestoraWay::REMOVE) {
        RemoveObjectsHidden(false, true);
        return;
    }
    if (_eVestoraWay != E_VestoraWay::CHANGE && _eVestoraWay != E_VestoraWay::ADD) return;
    SetActiveAllChoiceNumber(false);
    Install(n, false);
}

// Switches the visible option without animation and moves no step on, so it can be repeated while
// the player compares options.
void StructureTask::InstallPreview(int n, bool bJewelPriced) {
    SetActiveChoiceNumber(n);
    if (bJewelPriced) InstallSparkle(GetCenterPosition(), 0);
}

void StructureTask::InstallCancel() {
    UserData& user = UserData::Instance();
    // A task done before goes back to its recorded option, undoing the last preview.
    if (const DoneTask* done = user.GetTaskData(_strTaskId).GetDoneTask(user.episode, _strTaskId)) InstallPreview(done->selectNumber, false);
    user.currentOngoingTask.Clear();
    // A special task chooses before its camera walk, so the walk, the install and the way back are
    // all dropped. An ordinary task keeps its queue, as its camera has already moved and must
    // still return.
    if (_bSpecialTask) ClearQueue();
    CheckSequenceQueue();
}

// The plain average of the renderers' bounds centres, with no weight for size: centres at x = 1
// and x = 3 give 2. Without a renderer the object's own position is used, and a null object gives
// the zero vector.
rt::Vec3 StructureTask::GetCenterPosition(rt::GameObject* go, bool bWithChildren) {
    if (!go) return {};
    std::vector<rt::MeshRenderer*> renderers;
    if (bWithChildren) renderers = go->GetComponentsInChildren<rt::MeshRenderer>(true);
    else if (rt::MeshRenderer* own = go->GetComponent<rt::MeshRenderer>()) renderers.push_back(own);
    if (renderers.empty()) return go->transform()->position();
    rt::Vec3 sum{};
    for (const rt::MeshRenderer* renderer : renderers) sum = sum + renderer->bounds().center;
    const float count = static_cast<float>(renderers.size());
    return {sum.x / count, sum.y / count, sum.z / count};
}

rt::Vec3 StructureTask::GetCenterPosition(int n) const {
    rt::GameObject* option = ChoiceObject(n);
    // An option that does not exist gives a point far off on every axis instead of the origin.
    return option ? GetCenterPosition(option, true) : rt::Vec3{10000, 10000, 10000};
}

rt::Vec3 StructureTask::GetCenterPosition() const { return transTask ? GetCenterPosition(transTask->gameObject(), true) : transform()->position(); }

// The first direct child with "pin" anywhere in its name, in any case, sets the place, so "Pin_01"
// matches and so would "Spinner". With none, the centre of the task is used.
rt::Vec3 StructureTask::TryGetPinPosition() const {
    for (rt::Transform* child : transform()->children()) {
        std::string name = child->gameObject()->name();
        // tolower needs a value in unsigned char range; a negative char would be undefined
        // behaviour.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find("pin") != std::string::npos) return child->position();
    }
    return GetCenterPosition();
}

rt::Vec3 StructureTask::GetCenterPositionWithSpecial(int n) const { return _bSpecialTask ? GetCenterPosition(n) : TryGetPinPosition(); }

// Uses the option recorded as done, unlike the overload that is given a number. A task without a
// done record gives the zero vector.
rt::Vec3 StructureTask::GetCenterPositionWithSpecial() const {
    UserData& user = UserData::Instance();
    const DoneTask* done = user.GetTaskData(_strTaskId).GetDoneTask(user.episode, _strTaskId);
    if (!done) return {};
    return _bSpecialTask ? GetCenterPosition(done->selectNumber) : TryGetPinPosition();
}

}  // namespace Brimlet
