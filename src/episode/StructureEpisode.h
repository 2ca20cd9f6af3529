// The house of one episode: the parent of its task objects, its own camera and the pins of its
// done tasks. It sets the episode up from the tables and the player's task records, runs a
// paid task, records it when its steps are over and ends the episode with its replay, its last
// script and its reward.
#pragma once

#include <string>
#include <vector>

#include "episode/StructureTask.h"
#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/Task.h"

namespace rt {
class Camera;
class RectTransform;
class Transform;
}  // namespace rt

namespace Brimlet {

class DoneTask;
class ITaskData;
class StructureTaskTypeInterior;
class TaskInstalledPinContainer;

class StructureEpisode : public DisplayMonoBehaviour {
public:
    enum class E_LazyWalkingType { NONE = 0, DONE_EPISODE = 1, BLUEPRINT = 2 };

    /// Seconds per done task of the episode-complete replay.
    static constexpr float DONE_EPISODE_SHOW_DELAY = 0.15f;
    static constexpr float kBlueprintWalkSeconds = 5.0f;
    static constexpr const char* kEpisodeClearReward = "EpisodeClearReward";

    // Set in the scene; the interior and the camera are found or made on creation when absent.
    rt::Handle<StructureTaskTypeInterior> interior;
    rt::Handle<rt::Camera> episodeCamera;
    rt::Handle<TaskInstalledPinContainer> pinContainer;
    rt::Handle<rt::Transform> transLookAtPosition;
    rt::Handle<rt::Transform> transCharacterPosition;

    static std::string GetEpisodeToString(int nEpisode);
    static std::string GetClothesToString(int nEpisode);
    /// head + "_" + id, the "sp_" of a special id dropped first.
    static std::string GetTaskTemplateName(bool bSpecial, const std::string& strTaskId, const std::string& strHead);
    /// "task_{id}_{n}".
    static std::string GetTaskIconSpriteName(const std::string& strTaskId, int nChoice);
    /// "task_{episode:000}_sp_{slot:00}".
    static std::string GetSpecialTaskIconSpriteName(int nEpisode, int nSlot);

    /// Projects the world point with `camera` onto the canvas, places `target` there and gives
    /// the canvas-local point.
    static rt::Vec2 WorldToScreenLocalPosition(rt::RectTransform& target, rt::RectTransform& canvas, const rt::Camera& camera,
                                               rt::Vec3 vecWorld);

    void BrimAwake() override { Initialize(); }
    void Initialize();
    bool IsShow() const { return IsShowSelf(); }

    /// Builds the episode for the player; false when a task could not be placed (logged).
    rt::Task<bool> SetInitTasks(int nEpisode);
    rt::Task<void> InstallDoneTask(ITaskData& taskData, std::string strHead);
    rt::Task<void> SetInitDisplayTasks(int nEpisode);
    /// Spawns the task's object and runs it in `eState`; nothing for a reveal task.
    rt::Task<void> InstallTask(std::string strTaskId, std::string strTemplateName, StructureTask::E_State eState,
                               std::function<void()> onComplete);
    StructureTask* GetStructureTask(const std::string& strTaskId) const;
    bool IsNewEpisode(int nEpisode);

    bool activeBlueprint() const;
    void SetActiveBlueprint(bool b);
    void LazyCameraWalking(E_LazyWalkingType eType);
    E_LazyWalkingType eLazyWalkingType() const { return _eLazyWalkingType; }
    void ChangePlaceCameraEffect();

    /// Starts a paid task for the first time.
    void ExecuteTask(const std::string& strTaskId, const std::string& strTaskHeadString, const std::string& strSlot);
    /// Re-opens the choice of a done prop task; false when it is not done.
    bool ChangeTask(const std::string& strTaskId);
    /// The completion of every task run.
    void CompleteExecuteTask();
    void ShowCompleteEpisodeEffect(bool bShowScript);
    void ShowCompleteEpisodeReward();
    void OnReceiveEpisodeReward();
    void OnWatchAd();

    rt::Vec3 originalCameraPosition() const { return _vecOriginalCameraPosition; }
    rt::Quat originalCameraRotation() const { return _vecOriginalCameraRotation; }
    const std::vector<std::pair<std::string, rt::Handle<StructureTask>>>& spawnTaskDic() const { return _dicSpawnTask; }
    const std::vector<std::string>& spawnTaskIds() const { return _listSpawnTaskId; }

private:
    void StartEpisodeScript(int nEpisode);
    rt::Routine LazyWalk(E_LazyWalkingType eType);
    rt::Routine CompleteEpisodeEffect(bool bShowScript);
    rt::Routine InstallTaskAtCompleted(std::vector<DoneTask> listDone);
    rt::Routine ShowHomeAfterFrame();
    /// Writes the completed task so that its coins are confirmed only once it is done on disk.
    void RecordCompletion(ITaskData& record, bool bSpecial, bool bFirstCompletion);

    bool _bInitialized = false;
    E_LazyWalkingType _eLazyWalkingType = E_LazyWalkingType::NONE;
    std::vector<std::string> _listSpawnTaskId;
    std::vector<std::pair<std::string, rt::Handle<StructureTask>>> _dicSpawnTask;
    rt::Vec3 _vecOriginalCameraPosition{};
    rt::Quat _vecOriginalCameraRotation{};
    rt::Handle<rt::GameObject> _goReveal;
};

}  // namespace Brimlet
