// One prop task of an episode's house: which of its option objects shows for the player's
// progress, and the steps it runs, one after another, when the task is executed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "episode/AbstractTaskQueue.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/tween/Tween.h"

#include <utility>
#include <vector>

namespace rt {
class Animator;
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

class StructureCameraWalking;

/// How a task changes the home (props) or the character (clothes slots).
enum class E_VestoraWay {
    REMOVE = 0,
    CHANGE = 1,
    ADD = 2,
    UNWEAR = 10,
    Hat = 11,
    Face = 12,
    Ear = 13,
    Necklace = 14,
    Top = 15,
    Bottom = 16,
    OnePiece = 17,
    Coat = 18,
    Shoes = 19,
    Bracelet = 20,
    Bag = 21,
    WEAR_ALL = 22,
    REVEAL = 100,
};

/// The number of options of a task.
enum class E_SlotType { ONE = 1, TWO = 2, THREE = 3, FOUR = 4 };

class StructureTask : public AbstractTaskQueue {
public:
    enum class E_State { INSTALLED = 0, WAIT = 1, CHANGE = 2, PROGRESSIVE = 3, REVEAL = 4 };

    // Set in the task's template; either may be absent (a reveal task has neither).
    rt::Handle<StructureCameraWalking> cameraWalking;
    /// The option root: its direct children are named by option number, -1 the before-state.
    rt::Handle<rt::Transform> transTask;

    float SCALE_DURATION = 0.1f;
    float SCALE_DOWN_DELAY = 1.2f;
    /// Seconds between the end of an install or remove animation and the next step.
    static constexpr float kNextSequenceDelay = 0.8f;

    static bool IsSpecialTask(std::string_view strTaskId) { return strTaskId.find("sp_") != std::string_view::npos; }
    /// Not special and its prop row's way is REVEAL.
    static bool IsRevealTask(const std::string& strTaskId);
    /// The last '_' field of the id.
    static std::string GetSlotString(const std::string& strTaskId);
    static std::string GetTaskHeadString(const std::string& strTaskId) { return IsSpecialTask(strTaskId) ? "sp_Task" : "Task"; }

    const std::string& taskId() const { return _strTaskId; }
    bool isSpecialTask() const { return _bSpecialTask; }
    E_State eState() const { return _eState; }
    E_VestoraWay eVestoraWay() const { return _eVestoraWay; }
    E_SlotType eSlotType() const { return _eSlotType; }

    void BrimAwake() override;

    /// (Re)starts the task in a state. CHANGE, PROGRESSIVE and REVEAL runs drop what is left of an
    /// earlier run, whose late callbacks then do nothing; `onComplete` runs once, after the last step.
    void Execute(const std::string& strTaskId, E_State eState, std::function<void()> onComplete);

    /// The hand-on of the current run: calling it after a later Execute does nothing.
    std::function<void()> NextStep();

    // The steps, queued by Execute.
    void SequenceScriptBefore() override;
    void SequenceCameraWalking();
    void SequenceInstallOrChoice() override;
    void SequenceCameraWalkingSpecialProp();
    void SequenceInstallSpecialProp();
    void SequenceCameraWalkingBack();
    void SequenceScriptAfter() override;
    void SequenceGroupScript() override;
    void OnSequenceCameraWalking();
    void OnSequenceScriptAfter();
    /// Hands on kNextSequenceDelay seconds later.
    void WaitNextSequence();
    void EmptyInQueue() override;

    // The option objects: an option comes in with a small scale pop and staggered pieces, each
    // with its sparkle; a removed one shrinks piece by piece with a dust puff or a cleaning.
    /// Seconds between the pieces of an option coming in or going.
    static constexpr float kPieceInterval = 0.1f;
    /// How much larger than its size an added option starts.
    static constexpr float kAddPop = 1.1f;
    /// Each direct child of the option root is active exactly when its number is n.
    void SetActiveChoiceNumber(int n);
    void SetActiveAllChoiceNumber(bool b);
    /// Option n comes in; with `continueSequence` the run goes on after it.
    void Install(int n, bool continueSequence);
    /// Option index + 1 comes in and the run goes on.
    void Change(int index);
    /// The before-state goes; with `continueSequence` the run goes on after it.
    void RemoveObjectsHidden(bool continueSequence, bool forceDust);
    /// Back to the before-state for the episode-complete replay.
    void InstallDefault(E_VestoraWay eWay);
    /// Option n stands again at the end of the replay.
    void InstallFinale(int n);
    /// A cancelled change: the done option again, and the run ends.
    void InstallCancel();
    /// Option n at once, for the choice's preview; a jewel-priced one sparkles.
    void InstallPreview(int n, bool bJewelPriced);

    /// The centre of the object's meshes (with its descendants when asked); its position when none.
    static rt::Vec3 GetCenterPosition(rt::GameObject* go, bool bWithChildren);
    /// The centre of option n; (10000, 10000, 10000) when there is none.
    rt::Vec3 GetCenterPosition(int n) const;
    rt::Vec3 GetCenterPosition() const;
    /// The first direct child whose name holds "pin" (any case), else the option root's centre.
    rt::Vec3 TryGetPinPosition() const;
    rt::Vec3 GetCenterPositionWithSpecial(int n) const;
    /// From the task's done record; the zero point when it is not done.
    rt::Vec3 GetCenterPositionWithSpecial() const;

private:
    void PlayAnimation(int n, bool continueSequence);
    void ShowTaskObjectAni(rt::GameObject* option, bool continueSequence);
    rt::TweenHandle DoAppearTween(rt::GameObject* go);
    void HideTaskObjectAni(rt::GameObject* option, bool continueSequence, bool forceDust);
    float TrySetScaleDownDelay(rt::GameObject* option) const;
    void HideChoiceNumber(rt::GameObject* go, float delay, float shrinkDelay, bool continueSequence, bool forceDust, bool bWithChildren);
    static rt::Routine HideRoutine(rt::Handle<StructureTask> self, int run, rt::Handle<rt::GameObject> go, float delay, float shrinkDelay,
                                   bool continueSequence, bool forceDust, bool bWithChildren);
    /// The scale an object had before it first shrank; kept per object, so that pieces of the
    /// same name get their own back.
    void AddOriginalScale(rt::GameObject* go);
    /// The hand-on after an animation, bound to the current run.
    std::function<void()> WaitNextSequenceOfRun();
    void AddSequences();
    void Queue(void (StructureTask::*step)());
    rt::GameObject* ChoiceObject(int n) const;
    static int ChoiceNumber(const rt::GameObject& go);

    std::string _strTaskId;
    E_State _eState = E_State::WAIT;
    std::function<void()> _onComplete;
    E_VestoraWay _eVestoraWay = E_VestoraWay::REMOVE;
    E_SlotType _eSlotType = E_SlotType::ONE;
    bool _bSpecialTask = false;
    rt::Handle<rt::Animator> _aniTask;
    /// Counts the runs; a hand-on carries the run it belongs to.
    int _nRun = 0;
    std::vector<std::pair<rt::Handle<rt::GameObject>, rt::Vec3>> _dicOriginalScale;
};

}  // namespace Brimlet
